// `bocce` as it starts with the shipped configuration (snapshot cloud sync, the menu's resolver) for a
// player who allows cloud sync: the first sync runs behind the start-up panel before the menu shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "app/Boot.h"
#include "engine/core/SceneObject.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/ProtoIO.h"
#include "tests/backend/BackendFixture.h"
#include "tests/ui/MenuTestSupport.h"

namespace {

using Backend = testsupport::LocalBackend;
using Menu = menutest::MenuScene;
using backendtest::BackendFixture;

class StartupSyncTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // The shipped configuration, as `bocce` reads it.
        uitest::ResetWorld();
        PlayerModel stored;
        stored.name = std::string("lucia");
        stored.canCloudSync = true;
        stored.timeToNextDailyCoins = std::numeric_limits<int64_t>::max();
        ASSERT_TRUE(ProtoIO::SaveToFile(QZPlayerSettings::PlayerFilename, stored));
    }
    void TearDown() override {
        BackendFixture::TearDown();
        uitest::ResetWorld();
    }

    static bool OnTheStartScreen() { return Menu::Top() == "MainMenu" && Menu::TopShown(); }
};

TEST_F(StartupSyncTest, AgainstTheBackendTheMenuOpensOnTheCloudsProgress) {
    PlayerModel cloudPlayer;
    cloudPlayer.name = std::string("cloud");
    server.SetCloud(Backend::CloudCopy{
        2,
        "c10d0000-0000-4000-8000-000000000002",
        {{QZPlayerSettings::PlayerFilename, "", 0, ProtoIO::SerializeToByte64(cloudPlayer)}}});
    ASSERT_TRUE(app::Boot());
    EXPECT_TRUE(Menu::PanelShows("Syncing"));
    ASSERT_TRUE(StepUntil([] { return Menu::Top() != "StartupPanel"; }));
    EXPECT_EQ(server.RequestsTo("cs/get").size(), 1u);
    EXPECT_EQ(QZPlayerSettings::instance().GetName(), "cloud");
    EXPECT_TRUE(OnTheStartScreen());
}

TEST_F(StartupSyncTest, WithoutABackendThePanelSaysSoAndThePlayerContinues) {
    // The shipped configuration names no backend; a deployment's secrets would.
    std::filesystem::remove(dataDir.File(".secrets.json"));
    ASSERT_TRUE(app::Boot());
    ASSERT_TRUE(StepUntil([] { return Menu::PanelShows("CantReachServer"); }));
    EXPECT_TRUE(server.Requests().empty());
    engine::SceneObject* root = engine::SceneObject::Find("MenuRoot");
    ASSERT_NE(root, nullptr);
    root->FindChild("StartupPanel/CantReachServer/Continue")
        ->GetComponent<engine::Button>()
        ->onClick.Invoke();
    EXPECT_TRUE(OnTheStartScreen());
    EXPECT_EQ(QZPlayerSettings::instance().GetName(), "lucia");
}

}  // namespace
