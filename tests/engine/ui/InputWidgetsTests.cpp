/*
 * Tests touches told apart by finger, the mapping from screen to world, the resize event and the
 * native text box. Input and answers are injected through static calls, and a Recorder or a small
 * callback notes what comes out, so most checks compare an ordered list or a count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/InputCamera.h"
#include "engine/ui/NativeTextBox.h"
#include "engine/ui/TouchHandler.h"
#include "engine/ui/UIRoot.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Writes what it hears, with the id of the current touch.
class Recorder : public Component, public TouchHandler {
public:
    std::vector<std::string> heard;
    void OnPress(bool p) override { Note(p ? "press" : "release"); }
    void OnClick() override { Note("click"); }
    void OnDrag(Vector2) override { Note("drag"); }

private:
    void Note(const std::string& what) {
        // Read during the callback, when it names the finger being handled; -99 marks a call that
        // came without a touch.
        const auto* t = InputCamera::currentTouch();
        heard.push_back(what + " " + std::to_string(t ? t->touchId : -99));
    }
};

class InputWidgetsTest : public testsupport::EngineTest {};

TEST_F(InputWidgetsTest, FingersAreHandledApartByTheirIds) {
    auto* o = SceneObject::Create("Pad");
    o->AddComponent<HitArea>();
    auto* r = o->AddComponent<Recorder>();
    InputCamera::Press(o, {1, 1}, 1);
    InputCamera::Press(o, {2, 2}, 2);
    EXPECT_EQ(InputCamera::activeTouch()->touchId, 2);
    InputCamera::Drag(1, o, {5, 0});
    InputCamera::Release(1);
    EXPECT_EQ(InputCamera::activeTouch()->touchId, 2);
    // Without an id the active touch is let go, here finger 2, the last one still down.
    InputCamera::Release();
    EXPECT_EQ(InputCamera::activeTouch(), nullptr);
    InputCamera::Release(7);  // not down: nothing
    EXPECT_EQ(r->heard, (std::vector<std::string>{"press 1", "press 2", "drag 1", "release 1", "click 1",
                                                  "release 2", "click 2"}));
}

TEST_F(InputWidgetsTest, MainCameraMapsScreenPointsAroundItsObject) {
    EXPECT_EQ(InputCamera::mainCamera(), nullptr);
    auto* o = SceneObject::Create("UICamera");
    auto* camera = o->AddComponent<InputCamera>();
    camera->orthographicSize = 360;  // one unit per pixel on the 720 high screen
    o->transform().SetPosition({10, 0, 0});
    EXPECT_EQ(InputCamera::mainCamera(), camera);
    // Screen x 0 lies 640 units left of the camera, and the object's own 10 makes that -630; y 720
    // is the top edge, 360 above the centre. The depth of 5 comes through as z.
    EXPECT_EQ(camera->ScreenToWorldPoint({0, 720, 5}), (Vector3{-630, 360, 5}));
    camera->SetEnabled(false);
    EXPECT_EQ(InputCamera::mainCamera(), nullptr);
}

TEST_F(InputWidgetsTest, ResizeIsReportedOnceAtTheNextFrame) {
    int resized = 0;
    UIRoot::onScreenResize().Add([&] { ++resized; });
    Engine::Step(0.1f);
    EXPECT_EQ(resized, 0);
    Screen::SetResolution(800, 480);
    // Setting the resolution raises nothing by itself; the change is reported while stepping, and
    // the second step finds nothing new.
    EXPECT_EQ(resized, 0);
    Engine::Step(0.1f);
    Engine::Step(0.1f);
    EXPECT_EQ(resized, 1);
}

TEST_F(InputWidgetsTest, TextBoxAnswersItsCallerOnce) {
    std::vector<std::string> answers;
    auto record = [&](const std::string& text, bool ok) {
        answers.push_back(text + (ok ? " ok" : " cancel"));
    };
    NativeTextBox::Show("Name", "Bob", record);
    NativeTextBox::Show("Name", "Ann", record);  // the first box is cancelled
    EXPECT_EQ(NativeTextBox::text(), "Ann");
    NativeTextBox::Answer("Zoe", true);
    // The box closed with the first answer, so this one reaches nobody.
    NativeTextBox::Answer("again", true);
    EXPECT_FALSE(NativeTextBox::isOpen());
    EXPECT_EQ(NativeTextBox::header(), std::nullopt);
    // Cancelling hands back the text the first box was showing, Bob.
    EXPECT_EQ(answers, (std::vector<std::string>{"Bob cancel", "Zoe ok"}));
}

}  // namespace
