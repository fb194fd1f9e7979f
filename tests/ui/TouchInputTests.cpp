/*
 * Drives the touch controls with simulated presses, drags and releases, then compares the state
 * they publish. InputCamera delivers events straight to an object, engine::Input supplies raw
 * fingers and mouse buttons, and Engine::Step runs the frame in which the controls pick those up.
 * Some state lives for a single frame and is gone once Step returns, so such values are read from
 * a Probe's update inside the frame. Static state is shared between tests, which is why the
 * fixture resets the engine before and after a test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/InputCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/NativeTextBox.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "platform/QZKeyboardInput.h"
#include "ui/DirectionControl.h"
#include "ui/HitSlider.h"
#include "ui/InputControl.h"
#include "ui/QZInput.h"
#include "ui/QZTapButton.h"

using engine::Engine;
using engine::InputCamera;
using engine::SceneObject;
using engine::Vector3;

namespace {

constexpr float kFrame = 1.0f / 60;

// Runs a check during the frame, after the components created before it.
class Probe : public engine::Component {
public:
    // Runs again on later frames until replaced, so locals it captures by reference must outlive
    // the last Step of the test.
    std::function<void()> check;

protected:
    void Update() override {
        if (check) check();
    }
};

class TouchInputTest : public ::testing::Test {
protected:
    // The probe is created after the control, so its update sees what the control has just worked
    // out in the same frame. The closing Step gets the first frame over before a test sends input.
    void SetUp() override {
        Engine::Reset();
        surface = SceneObject::Create("Surface");
        surface->AddComponent<engine::HitArea>();
        control = surface->AddComponent<InputControl>();
        probe = SceneObject::Create("Probe")->AddComponent<Probe>();
        Engine::Step(kFrame);
    }
    void TearDown() override { Engine::Reset(); }

    // Replaces the touch list with one finger, to be picked up by the next Step. Its id has to
    // match the id given to InputCamera::Press for the control to follow it.
    static void Finger(int id, engine::TouchPhase phase, engine::Vector2 at) {
        engine::Input::SetTouches({engine::Touch{id, at, {}, phase, 1}});
    }

    SceneObject* surface = nullptr;
    InputControl* control = nullptr;
    Probe* probe = nullptr;
};

// A press through the camera sets the held state at once, without a frame, but a release there
// just adds an up event. The held state ends when mouse button 0 goes up in engine::Input.
TEST_F(TouchInputTest, PressHoldsTheMouseButtonUntilButtonZeroGoesUp) {
    EXPECT_EQ(InputControl::activeControl(), control);
    InputCamera::Press(surface, {10, 20}, 3);
    EXPECT_TRUE(control->buttonDown && control->mouseButton);
    EXPECT_TRUE(InputControl::activeButtonDown());
    ASSERT_EQ(control->touches.size(), 1u);
    EXPECT_EQ(control->touches[0].pos, (Vector3{10, 20, 0}));
    EXPECT_EQ(control->touches[0].id, 3);

    InputCamera::Release(3);  // a release on the control keeps the held state
    EXPECT_TRUE(control->mouseButton);
    EXPECT_EQ(control->touches.size(), 2u);
    EXPECT_TRUE(control->touches[1].isUp);
    // The frame drops the down edge and both events, and leaves the button held.
    Engine::Step(kFrame);
    EXPECT_TRUE(control->mouseButton);
    EXPECT_FALSE(control->buttonDown);
    EXPECT_TRUE(control->touches.empty());

    // The button must be down for one frame first, so that the release reads as a change.
    engine::Input::PressMouseButton(0);
    Engine::Step(kFrame);
    engine::Input::ReleaseMouseButton(0);
    bool upInFrame = false;
    // buttonUp is true during the frame and false again by the time Step returns, so a check after
    // Step alone would miss it.
    probe->check = [&] { upInFrame = control->buttonUp; };
    Engine::Step(kFrame);
    EXPECT_TRUE(upInFrame);
    EXPECT_FALSE(control->buttonUp);
    EXPECT_FALSE(InputControl::activeMouseButton());
}

// Tracked touches are kept by id and outlast a frame, unlike the events in touches. They start
// with a camera press and then follow the raw fingers of engine::Input.
TEST_F(TouchInputTest, TrackedTouchesFollowFingersUntilTheFrameAfterTheirEnd) {
    InputCamera::Press(surface, {1, 1}, 7);
    InputCamera::Press(surface, {2, 2}, 7);  // the same id again: one tracked record, overwritten
    ASSERT_EQ(control->trackedTouches.size(), 1u);
    EXPECT_EQ(control->GetTouch(7).pos, (Vector3{2, 2, 0}));
    EXPECT_EQ(control->firstDownTouch().id, 7);
    EXPECT_TRUE(control->isTrackedTouchDown());

    Finger(7, engine::TouchPhase::Moved, {30, 40});
    Engine::Step(kFrame);
    EXPECT_EQ(control->GetTouch(7).pos, (Vector3{30, 40, 0}));
    EXPECT_FALSE(control->GetTouch(7).isDown);  // down only in its frame
    // An id of -1 is the answer when no tracked touch went down in this frame.
    EXPECT_EQ(control->firstDownTouch().id, -1);

    Finger(7, engine::TouchPhase::Ended, {31, 41});
    InputControl::Touch seen;
    // Read inside the frame of its end, the touch is still tracked, with isUp set and its last
    // position.
    probe->check = [&] { seen = control->GetTouch(7); };
    Engine::Step(kFrame);
    EXPECT_EQ(seen.id, 7);
    EXPECT_TRUE(seen.isUp);
    EXPECT_EQ(seen.pos, (Vector3{31, 41, 0}));
    probe->check = [&] { seen = control->GetTouch(7); };
    Engine::Step(kFrame);
    // The record is gone, and GetTouch answers for an unknown id with id -1 and isUp set. isUp
    // alone thus does not tell an ended touch from one that is not tracked.
    EXPECT_EQ(seen.id, -1);
    EXPECT_TRUE(seen.isUp);
    EXPECT_FALSE(seen.isDown);
}

TEST_F(TouchInputTest, DragOfAnUntrackedIdOnlyAddsAnEvent) {
    // A touch pressed before the turn began: Clear forgot it, the next frame emptied the events.
    InputCamera::Press(surface, {0, 0}, 4);
    control->Clear();
    Engine::Step(kFrame);
    // Drag takes a movement, not a position. Both calls land in one event of the frame, whose pos
    // is their sum: (3, 4) + (1, 1) = (4, 5).
    InputCamera::Drag(4, surface, {3, 4});
    InputCamera::Drag(4, surface, {1, 1});
    ASSERT_EQ(control->touches.size(), 1u);
    EXPECT_EQ(control->touches[0].pos, (Vector3{4, 5, 0}));
    EXPECT_EQ(control->touches[0].id, 4);
    EXPECT_FALSE(control->touches[0].isDown || control->touches[0].isUp);
    EXPECT_TRUE(control->trackedTouches.empty());
    EXPECT_FALSE(control->mouseButton);

    // No frame has passed since the drags, so the two events counted below are the drag of id 4
    // and this press of id 5.
    InputCamera::Press(surface, {0, 0}, 5);
    control->Clear();
    EXPECT_FALSE(control->mouseButton || control->buttonDown);
    EXPECT_TRUE(control->trackedTouches.empty());
    EXPECT_EQ(control->touches.size(), 2u);  // Clear leaves this frame's events
}

// Pressed pads add their desiredDirection to one static sum, and the pad marked isKey1 drives the
// static key flags as well.
TEST_F(TouchInputTest, DirectionPadsSumForOneFrameAndKeyOneHasEdges) {
    auto pad = [](Vector3 dir, bool key1) {
        auto* o = SceneObject::Create("Pad");
        o->AddComponent<engine::HitArea>();
        auto* p = o->AddComponent<DirectionControl>();
        p->desiredDirection = dir;
        p->isKey1 = key1;
        return p;
    };
    auto* right = pad({1, 0, 0}, true);
    auto* up = pad({0, 1, 0}, false);
    struct Seen {
        Vector3 direction;
        bool down, pressed, releasedUp;
    };
    std::vector<Seen> frames;
    probe->gameObject()->SetActive(false);
    // Created after the pads, so its update reads the sum once both have added to it; the
    // fixture's probe would run before them.
    auto* late = SceneObject::Create("LateProbe")->AddComponent<Probe>();
    late->check = [&] {
        frames.push_back({DirectionControl::direction, DirectionControl::key1Down,
                          DirectionControl::key1Pressed, DirectionControl::key1Up});
    };
    // Recorded frames: 0 has the down edge and (1, 0, 0) + (0, 1, 0) = (1, 1, 0), 1 is held
    // without an edge, 2 has the up edge and a zero direction, 3 has no edge left.
    InputCamera::Press(right->gameObject(), {}, 1);
    InputCamera::Press(up->gameObject(), {}, 2);
    Engine::Step(kFrame);
    Engine::Step(kFrame);
    InputCamera::Release(1);
    InputCamera::Release(2);
    Engine::Step(kFrame);
    Engine::Step(kFrame);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].direction, (Vector3{1, 1, 0}));
    EXPECT_TRUE(frames[0].down && frames[0].pressed && !frames[0].releasedUp);
    EXPECT_FALSE(frames[1].down);
    EXPECT_TRUE(frames[1].pressed);
    EXPECT_EQ(frames[2].direction, Vector3::zero());
    EXPECT_TRUE(frames[2].releasedUp && !frames[2].pressed);
    EXPECT_FALSE(frames[3].releasedUp);
    EXPECT_EQ(DirectionControl::direction, Vector3::zero());
}

TEST_F(TouchInputTest, SliderSpansTheSpriteWidthUnclamped) {
    auto* o = SceneObject::Create("Slider");
    // Built while inactive, so that the sprite has its width and the slider its knob by the time
    // activation places the knob at the left end.
    o->SetActive(false);
    o->AddComponent<engine::Sprite>()->SetDimensions(200, 10);
    auto* slider = o->AddComponent<HitSlider>();
    slider->slider = SceneObject::Create("Knob", o);
    o->SetActive(true);
    EXPECT_EQ(slider->slider->transform().localPosition(), (Vector3{-100, 0, 0}));
    // The knob's x is -width / 2 + f x width: with a width of 200, f = 1.5 gives -100 + 300 = 200
    // and f = -1 gives -100 - 200 = -300. Values outside 0 to 1 run past the sprite's ends.
    for (auto [f, x] : {std::pair{0.0f, -100.0f}, {1.0f, 100.0f}, {1.5f, 200.0f}, {-1.0f, -300.0f}}) {
        slider->UpdateSlider(f);
        EXPECT_EQ(slider->slider->transform().localPosition().x, x) << f;
    }
}

TEST_F(TouchInputTest, TapButtonRunsItsActionsInOrder) {
    auto* o = SceneObject::Create("Tap");
    o->AddComponent<engine::HitArea>();
    auto* button = o->AddComponent<QZTapButton>();
    std::string order;
    // The null entry is skipped and does not keep the action after it from running.
    button->onClick = {[&] { order += "a"; }, nullptr, [&] { order += "b"; }};
    InputCamera::Tap(o);
    EXPECT_EQ(order, "ab");
}

TEST_F(TouchInputTest, InputFieldIsTypedThroughTheNativeBox) {
    // Capturing starts before the object is activated, because enabling already logs.
    engine::Log::Capture log;
    auto* o = SceneObject::Create("Name");
    // Inactive until the label, the value and the QZInput are in place. Activation then turns off
    // the field's own editing, so that text comes in through the native box.
    o->SetActive(false);
    o->AddComponent<engine::HitArea>();
    auto* field = o->AddComponent<engine::TextInput>();
    field->label = SceneObject::Create("Text", o)->AddComponent<engine::Label>();
    field->SetValue("Bob");
    o->AddComponent<QZInput>();
    o->SetActive(true);
    EXPECT_FALSE(field->editable);
    EXPECT_TRUE(log.Contains("QZInput enabled"));

    InputCamera::Tap(o);
    EXPECT_TRUE(log.Contains("QZInput click"));
    EXPECT_EQ(engine::NativeTextBox::header(), "Input Dialog");
    EXPECT_EQ(engine::NativeTextBox::text(), "Bob");
    // The second argument says whether the text was accepted: true writes it to the value and the
    // label, false leaves the old value.
    engine::NativeTextBox::Answer("Alice", true);
    EXPECT_EQ(field->value(), "Alice");
    EXPECT_EQ(field->label->text(), "Alice");

    InputCamera::Tap(o);
    engine::NativeTextBox::Answer("typo", false);
    EXPECT_EQ(field->value(), "Alice");

    o->SetActive(false);
    EXPECT_TRUE(log.Contains("QZInput disabled"));
    // An answer that arrives after the input was disabled is not written to the field.
    QZKeyboardInput::NotifyOfTextInput("late", true);
    EXPECT_EQ(field->value(), "Alice");
}

TEST_F(TouchInputTest, WithoutANativeBoxTheFieldStaysInert) {
    // The shower has to be gone before activation, since that is when the field is made
    // uneditable. Without one the field keeps its own editing and a tap opens no box.
    QZKeyboardInput::textInputShower() = nullptr;
    auto* o = SceneObject::Create("Name");
    o->SetActive(false);
    o->AddComponent<engine::HitArea>();
    auto* field = o->AddComponent<engine::TextInput>();
    auto* input = o->AddComponent<QZInput>();
    o->SetActive(true);
    EXPECT_FALSE(input->label);
    EXPECT_TRUE(field->editable);
    InputCamera::Tap(o);
    EXPECT_FALSE(engine::NativeTextBox::isOpen());
}

}  // namespace
