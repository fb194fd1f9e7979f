#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/ConfigBase.h"
#include "match/MatchController.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/ProtoIO.h"
#include "screens/MenuScreenPrefabs.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/NavigationTestSupport.h"
#include "ui/MainNavigationManager.h"
#include "ui/ScreenNavigation.h"
#include "ui/UIDialog.h"

// The menu scene as the game builds it, with the game's hooks, over a stored profile, with a match scene that only counts its
// loads. The clock is frozen, so gift and prize times are the test's.
class MenuScreensFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        uitest::ResetWorld();
        // The game's own hooks: texts name the player from the profile.
        app::InstallServices();
        engine::Clock::SetUtcNow(engine::Clock::FromCalendar(2026, 6, 1, 12));
        testsupport::ChangeConfig(
            [](ConfigBase& c) { c.cloudSyncType = ConfigBase::QZFileIOCloudSyncTypes::QZSaveLocalOnly; });
        MatchController::SetInitParameters(nullptr);
        // A returning player with neither the daily prize nor the free gift due.
        player.name = std::string("lucia");
        player.version = 3;
        player.timeToNextDailyCoins = std::numeric_limits<int64_t>::max();
        player.timeWhenLastCollectedFreeCoins = engine::Clock::UtcNowTicks();
    }
    void TearDown() override {
        MatchController::SetInitParameters(nullptr);
        uitest::ResetWorld();
        engine::Clock::UseSystemClock();
    }

    // Stores `player` and opens the menu scene; steps until the start-up cover has lifted.
    void OpenMenu() {
        ASSERT_TRUE(ProtoIO::SaveToFile(QZPlayerSettings::PlayerFilename, player));
        engine::SceneManager::Register(ScreenNavigation::MenuScene, [] {
            engine::SceneObject* root = engine::SceneObject::Create("MenuRoot");
            engine::SceneObject::Create("ScreenNavigation", root)->AddComponent<ScreenNavigation>();
            BuildMenuScreens(root);
        });
        engine::SceneManager::Register(ScreenNavigation::MatchScene, [this] { ++matchLoads; });
        ASSERT_TRUE(engine::SceneManager::LoadScene(ScreenNavigation::MenuScene));
        Step(3);
    }

    void Step(int frames = 1, float frame = kFrame) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step(frame);
    }
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    static MainNavigationManager* Nav() {
        return dynamic_cast<MainNavigationManager*>(NavigationManager::instance.get());
    }
    static std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const HistoryObject& entry : NavigationManager::instance->history)
            names.push_back(entry.layerObject ? entry.layerObject->name() : "-");
        return names;
    }
    static std::string Top() {
        engine::SceneObject* top =
            NavigationManager::instance ? NavigationManager::instance->TopLayer() : nullptr;
        return top ? top->name() : "";
    }
    static engine::SceneObject* Find(const std::string& path) {
        engine::SceneObject* root = engine::SceneObject::Find("MenuRoot");
        return root ? root->FindChild(path) : nullptr;
    }
    // Taps the button at `path` under the menu's root ("MainMenu/Shop").
    static void Tap(const std::string& path) {
        engine::SceneObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->onClick.Invoke();
    }
    static std::string Text(const std::string& path) {
        engine::SceneObject* object = Find(path);
        const engine::Label* label = object ? object->GetComponent<engine::Label>() : nullptr;
        return label ? label->text() : "(none)";
    }
    // The dialog's header while it is the top layer, else "".
    static std::string DialogHeader() {
        UIDialog* dialog = UIDialog::instance.get();
        if (!dialog || Top() != dialog->gameObject()->name()) return "";
        return dialog->headerLabel->text();
    }
    static std::string DialogText() { return UIDialog::instance->textLabel->text(); }

    testsupport::TempDataDir dataDir;
    PlayerModel player;
    int matchLoads = 0;
};
