#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/InputCamera.h"
#include "engine/ui/Sprite.h"
#include "ui/UITabButton.h"
#include "ui/UITabController.h"

using engine::Color;
using engine::Engine;
using engine::SceneObject;

namespace {

constexpr Color kActive{1, 1, 1, 1};
constexpr Color kInactive{0.5f, 0.5f, 0.5f, 1};

// A strip of three tabs, each with a sprite, a hit area and a page, under an inactive root.
class UITabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        root = SceneObject::Create("Strip");
        root->SetActive(false);
        controller = root->AddComponent<UITabController>();
        for (const char* name : {"Coins", "Gems", "Diamonds"}) {
            auto* o = SceneObject::Create(name, root);
            sprites.push_back(o->AddComponent<engine::Sprite>());
            o->AddComponent<engine::HitArea>();
            buttons.push_back(o->AddComponent<UITabButton>());
            pages.push_back(SceneObject::Create(std::string(name) + "Page", root));
            controller->tabs.push_back({buttons.back(), pages.back()});
        }
    }
    void TearDown() override { Engine::Reset(); }

    std::vector<bool> Pages() const {
        std::vector<bool> shown;
        for (auto* p : pages) shown.push_back(p->activeSelf());
        return shown;
    }

    SceneObject* root = nullptr;
    UITabController* controller = nullptr;
    std::vector<engine::Sprite*> sprites;
    std::vector<UITabButton*> buttons;
    std::vector<SceneObject*> pages;
};

TEST_F(UITabsTest, SelectionBeforeStartIsShownOnActivationAndLogsEveryTab) {
    controller->SelectTab(buttons[1]);
    EXPECT_EQ(Pages(), (std::vector<bool>{true, true, true}));
    engine::Log::Capture log;
    root->SetActive(true);
    EXPECT_EQ(Pages(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Tab Coins isActive False", "Tab Gems isActive True",
                                                     "Tab Diamonds isActive False"}));
    EXPECT_TRUE(buttons[1]->isActive());
    EXPECT_FALSE(buttons[0]->isActive());
    EXPECT_EQ(sprites[1]->color(), kActive);
    EXPECT_EQ(sprites[0]->color(), kInactive);
    EXPECT_EQ(controller->GetLayerForTab(buttons[2]), pages[2]);
    EXPECT_EQ(controller->GetLayerForTab(nullptr), nullptr);
}

TEST_F(UITabsTest, UnselectedFirstActivationShowsNothingUntilStartPicksTheFirstTab) {
    root->SetActive(true);
    EXPECT_EQ(Pages(), (std::vector<bool>{true, true, true}));
    Engine::Step(0.1f);
    EXPECT_TRUE(controller->started);
    EXPECT_EQ(controller->activeTab.get(), buttons[0]);
    EXPECT_EQ(Pages(), (std::vector<bool>{true, true, true}));
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(Pages(), (std::vector<bool>{true, false, false}));
}

TEST_F(UITabsTest, ClickSelectsThroughTheControllerThenCallsBack) {
    root->SetActive(true);
    Engine::Step(0.1f);
    std::vector<std::string> order;
    buttons[2]->onSelected.Add([&](UITabButton* b) {
        order.push_back(b->isActive() ? "selected " + b->name() : "callback before selection");
    });
    EXPECT_TRUE(engine::InputCamera::Tap(buttons[2]->gameObject()));
    EXPECT_TRUE(engine::InputCamera::Tap(buttons[2]->gameObject()));  // the active tab again
    EXPECT_EQ(order, (std::vector<std::string>{"selected Diamonds", "selected Diamonds"}));
    EXPECT_EQ(Pages(), (std::vector<bool>{false, false, true}));
}

TEST_F(UITabsTest, OnlyInactiveTabsShowPressFeedbackAndColoursTween) {
    controller->SelectTab(buttons[0]);
    root->SetActive(true);
    Engine::Step(0.1f);
    engine::InputCamera::Press(buttons[0]->gameObject());
    Engine::Step(0.5f);
    EXPECT_EQ(sprites[0]->color(), kActive);
    engine::InputCamera::Release();

    engine::InputCamera::Press(buttons[1]->gameObject());
    Engine::Step(0.5f);
    EXPECT_EQ(sprites[1]->color(), buttons[1]->pressed);
    engine::InputCamera::Release();

    // A selection that is not immediate runs the 0.15 s colour tween.
    buttons[2]->UpdateColor(true, false);
    Engine::Step(0.075f);
    EXPECT_GT(sprites[2]->color().r, kInactive.r);
    EXPECT_LT(sprites[2]->color().r, kActive.r);
    Engine::Step(0.1f);
    EXPECT_EQ(sprites[2]->color(), kActive);
}

TEST_F(UITabsTest, SpriteSwapsOnlyWithATweenTarget) {
    for (auto* b : buttons) {
        b->changeSpriteNames = true;
        b->activeSpriteName = "on";
        b->disabledSpriteName = "off";
    }
    root->SetActive(true);
    buttons[0]->SetIsActive(true);
    EXPECT_EQ(sprites[0]->spriteName(), "on");

    // A tween target destroyed meanwhile: only the button's own widget is coloured.
    auto* elsewhere = SceneObject::Create("Elsewhere");
    buttons[1]->tweenTarget = elsewhere;
    engine::Object::DestroyImmediate(elsewhere);
    buttons[1]->SetIsActive(true);
    EXPECT_EQ(sprites[1]->spriteName(), "");
    EXPECT_EQ(sprites[1]->color(), kActive);
}

}  // namespace
