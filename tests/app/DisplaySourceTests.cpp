// The snapshot of the screen stack: what a person sees of each active layer, and which buttons a tap
// reaches.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/DisplaySource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/SceneObject.h"
#include "engine/display/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "tests/ui/NavigationTestSupport.h"
#include "ui/NavigationButton.h"
#include "ui/QZTapButton.h"

namespace {

using engine::SceneObject;

engine::Label* AddLabel(SceneObject* parent, const std::string& text) {
    auto* label = SceneObject::Create("Label", parent)->AddComponent<engine::Label>();
    label->SetText(text);
    return label;
}

// The caption is a child label. With takesTouches false the hit area is there but disabled, so the
// button is expected in the snapshot as one that a tap does not reach.
template <class Control>
SceneObject* AddButton(SceneObject* parent, const std::string& caption, bool takesTouches = true) {
    SceneObject* object = SceneObject::Create("Button", parent);
    object->AddComponent<engine::HitArea>()->SetEnabled(takesTouches);
    object->AddComponent<Control>();
    AddLabel(object, caption);
    return object;
}

// A screen stack on "Screen", with a "Dialog" layer to push.
class DisplaySourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::ResetWorld();
        screen = scene.Layer("Screen")->gameObject();
        dialog = scene.Layer("Dialog")->gameObject();
        scene.Build([&](NavigationManager& nav) { nav.startLayer = screen; });
    }
    void TearDown() override { uitest::ResetWorld(); }

    uitest::NavigationScene scene;
    SceneObject* screen = nullptr;
    SceneObject* dialog = nullptr;
};

// Covers the reasons for a text to stay out of the layer's own list: no alpha, an empty string, an
// inactive object, or a place under a button, whose label takes it instead.
TEST_F(DisplaySourceTest, LayersShowTheirVisibleTextsAndTheirButtons) {
    AddLabel(screen, "Title");
    AddLabel(screen, "faded")->SetAlpha(0);
    AddLabel(screen, "");
    SceneObject* panel = SceneObject::Create("Panel", screen);
    AddLabel(panel, "Inside");
    SceneObject::Create("Off", panel)->SetActive(false);
    // Off was created last under the panel, so back() is that inactive object.
    AddLabel(panel->Children().back(), "not shown");
    SceneObject* play = AddButton<engine::Button>(screen, "Play");
    AddLabel(play, "again");
    AddButton<NavigationButton>(screen, "Shop", false);
    AddButton<QZTapButton>(screen, "Tap");
    AddButton<engine::Button>(screen, "Gone")->SetActive(false);
    AddLabel(dialog, "Sure?");
    AddButton<engine::Button>(dialog, "Yes");
    // The modal goes over Screen without removing it, so the snapshot holds both layers, the
    // bottom one first.
    scene.nav->PushModal(dialog);

    engine::DisplaySnapshot shown = app::TakeSnapshot();
    ASSERT_EQ(shown.layers.size(), 2u);
    const engine::DisplayLayer& bottom = shown.layers[0];
    EXPECT_EQ(bottom.name, "Screen");
    EXPECT_FALSE(bottom.dialog);
    EXPECT_EQ(bottom.texts, (std::vector<std::string>{"Title", "Inside"}));
    // Gone is inactive and left out entirely, whereas Shop, with its disabled hit area, stays in
    // the list as not enabled.
    ASSERT_EQ(bottom.buttons.size(), 3u);
    EXPECT_EQ(bottom.buttons[0].label, "Play\nagain");
    EXPECT_EQ(bottom.buttons[1].label, "Shop");
    EXPECT_FALSE(bottom.buttons[1].enabled);
    EXPECT_EQ(bottom.buttons[2].label, "Tap");
    EXPECT_TRUE(bottom.buttons[0].enabled && bottom.buttons[2].enabled);
    EXPECT_EQ(bottom.buttons[0].object.get(), play);
    const engine::DisplayLayer& top = shown.layers[1];
    EXPECT_EQ(top.name, "Dialog");
    EXPECT_TRUE(top.dialog);
    EXPECT_EQ(top.texts, std::vector<std::string>{"Sure?"});
    ASSERT_EQ(top.buttons.size(), 1u);
    EXPECT_FALSE(shown.court || shown.hud);
}

// A component that moves, turns, pulses and fades its object's widget every frame without ever hiding it.
class Wobble : public engine::Component {
protected:
    void Update() override {
        ++frames_;
        // wave runs from 0 in sevenths up to 6/7 and round again, so the scale stays between 0.9
        // and about 1.76 and the alpha between 0.2 and about 1.06. Neither reaches zero, where the
        // widget would vanish from the picture.
        const float wave = static_cast<float>(frames_ % 7) / 7.0f;
        transform().SetLocalPosition({wave * 10, 0, 0});
        transform().SetLocalEulerAngles({0, 0, wave * 90});
        transform().SetLocalScale({0.9f + wave, 0.9f + wave, 1});
        if (auto* widget = GetComponent<engine::Widget>()) widget->SetAlpha(0.2f + wave);
    }

private:
    int frames_ = 0;
};

// The picture on show after a frame is the one a fresh walk of the scene gives, whatever changed in it;
// what only moves about leaves the scene changes alone, and with them the picture.
TEST_F(DisplaySourceTest, ThePictureOnShowFollowsEveryChangeAndIgnoresMovingWidgets) {
    app::InstallDisplaySource();
    engine::Label* title = AddLabel(screen, "Title");
    SceneObject* box = SceneObject::Create("Box", screen);
    auto* boxPanel = box->AddComponent<engine::Panel>();
    engine::Label* inside = AddLabel(box, "Inside");
    SceneObject* play = AddButton<engine::Button>(screen, "Play");
    AddLabel(dialog, "Sure?");
    engine::Label* moving = AddLabel(screen, "Moving");
    moving->gameObject()->AddComponent<Wobble>();
    engine::Engine::Step(1.0f / 60);

    auto texts = [] {
        const engine::DisplayLayer* top = engine::Display::Current().TopLayer();
        return top ? top->texts : std::vector<std::string>{};
    };
    // Raising a change first keeps the comparison from resting on a picture kept for an unchanged
    // scene.
    auto fresh = [] {
        engine::SceneChanges::Raise();
        return app::TakeSnapshot();
    };
    // The returned function runs after this call has ended, so it copies the box pointer and the
    // scale instead of referring to them.
    auto scaleBox = [&](engine::Vector3 scale) {
        return [box, scale] { box->transform().SetLocalScale(scale); };
    };
    struct Step {
        const char* change;
        std::function<void()> make;
        std::vector<std::string> texts;  // of the top layer
    };
    // The steps build on one another, and each list is the total after all steps so far. Inside
    // stays disabled, so deactivating its box leaves the texts as they were; the title, once under
    // Play, leaves the layer's texts for that button's label. Moving a step means working out the
    // later lists again.
    const std::vector<Step> steps = {
        {"a text", [&] { title->SetText("Welcome"); }, {"Welcome", "Inside", "Moving"}},
        {"an alpha of nothing", [&] { title->SetAlpha(0); }, {"Inside", "Moving"}},
        {"an alpha back", [&] { title->SetAlpha(0.5f); }, {"Welcome", "Inside", "Moving"}},
        {"a panel of no alpha", [&] { boxPanel->SetAlpha(0); }, {"Welcome", "Moving"}},
        {"the panel back", [&] { boxPanel->SetAlpha(1); }, {"Welcome", "Inside", "Moving"}},
        {"a parent scaled to nothing", scaleBox({0, 1, 1}), {"Welcome", "Moving"}},
        {"the scale back", scaleBox({1, 1, 1}), {"Welcome", "Inside", "Moving"}},
        {"a label disabled", [&] { inside->SetEnabled(false); }, {"Welcome", "Moving"}},
        {"an object deactivated", [&] { box->SetActive(false); }, {"Welcome", "Moving"}},
        {"a label added", [&] { AddLabel(screen, "New"); }, {"Welcome", "Moving", "New"}},
        {"a label moved under a button", [&] { title->gameObject()->SetParent(play); }, {"Moving", "New"}},
        {"a button's hit area disabled",
         [&] { play->GetComponent<engine::HitArea>()->SetEnabled(false); },
         {"Moving", "New"}},
        {"a layer pushed", [&] { scene.nav->PushModal(dialog); }, {"Sure?"}},
        {"the layer popped", [&] { scene.nav->Pop(false, true); }, {"Moving", "New"}},
        {"an object destroyed", [&] { engine::Object::Destroy(moving->gameObject()); }, {"New"}},
    };
    for (const Step& step : steps) {
        step.make();
        engine::Engine::Step(1.0f / 60);
        EXPECT_EQ(texts(), step.texts) << step.change;
        // Comparing whole snapshots catches what the texts do not show: disabling Play's hit area
        // leaves the texts the same and alters only the button.
        EXPECT_EQ(engine::Display::Current(), fresh()) << step.change;
    }
    // What two of the steps did to the button itself: the title, still reading Welcome, joined
    // Play's label, and the disabled hit area left the button not enabled.
    const engine::DisplayLayer* top = engine::Display::Current().TopLayer();
    ASSERT_TRUE(top && top->buttons.size() == 1);
    EXPECT_EQ(top->buttons[0].label, "Play\nWelcome");
    EXPECT_FALSE(top->buttons[0].enabled);

    // A widget that moves, turns, pulses and fades changes nothing a viewer reads.
    SceneObject* wobbling = AddLabel(screen, "Wobbling")->gameObject();
    wobbling->AddComponent<Wobble>();
    // Adding the label is itself a change, so one frame settles it before the count and the
    // picture are taken.
    engine::Engine::Step(1.0f / 60);
    const uint64_t settled = engine::SceneChanges::Count();
    // A copy, since a reference could follow the display to its later pictures and be compared
    // with itself.
    const engine::DisplaySnapshot before = engine::Display::Current();
    // Twenty frames take the wave of seven through nearly three rounds.
    for (int i = 0; i < 20; ++i) engine::Engine::Step(1.0f / 60);
    EXPECT_EQ(engine::SceneChanges::Count(), settled);
    EXPECT_EQ(engine::Display::Current(), before);
    // The kept picture is also checked against a new walk, so that a steady picture is not merely
    // a stale one.
    EXPECT_EQ(before, fresh());
}

}  // namespace
