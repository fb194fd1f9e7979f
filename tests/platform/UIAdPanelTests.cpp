/*
 * Checks which ads the panel shows and in what order, and how much height the banner strip takes.
 * The fixture puts a finished bundle straight into AdBundle and makes the network unreachable, so
 * no download is involved. A panel gets its table and item prefab while inactive; after activation
 * and one engine step, the table holds one icon per ad. The displayed list is ordered by group and
 * weight whatever the seed, while a single draw is left to weighted chance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "foundation/ConfigBase.h"
#include "platform/AdBundle.h"
#include "platform/screens/AdItemButton.h"
#include "platform/Analytics.h"
#include "platform/InAppAdLog.h"
#include "platform/screens/TopAdsAnchor.h"
#include "platform/screens/UIAdPanel.h"
#include "profile/QZPlayerSettings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestSupport.h"
#include "ui/NavigationManager.h"

namespace {

// The icon name follows from the link, a.two giving a.two.icon, so a test can recognise an ad by
// its sprite.
AdConfigModel Ad(const std::string& link, float weight, int group) {
    AdConfigModel ad;
    ad.actionLink = link;
    ad.iconImage = link + ".icon";
    ad.weight = weight;
    ad.groupIndex = group;
    return ad;
}

// Panels keep a pointer to this prefab, so it has to outlive them.
const engine::Prefab kItem("Item", [](engine::SceneObject& root) {
    root.AddComponent<engine::Sprite>();
    root.AddComponent<AdItemButton>();
});

class UIAdPanelTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = std::make_unique<testsupport::TempDataDir>();
        testsupport::UseConfig([](ConfigBase& c) { c.inAppAdsName = "BocceAds"; });
        // No poll from the bundle's own per-frame check.
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    }
    void TearDown() override {
        // The engine is torn down while the folder still exists, so anything saved on the way out
        // still has a place to go.
        EngineTest::TearDown();
        data.reset();
    }
    AdBundle& Bundle(std::vector<AdConfigModel> list, bool withImage = true) {
        AdBundle* ads = AdBundle::instance();
        // Starting from an empty bundle and model keeps an earlier list, name or image from
        // leaking into this one.
        ads->bundle = AdBundle::Bundle{};
        ads->bundle->model = InAppAdsModel{};
        ads->bundle->model->campaignName = "spring";
        ads->bundle->model->adConfig = std::move(list);
        if (withImage) {
            auto texture = std::make_shared<engine::Texture>();
            texture->width = texture->height = 2;
            // 2 x 2 pixels with 4 values each make 16 entries.
            texture->pixels.assign(16, 0);
            ads->bundle->texture = texture;
        }
        return *ads;
    }
    UIAdPanel* Panel() {
        engine::SceneObject* object = engine::SceneObject::Create("Ads");
        // Kept inactive so that the panel cannot start before table and itemPrefab are set. A test
        // that wants icons activates it afterwards.
        object->SetActive(false);
        auto* panel = object->AddComponent<UIAdPanel>();
        panel->table = engine::SceneObject::Create("Table", object)->AddComponent<engine::Table>();
        panel->itemPrefab = &kItem;
        return panel;
    }

    std::unique_ptr<testsupport::TempDataDir> data;
};

TEST_F(UIAdPanelTest, HigherGroupsComeFirstThenHigherWeightsAndBadWeightsSortAsZero) {
    // Group 2 holds a.top; group 1 has a.mid with 3 before a.neg, whose -2 counts as 0; group 0
    // has 5, 1 and then NaN as 0. NaN compares false with every number, so sorting by it directly
    // would give no valid order.
    Bundle({Ad("a.low", 1, 0), Ad("a.high", 5, 0), Ad("a.nan", std::nanf(""), 0), Ad("a.neg", -2, 1),
            Ad("a.top", 0.5f, 2), Ad("a.mid", 3, 1)});
    UIAdPanel* panel = Panel();
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        UIAdPanel::SeedDraws(seed);
        std::vector<AdConfigModel> shown = panel->ChooseAdsToDisplay();
        ASSERT_EQ(shown.size(), 6u);
        std::vector<std::string> links;
        for (const auto& ad : shown) links.push_back(*ad.actionLink);
        EXPECT_EQ(links[0], "a.top");
        EXPECT_EQ(links[1], "a.mid");
        EXPECT_EQ(links[2], "a.neg");
        EXPECT_EQ(links[3], "a.high");
        EXPECT_EQ(links[4], "a.low");
        EXPECT_EQ(links[5], "a.nan");
    }
    // Weighing made a log entry for every ad.
    EXPECT_EQ(InAppAdLog::instance().adLogs.size(), 6u);
}

TEST_F(UIAdPanelTest, ADrawTakesEveryAdOnceAndAHeavyAdFirstMostOfTheTime) {
    int heavyFirst = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        UIAdPanel::SeedDraws(seed);
        std::vector<AdConfigModel> available = {Ad("a.light", 1, 0), Ad("a.heavy", 99, 0),
                                                Ad("a.zero", 0, 0)};
        // Each draw moves one ad from available to chosen. The ad of weight 0 has to be taken in
        // the end as well, or this loop would never finish.
        std::vector<AdConfigModel> chosen;
        while (!available.empty()) UIAdPanel::AddRandomAdToChosenAds(available, chosen);
        ASSERT_EQ(chosen.size(), 3u);
        if (*chosen[0].actionLink == "a.heavy") ++heavyFirst;
        EXPECT_NE(*chosen[0].actionLink, "a.zero");
    }
    // With weights 99 and 1 the heavy ad should lead in about 198 of 200 draws, so 180 leaves room
    // for chance. The seeds are fixed, so the result does not vary between runs.
    EXPECT_GT(heavyFirst, 180);
}

TEST_F(UIAdPanelTest, ThePanelNamesItsIconsInOrderAndReportsTheShow) {
    Bundle({Ad("a.one", 1, 0), Ad("a.two", 2, 1)});
    std::vector<std::string> events;
    Analytics::instance()->onDesignEvent.Add(
        [&events](const std::string& name, std::optional<float>) { events.push_back(name); });
    UIAdPanel* panel = Panel();
    panel->gameObject()->SetActive(true);
    engine::Engine::Step(0.016f);
    std::vector<engine::SceneObject*> items = panel->table->gameObject()->Children();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->name(), "0");
    EXPECT_EQ(items[1]->name(), "1");
    AdItemButton* first = items[0]->GetComponent<AdItemButton>();
    // The ad listed second takes place 0 because its group is higher.
    EXPECT_EQ(first->model->actionLink, "a.two");
    EXPECT_EQ(items[0]->GetComponent<engine::Sprite>()->spriteName(), "a.two.icon");
    // The campaign name is joined directly to "Ads", and two icons still make a single event.
    EXPECT_EQ(events, std::vector<std::string>{"GameStart:Version:Adsspring"});

    // Offline a tap opens the page but counts nothing.
    first->OnClick();
    EXPECT_EQ(InAppAdLog::instance().LogForAd(*first->model).timesClicked, 0);
}

TEST_F(UIAdPanelTest, ABundleWithoutAnImageLeavesThePanelEmptyAndReportsNothing) {
    // The model with its ad list is there and only the texture is absent, so the list alone is not
    // enough to show icons.
    Bundle({Ad("a.one", 1, 0)}, false);
    std::vector<std::string> events;
    Analytics::instance()->onDesignEvent.Add(
        [&events](const std::string& name, std::optional<float>) { events.push_back(name); });
    UIAdPanel* panel = Panel();
    panel->gameObject()->SetActive(true);
    engine::Engine::Step(0.016f);
    EXPECT_TRUE(panel->table->gameObject()->Children().empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(UIAdPanelTest, TheBannerStripHeightFollowsTheScreenAndTheAdPolicy) {
    struct Case {
        int width, height;
        bool adsOff;
        float used;
    } cases[] = {{1280, 720, false, 120}, {1280, 720, true, 20}, {480, 320, false, 60}, {480, 320, true, 10}};
    for (const Case& c : cases) {
        // A fresh engine and data folder keep one row's promoted flag and strip out of the next.
        engine::Engine::Reset();
        testsupport::TempDataDir dir;
        testsupport::UseConfig([](ConfigBase&) {});
        engine::Screen::SetResolution(c.width, c.height);
        QZPlayerSettings::instance().Model().isPromotedUser = c.adsOff;
        engine::SceneObject* object = engine::SceneObject::Create("Strip");
        object->AddComponent<engine::Sprite>();
        auto* strip = object->AddComponent<TopAdsAnchor>();
        strip->checkInGameAds = true;
        engine::Engine::Step(0.016f);
        EXPECT_EQ(strip->usedAdHeight, c.used) << c.width << "x" << c.height << " off " << c.adsOff;
        // Anchors count in a layout 720 units high. On a screen 320 high, 60 becomes 60 * 720 /
        // 320 = 135, and 10 becomes 22.5, which is cut to 22.
        const int offset = static_cast<int>(c.used * 720.0f / static_cast<float>(c.height));
        EXPECT_EQ(strip->topAnchorAbsolute, -offset);
        EXPECT_EQ(strip->bottomAnchorAbsolute, -offset);
    }
}

TEST_F(UIAdPanelTest, AChangeOfTheScreenStackReanchorsOnceAfterPerFrameAnchoringStopped) {
    engine::Screen::SetResolution(1280, 720);
    engine::SceneObject* object = engine::SceneObject::Create("Strip");
    auto* strip = object->AddComponent<TopAdsAnchor>();
    strip->onlyIncludeTopAnchor = true;
    engine::Engine::Step(0.016f);
    engine::Engine::Step(0.016f);
    EXPECT_FALSE(strip->enabled());
    // The strip has disabled itself by now, so this 0 stays until the layer event puts -120 back.
    strip->topAnchorAbsolute = 0;
    NavigationManager::onLayerChanged.Invoke();
    EXPECT_EQ(strip->topAnchorAbsolute, -120);
    EXPECT_EQ(strip->maxCount, 1);
    // With onlyIncludeTopAnchor set, the bottom anchor is left alone.
    EXPECT_EQ(strip->bottomAnchorAbsolute, 0);
}

}  // namespace
