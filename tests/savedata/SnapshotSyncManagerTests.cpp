/*
 * Drives the snapshot sync through the menu scene and checks what the player sees together with
 * what was stored. Begin prepares a fresh world with a local player record; loading the menu
 * starts the first sync, and the test steps frames until that sync ends. It then compares the
 * files, the snapshot agreed with the server and the stack of menu layers. Begin also resets the
 * server's cloud and scripted answers, so a test sets its own after calling Begin and before
 * loading the menu.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "platform/FacebookLogin.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/ConflictResolverQZBocce.h"
#include "savedata/ProtoIO.h"
#include "savedata/QZSnapshotCloudSync.h"
#include "savedata/SnapshotSyncManager.h"
#include "tests/savedata/CloudSyncFixture.h"
#include "tests/ui/MenuTestSupport.h"
#include "ui/services/StartupPanelService.h"

namespace cloudsynctest {
namespace {

using B64 = testsupport::LocalBackend;
using Menu = menutest::MenuScene;
using Stack = std::vector<std::string>;
using Views = std::vector<std::string>;

// A fixed guid for the cloud's snapshot, so a test can tell that the accepted guid was taken from
// the server.
constexpr const char* kCloudGuid = "c10d0000-0000-4000-8000-000000000004";

// The first sync, conflicts, pause and resume and the social login, in the menu scene as the game builds
// it, against the local backend.
class SnapshotSyncManagerTest : public CloudSyncFixture {
protected:
    void SetUp() override {
        CloudSyncFixture::SetUp();
        Begin(Types::QZSnapshotCloudSync);
    }

    // A new start of the game with the menu's resolver over the player record and "a.bytes", the menu
    // scene registered but not loaded, and a named player who may or may not sync with the cloud.
    void Begin(Types type, bool canCloudSync = true, const std::string& menuSceneName = Menu::kName) {
        // Tests with a table call Begin once per row, so whatever the row before left in the
        // engine has to go first.
        uitest::ResetWorld();
        Start(type, menuSceneName, [](ConfigBase& config) {
            config.canUseFacebook = true;
            config.facebookTestAccessToken = "test-token";
        });
        auto resolver = std::make_unique<ConflictResolverQZBocce>();
        resolver->filesToSync = {QZPlayerSettings::PlayerFilename, "a.bytes"};
        resolver->syncTournaments = false;
        ConflictResolverBase::SetInstanceForTests(std::move(resolver));
        ClearData();
        // A local answer can come within the frame that asks; held back a little, the panel is seen while
        // the call runs.
        for (const char* call : {"cs/get", "cs/update", "login/fb"}) {
            // An answer scripted by an earlier row must not reach this one, because the server
            // lives as long as the fixture.
            server.Unscript(call);
            server.Delay(call, std::chrono::milliseconds(50));
        }
        server.SetCloud(Cloud{});
        // Version 3 is the local baseline that the cloud records are measured against: another 3
        // is accepted, a 4 counts as a newer game.
        PlayerModel player = Player("lucia", 3);
        player.canCloudSync = canCloudSync;
        player.timeToNextDailyCoins = std::numeric_limits<int64_t>::max();  // no daily prize in the way
        // The record has to be on disk before the menu loads, since it decides whether a first
        // sync may run at all.
        ASSERT_TRUE(ProtoIO::SaveToFile(QZPlayerSettings::PlayerFilename, player));
        menu.Register();
    }

    static PlayerModel Player(const std::string& name, int32_t version) {
        PlayerModel player;
        player.name = name;
        player.version = version;
        return player;
    }
    static CloudFile File(const std::string& key, const std::string& base64) { return {key, "", 0, base64}; }
    // Wraps a player record the way the server holds a file, with its serialised bytes as base64.
    static CloudFile PlayerFile(const PlayerModel& player) {
        return File(QZPlayerSettings::PlayerFilename, ProtoIO::SerializeToByte64(player));
    }

    static SnapshotSyncManager& Manager() { return *SnapshotSyncManager::instance(); }
    // The cast to a reference throws std::bad_cast when another sync type is configured, so this
    // may be used only after a Begin with QZSnapshotCloudSync.
    static QZSnapshotCloudSync& Sync() {
        return dynamic_cast<QZSnapshotCloudSync&>(QZFileIOCloudSync::instance());
    }
    // Waits for the manager's first sync, including what it does with the menu. ASSERT_TRUE leaves
    // just this helper, so after a failure the calling test still goes on.
    void WaitForTheFirstSync() {
        ASSERT_TRUE(StepUntil([] { return !Manager().syncInProgress(); }));
    }
    // Waits for the sync layer itself, which also works outside the first sync, for example after
    // a pause or a choice in the conflict dialog.
    void WaitForTheSync() {
        ASSERT_TRUE(StepUntil([] { return !Sync().isSynchronizationInProgress(); }));
    }
    // The start screen is the shown top layer, entered.
    bool OnTheStartScreen() const {
        return Menu::Stack() == Stack{"Start"} && Menu::TopShown() && menu.start->isEntered;
    }

    Menu menu;
};

// The sync has to finish in every row. What differs is whether the cloud's files are taken and
// whether the panel closes by itself or waits for the player.
TEST_F(SnapshotSyncManagerTest, TheFirstSyncShowsTheMenuUnlessItFailsOrTheCloudHoldsANewerGame) {
    struct Row {
        const char* name;
        Cloud cloud;
        // When set, this replaces the answer to cs/get, so the files in cloud never reach the
        // game.
        std::optional<Answer> scripted = std::nullopt;
        // The panel's view at the end; none: the panel closed.
        std::optional<std::string> view = std::nullopt;
        // The player and "a.bytes" afterwards.
        std::string playerName = "lucia";
        // Without a value, the file must not exist afterwards.
        std::optional<std::string> a = std::nullopt;
        // The snapshot number agreed on when the answer was taken.
        int32_t accepted = 4;
    };
    // A snapshot is taken whole or not at all. In the row with the newer version the cloud also
    // holds a readable "a.bytes", yet that file must not be stored, because the player record of
    // version 4 blocks the snapshot.
    const Row rows[] = {
        {"the server can't be reached", Cloud{4, kCloudGuid, {File("a.bytes", B64::Base64("cloud a"))}},
         Answer{500, "Down"}, "CantReachServer"},
        {"an answer without the player record",
         Cloud{4, kCloudGuid, {File("a.bytes", B64::Base64("cloud a"))}}, std::nullopt, std::nullopt, "lucia",
         "cloud a"},
        {"a cloud player record of the same version", Cloud{4, kCloudGuid, {PlayerFile(Player("cloud", 3))}},
         std::nullopt, std::nullopt, "cloud"},
        {"a cloud player record of a newer version",
         Cloud{4, kCloudGuid, {PlayerFile(Player("cloud", 4)), File("a.bytes", B64::Base64("cloud a"))}},
         std::nullopt, "VersionOutOfDate"},
        {"a cloud player record that can't be read",
         Cloud{4, kCloudGuid, {File(QZPlayerSettings::PlayerFilename, B64::Base64("\xff\xff"))}},
         std::nullopt, "VersionOutOfDate"},
        // A record at its defaults, which is zero bytes on the wire.
        {"an empty cloud snapshot", Cloud{0, "", {}}, std::nullopt, std::nullopt, "lucia", std::nullopt, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Begin(Types::QZSnapshotCloudSync);
        server.SetCloud(row.cloud);
        if (row.scripted) server.Script("cs/get", *row.scripted);
        log.Clear();
        // Loading the menu starts the first sync, so the cloud and the scripted answer have to be
        // in place by now.
        menu.Load();
        // The stack waits, hidden, behind the panel.
        EXPECT_TRUE(Menu::PanelShows("Syncing"));
        EXPECT_EQ(Menu::Stack(), (Stack{"Start", "DailyPrize", "StartupPanel"}));
        // The start screen is already on the stack but must not be entered before the sync ends,
        // as it would show data that may still be replaced.
        EXPECT_EQ(menu.start->enters, 0);
        WaitForTheFirstSync();

        EXPECT_TRUE(log.Contains("on init sync finished"));
        EXPECT_EQ(QZPlayerSettings::instance().GetName(), row.playerName);
        EXPECT_EQ(Stored("a.bytes"), row.a);
        EXPECT_FALSE(Sync().isInConflict());
        if (!row.view) {
            EXPECT_TRUE(OnTheStartScreen());
            // A snapshot that was taken leaves its number and guid as the agreed state: 4 and the
            // cloud's guid, or 0 and an empty guid for the empty cloud.
            EXPECT_EQ(Sync().activeSnapshot.serverSnapAcceptedVersion, row.accepted);
            EXPECT_EQ(Sync().activeSnapshot.serverAcceptedGuid, row.cloud.snapshotGUID);
            continue;
        }
        // Nothing was taken; the player goes on with the local data.
        EXPECT_TRUE(Menu::PanelShows(*row.view));
        // -1 means that no snapshot has been agreed on, so the refused one leaves no mark.
        EXPECT_EQ(Sync().activeSnapshot.serverSnapAcceptedVersion, -1);
        // The log line is expected only for the row whose name contains "read", the one with the
        // unreadable record. Renaming a row can therefore change what is checked here; "reached"
        // in the first row doesn't match.
        EXPECT_EQ(log.Contains("Can't deserialize model"),
                  std::string(row.name).find("read") != std::string::npos);
        menu.Tap("StartupPanel/" + *row.view + "/Continue");
        EXPECT_TRUE(OnTheStartScreen());
    }
}

TEST_F(SnapshotSyncManagerTest,
       WithoutSnapshotSyncOrCloudSyncTheMenuIsShownAtOnceAndOnlyOneFirstSyncRunsPerInit) {
    struct Row {
        const char* name;
        Types type;
        bool canCloudSync;
        // The number of cloud requests expected after the menu has loaded, and again after the
        // second DoInitialSync, which must add none.
        size_t cloudCalls;
    };
    const Row rows[] = {
        {"per-file sync", Types::QZCloudSync, true, 0},
        {"no cloud sync allowed yet", Types::QZSnapshotCloudSync, false, 0},
        {"a first sync already run", Types::QZSnapshotCloudSync, true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Begin(row.type, row.canCloudSync);
        menu.Load();
        WaitForTheFirstSync();
        EXPECT_EQ(CloudCalls(), row.cloudCalls);
        EXPECT_TRUE(OnTheStartScreen());
        // The screen is entered again by the reload, so the count is kept here and must grow by
        // exactly one.
        const int enters = menu.start->enters;
        // Asked again without an Init in between: only the screen is reloaded.
        Manager().DoInitialSync(true);
        EXPECT_EQ(CloudCalls(), row.cloudCalls);
        EXPECT_TRUE(OnTheStartScreen());
        EXPECT_EQ(menu.start->enters, enters + 1);
        EXPECT_FALSE(Menu::panel()->gameObject()->activeSelf());
    }
}

TEST_F(SnapshotSyncManagerTest, AMenuStartedWhileTheFirstSyncRunsStaysHiddenUntilItsEndShowsTheTop) {
    const Cloud cloud{4, kCloudGuid, {File("a.bytes", B64::Base64("cloud a"))}};
    // The answer is held back for 300 ms so that the second menu.Load falls inside the running
    // sync.
    Answer slow{200, B64::Encode(cloud)};
    slow.delay = std::chrono::milliseconds(300);
    server.Script("cs/get", slow);
    menu.Load();
    // If the sync had already ended, the second load would be an ordinary one and the test would
    // show nothing.
    ASSERT_TRUE(Manager().syncInProgress());
    menu.Load();
    // The new scene has a fresh stack without the panel, since no second sync was started for it.
    // Its top stays hidden until the running sync ends and shows it.
    EXPECT_EQ(Menu::Stack(), (Stack{"Start", "DailyPrize"}));
    EXPECT_FALSE(Menu::TopShown());
    WaitForTheFirstSync();
    EXPECT_EQ(Stored("a.bytes"), "cloud a");
    // The daily prize, not due, closed itself as it was shown.
    EXPECT_TRUE(OnTheStartScreen());
    EXPECT_EQ(menu.start->enters, 1);
    // Two menu loads, one request: the second load joined the sync already under way.
    EXPECT_EQ(CloudCalls(), 1u);
}

TEST_F(SnapshotSyncManagerTest, AConflictRaisedInAMatchIsAskedOnceTheMenuIsBackAndTheAnswerIsTaken) {
    for (const bool cloudChosen : {true, false}) {
        SCOPED_TRACE(cloudChosen ? "cloud" : "local");
        Begin(Types::QZSnapshotCloudSync);
        // Snapshot 1 is agreed on first, which gives both sides a common state to drift apart
        // from.
        server.SetCloud(Cloud{1, kCloudGuid, {File("a.bytes", B64::Base64("cloud a"))}});
        menu.Load();
        WaitForTheFirstSync();
        ASSERT_EQ(Stored("a.bytes"), "cloud a");

        // In the match a write is uploaded and the backend answers with another device's snapshot.
        ASSERT_TRUE(engine::SceneManager::LoadScene(Menu::kMatch));
        // The write goes through the cloud layer, so it counts as a local change that has to be
        // uploaded.
        Sync().GetCloudFileIO()->Write("a.bytes", std::string("local a"));
        const std::string otherGuid = "07he0000-0000-4000-8000-000000000005";
        // The server moves from snapshot 1 to 5 under another guid while "a.bytes" also changed
        // locally. Neither side can simply replace the other, so the sync ends in a conflict.
        server.SetCloud(Cloud{5, otherGuid, {File("a.bytes", B64::Base64("other a"))}});
        Sync().SynchronizeIfPossible();
        WaitForTheSync();
        ASSERT_TRUE(Sync().isInConflict());
        // Three seconds of frames give a dialog raised late the time to appear; none may while the
        // match runs.
        StepSeconds(3);
        EXPECT_EQ(UIDialog::instance.get(), nullptr);

        menu.Load();
        // The question comes up with the first frame after the load, not during the load itself.
        engine::Engine::Step(1.0f / 60);
        ASSERT_NE(UIDialog::instance.get(), nullptr);
        EXPECT_EQ(Menu::Top(), "Dialog");
        EXPECT_EQ(Menu::DialogText("Header"), "Choose Cloud or Local Version");
        EXPECT_EQ(Menu::DialogText("Text"),
                  "There is previous progress stored in the cloud. Do you want to continue from your local "
                  "progress or progress stored in the cloud?");
        EXPECT_EQ(Menu::DialogText("Yes/Label"), "Cloud");
        EXPECT_EQ(Menu::DialogText("No/Label"), "Local");
        // Counted before the tap, so that only downloads caused by the answer show in the
        // difference.
        const size_t downloads = server.RequestsTo("cs/get").size();

        menu.Tap(cloudChosen ? "Dialog/Yes" : "Dialog/No");
        WaitForTheSync();
        EXPECT_TRUE(OnTheStartScreen());
        EXPECT_FALSE(Sync().isInConflict());
        // Both answers end with snapshot 5 and its guid as the agreed state; they differ in whose
        // file is kept.
        EXPECT_EQ(Stored("a.bytes"), cloudChosen ? "other a" : "local a");
        EXPECT_EQ(Sync().activeSnapshot.serverSnapAcceptedVersion, 5);
        EXPECT_EQ(Sync().activeSnapshot.serverAcceptedGuid, otherGuid);
        // Keeping the local data confirms the server's snapshot with a download.
        EXPECT_EQ(server.RequestsTo("cs/get").size(), downloads + (cloudChosen ? 0 : 1));
    }
}

TEST_F(SnapshotSyncManagerTest, PauseSyncsAndResumeRunsTheFirstSyncAgainOnlyInTheMenu) {
    struct Row {
        const char* name;
        bool paused;
        bool inMenu;
        bool syncOnQuit;
        bool canSync;
        // Whether the pause or resume leads to one more cloud request.
        bool syncs;
        // Without it every scene counts as the menu, for the timed sync and here alike.
        bool menuNamed = true;
    };
    const Row rows[] = {
        {"pause in the menu", true, true, true, true, true},
        {"pause in a match, no menu scene named", true, false, true, true, true, false},
        {"pause after the quit button", true, true, false, true, false},
        {"pause while pause and resume are off", true, true, true, false, false},
        {"pause in a match", true, false, true, true, false},
        {"resume in the menu", false, true, true, true, true},
        {"resume in a match", false, false, true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The row with no menu scene named passes an empty name, which makes its pause in a match
        // sync like one in the menu.
        Begin(Types::QZSnapshotCloudSync, true, row.menuNamed ? Menu::kName : "");
        menu.Load();
        WaitForTheFirstSync();
        // A local change, which a pause uploads without waiting for the timed sync.
        Sync().GetCloudFileIO()->Write("a.bytes", std::string("local a"));
        if (!row.inMenu) {
            ASSERT_TRUE(engine::SceneManager::LoadScene(Menu::kMatch));
        }
        Manager().syncOnQuit = row.syncOnQuit;
        Manager().canSync = row.canSync;
        // Taken after the first sync, so its request doesn't count towards the pause or resume.
        const size_t cloudCalls = CloudCalls();

        engine::Application::NotifyPause(row.paused);
        // A resume runs its sync behind the panel.
        if (row.inMenu) {
            // A pause syncs without the panel, so "Syncing" is expected only for a resume that
            // really syncs.
            EXPECT_EQ(Menu::PanelShows("Syncing"), !row.paused && row.syncs);
        }
        // A resume runs through the manager's first sync and a pause through the sync layer alone,
        // so both waits are needed to cover all rows.
        WaitForTheFirstSync();
        WaitForTheSync();
        EXPECT_EQ(CloudCalls(), cloudCalls + (row.syncs ? 1 : 0));
        if (row.syncs) {
            // The files come in the resolver's order, with the player record at 0 and "a.bytes" at
            // 1.
            EXPECT_EQ(server.Cloud().files.at(1).data, B64::Base64("local a"));
        }
        if (row.inMenu) {
            EXPECT_TRUE(OnTheStartScreen());
        }
        // However often it was initialised, the manager hears each conflict once.
        EXPECT_EQ(Sync().onConflict.Count(), 1u);
    }
}

TEST_F(SnapshotSyncManagerTest, ASocialLoginShowsThePanelAndEitherSyncsOrSaysWhyItFailed) {
    for (const bool backendAccepts : {true, false}) {
        SCOPED_TRACE(backendAccepts ? "accepted" : "refused");
        // The player may not sync yet, so loading the menu makes no request and shows the start
        // screen at once. A request seen later must come from the login.
        Begin(Types::QZSnapshotCloudSync, false);
        if (!backendAccepts) server.Script("login/fb", Answer{500, "Down", "text/plain"});
        const size_t cloudCalls = CloudCalls();
        menu.Load();
        ASSERT_TRUE(OnTheStartScreen());
        auto* login = engine::SceneObject::Create("Login", menu.root)->AddComponent<FacebookLogin>();

        // Reports the login as done without going through Facebook; the backend's answer to
        // login/fb then decides the outcome.
        login->FacebookStatusChanged(true);
        EXPECT_TRUE(Menu::PanelShows("LoggingIn"));
        // Both conditions are needed: the request must have reached the server, and its answer
        // must have moved the panel on.
        ASSERT_TRUE(StepUntil(
            [&] { return !server.RequestsTo("login/fb").empty() && !Menu::PanelShows("LoggingIn"); }));
        WaitForTheFirstSync();
        WaitForTheSync();

        const PlayerModel& profile = QZPlayerSettings::instance().Model();
        EXPECT_EQ(profile.canCloudSync, backendAccepts);
        EXPECT_EQ(profile.hasLoggedIntoFacebook, backendAccepts);
        if (backendAccepts) {
            // Saving the profile changed the local data, so the first sync took it to the cloud.
            EXPECT_TRUE(OnTheStartScreen());
            EXPECT_FALSE(Sync().isInConflict());
            const Cloud cloud = server.Cloud();
            // The cloud was empty, so the first upload makes snapshot 0.
            EXPECT_EQ(cloud.snapshotId, 0);
            ASSERT_FALSE(cloud.files.empty());
            std::optional<PlayerModel> uploaded;
            ASSERT_TRUE(
                ProtoIO::LoadFromBase64String(std::optional<std::string>(cloud.files[0].data), uploaded));
            // The uploaded record already carries the new permission, so the profile was saved
            // before the sync collected the files.
            EXPECT_TRUE(uploaded->canCloudSync);
            continue;
        }
        // A refused login must not start a sync.
        EXPECT_EQ(CloudCalls(), cloudCalls);
        ASSERT_EQ(Menu::Top(), "Dialog");
        EXPECT_EQ(Menu::DialogText("Header"), "Facebook login failed!");
        const std::string text = Menu::DialogText("Text");
        const std::string lead =
            "Facebook login failed! Please check your internet connection and try again!";
        // The text has to be longer than the lead, which also keeps the index used below inside
        // the string. What follows is the reason, attached without a space or line break; its
        // wording is left open.
        ASSERT_GT(text.size(), lead.size());
        EXPECT_EQ(text.substr(0, lead.size()), lead);
        EXPECT_NE(text[lead.size()], ' ');
        EXPECT_NE(text[lead.size()], '\n');
        menu.Tap("Dialog/Ok");
        EXPECT_TRUE(OnTheStartScreen());
    }
}

TEST_F(SnapshotSyncManagerTest, WithoutAPanelTheLoginAndTheFirstSyncLeaveTheStackAlone) {
    // configure has to be set before Load, which builds the scene and its navigation manager.
    menu.configure = [](MainNavigationManager& nav) { nav.startupLayer.reset(); };
    menu.Load();
    EXPECT_EQ(Menu::Stack(), (Stack{"Start", "DailyPrize"}));
    WaitForTheFirstSync();
    EXPECT_TRUE(OnTheStartScreen());

    // Both handlers would normally use the panel. Without one they must neither fail nor put a
    // layer on the stack.
    Manager().OnFacebookLogin();
    Manager().OnFacebookLoginError("Down");
    EXPECT_TRUE(OnTheStartScreen());
    EXPECT_FALSE(Service<StartupPanelService>::Get().HasPanel());
}

TEST_F(SnapshotSyncManagerTest, ThePanelsUpdateButtonOnlyLogsAndItsQuitButtonQuits) {
    menu.Load();
    WaitForTheFirstSync();
    // Cleared so that the comparison below can demand exactly one log line.
    log.Clear();
    Menu::panel()->OnUpdate();
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"TODO"});
    EXPECT_TRUE(OnTheStartScreen());

    // Without the pause-time sync a last sync at quitting ends at once, without a request.
    Manager().syncOnQuit = false;
    bool finished = false;
    Manager().OnQuitSync([&] { finished = true; });
    // No frame is stepped in between, so the callback must have run inside OnQuitSync. If it were
    // left out, whoever waits for it before quitting would wait forever.
    EXPECT_TRUE(finished);
    EXPECT_FALSE(Sync().isSynchronizationInProgress());

    // Comes last because the application counts as quitting from here on.
    Menu::panel()->OnQuit();
    EXPECT_TRUE(engine::Application::IsQuitting());
}

}  // namespace
}  // namespace cloudsynctest
