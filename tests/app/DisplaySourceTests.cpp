// The snapshot of the screen stack: what a person sees of each active layer, and which buttons a tap
// reaches.
#include <gtest/gtest.h>

#include "app/DisplaySource.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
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

template <class Control>
SceneObject* AddButton(SceneObject* parent, const std::string& caption, bool takesTouches = true) {
    SceneObject* object = SceneObject::Create("Button", parent);
    object->AddComponent<engine::HitArea>()->SetEnabled(takesTouches);
    object->AddComponent<Control>();
    AddLabel(object, caption);
    return object;
}

TEST(DisplaySourceTest, LayersShowTheirVisibleTextsAndTheirButtons) {
    uitest::ResetWorld();
    uitest::NavigationScene scene;
    SceneObject* screen = scene.Layer("Screen")->gameObject();
    SceneObject* dialog = scene.Layer("Dialog")->gameObject();
    scene.Build([&](NavigationManager& nav) { nav.startLayer = screen; });

    AddLabel(screen, "Title");
    AddLabel(screen, "faded")->SetAlpha(0);
    AddLabel(screen, "");
    SceneObject* panel = SceneObject::Create("Panel", screen);
    AddLabel(panel, "Inside");
    SceneObject::Create("Off", panel)->SetActive(false);
    AddLabel(panel->Children().back(), "not shown");
    SceneObject* play = AddButton<engine::Button>(screen, "Play");
    AddLabel(play, "again");
    AddButton<NavigationButton>(screen, "Shop", false);
    AddButton<QZTapButton>(screen, "Tap");
    AddButton<engine::Button>(screen, "Gone")->SetActive(false);
    AddLabel(dialog, "Sure?");
    AddButton<engine::Button>(dialog, "Yes");
    scene.nav->PushModal(dialog);

    engine::DisplaySnapshot shown = app::TakeSnapshot();
    ASSERT_EQ(shown.layers.size(), 2u);
    const engine::DisplayLayer& bottom = shown.layers[0];
    EXPECT_EQ(bottom.name, "Screen");
    EXPECT_FALSE(bottom.dialog);
    EXPECT_EQ(bottom.texts, (std::vector<std::string>{"Title", "Inside"}));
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
    uitest::ResetWorld();
}

}  // namespace
