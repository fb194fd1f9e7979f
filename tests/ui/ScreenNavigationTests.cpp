/*
 * Tests the way from a menu to a match: a navigation call fades a cover in, then fills the match
 * settings and loads the scene, and the settings record waits in MatchController for the match to
 * read. The first fixture builds a scene with a stack manager, a loading layer and a navigation
 * component, and notes scene loads in a list instead of running real scenes. The second works on
 * the settings record alone. Both share static state such as the profile, the room table and the
 * init parameters, so each test starts by resetting it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "foundation/ConfigBase.h"
#include "match/MatchController.h"
#include "match/services/SinglePlayerBocceConfig.h"
#include "online/MultiplayerRooms.h"
#include "profile/LeagueController.h"
#include "profile/QZPlayerSettings.h"
#include "profile/Tournament.h"
#include "savedata/records/LeagueMemberDAO.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/NavigationTestSupport.h"
#include "ui/BackgroundContainer.h"
#include "ui/ScreenNavigation.h"

using namespace engine;
using MatchParameters = MatchController::MatchParameters;

namespace {

// The match settings read the profile, the league, the tournaments and the room table: a data folder of
// the test's own, saved locally.
void UseFreshProfile() {
    uitest::ResetWorld();
    testsupport::UseConfig(
        [](ConfigBase& c) { c.cloudSyncType = ConfigBase::QZFileIOCloudSyncTypes::QZSaveLocalOnly; });
    // The init parameters are static and would otherwise carry the previous test's match into this
    // one.
    MatchController::SetInitParameters(nullptr);
}

class ScreenNavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseFreshProfile();
        loads.clear();
        // Loading a scene here just notes its name, so the tests can check which scenes were
        // loaded and in what order.
        SceneManager::Register("NewMenuScene", [this] { loads.push_back("NewMenuScene"); });
        SceneManager::Register("MatchScene", [this] { loads.push_back("MatchScene"); });
        // The manager and its cover have to exist before the navigation component, since Load runs
        // its action at once when there is no manager.
        scene.Build();
        auto* o = SceneObject::Create("ScreenNavigation", scene.root);
        navigation = o->AddComponent<ScreenNavigation>();
        for (int i = 0; i < 3; ++i) Engine::Step(0.05f);  // the start-up fade is over
    }
    void TearDown() override {
        uitest::ResetWorld();
        MatchController::SetInitParameters(nullptr);
    }

    // Steps up to ten frames and stops at the first load. It doesn't step at all while the list
    // still holds an earlier load, so clear the list before waiting for a second one.
    void StepUntilLoaded() {
        for (int i = 0; i < 10 && loads.empty(); ++i) Engine::Step(0.05f);
    }

    // Constructed before SetUp runs and destroyed after TearDown, so the folder is in place
    // whenever the profile is read or saved.
    testsupport::TempDataDir dataDir;
    uitest::NavigationScene scene;
    ScreenNavigation* navigation = nullptr;
    std::vector<std::string> loads;
};

TEST_F(ScreenNavigationTest, LoadCoversTheScreenFirst) {
    EXPECT_EQ(ScreenNavigation::instance.get(), navigation);
    int done = 0;
    // The action waits for the cover: alpha goes from 0 to 1 in two frames of 0.05 s, and the
    // action runs in the second.
    navigation->Load([&] { ++done; });
    EXPECT_TRUE(scene.loading->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(scene.cover->alpha(), 0);
    Engine::Step(0.05f);
    EXPECT_EQ(done, 0);
    Engine::Step(0.05f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(scene.cover->alpha(), 1);
    EXPECT_TRUE(scene.loading->gameObject()->activeSelf());  // stays up until the scene is replaced

    Object::DestroyImmediate(scene.nav->gameObject());
    navigation->Load([&] { ++done; });  // without a manager: at once
    EXPECT_EQ(done, 2);
}

TEST_F(ScreenNavigationTest, LoadMatchHandsOverTheCallersRecordItself) {
    auto p = MatchParameters::CreateDefault();
    // The record is passed by shared pointer, so the changes made below, before the cover is up,
    // still reach the match.
    navigation->LoadMatch(p);
    p->numPointsToWin = 5;
    p->player2Name = "Changed";
    StepUntilLoaded();
    EXPECT_EQ(loads, (std::vector<std::string>{"MatchScene"}));
    EXPECT_EQ(MatchController::InitParameters(), p);
    EXPECT_EQ(MatchController::InitParameters()->numPointsToWin, 5);
    // The navigation pointer of the fixture is stale from here on; a test that goes on after a
    // load needs a new component.
    EXPECT_FALSE(ScreenNavigation::instance);  // the old scene is gone
}

// Unlike LoadMatch, this call takes its parameters by value: the later change to "Eve" must not
// reach the match, while the room's rules are looked up by roomType.
TEST_F(ScreenNavigationTest, LoadMultiplayerMatchCopiesItsRecordAtTheCall) {
    auto rooms = std::make_unique<MultiplayerRooms>();
    MultiplayerRooms::RoomInfo rookie;
    rookie.room = MultiplayerRoomType::Rookie;
    rookie.scoreToWin = 7;
    rookie.EloRatingK = 32;
    MultiplayerRooms::RoomInfo second = rookie;
    second.scoreToWin = 9;  // only the first room of a type counts
    rooms->rooms = {rookie, second};
    // The table is moved into the singleton, so its rooms have to be filled in before this line.
    MultiplayerRooms::SetInstanceForTests(std::move(rooms));
    MatchParameters::MultiplayerParams mp;
    mp.opponentName = "Bob";
    mp.opponentFlag = 9;
    mp.activeTag = 1;
    // Type 2 finds the Rookie room, which shows below as its 7 points and K of 32.
    mp.roomType = 2;
    mp.MPArena = 2;
    navigation->LoadMultiplayerMatch(mp);
    mp.opponentName = "Eve";
    StepUntilLoaded();
    auto p = MatchController::InitParameters();
    EXPECT_EQ(p->player2Name, "Bob");
    EXPECT_EQ(p->multiplayerParams.opponentName, "Bob");
    EXPECT_EQ(p->player2Flag, 9);
    EXPECT_EQ(p->activePlayerTag, 1);
    EXPECT_EQ(p->gameMode, MatchController::GameMode::GameModeMultiplayer);
    EXPECT_EQ(p->numPointsToWin, 7);
    EXPECT_EQ(p->EloRatingK, 32);
    EXPECT_EQ(p->arenaType, ArenaType::ParkArena);
}

// One pending action is kept. LoadMain is one frame into its two-frame fade when LoadMatch
// replaces it, so its scene must never load.
TEST_F(ScreenNavigationTest, ASecondLoadBeforeTheFadeEndsReplacesTheFirst) {
    navigation->LoadMain();
    Engine::Step(0.05f);
    navigation->LoadMatch(MatchParameters::CreateDefault());
    EXPECT_FLOAT_EQ(scene.cover->alpha(), 0);  // the fade starts again
    // A fixed number of frames rather than StepUntilLoaded, which would stop at the first load and
    // miss a second one.
    for (int i = 0; i < 10; ++i) Engine::Step(0.05f);
    EXPECT_EQ(loads, (std::vector<std::string>{"MatchScene"}));
}

TEST_F(ScreenNavigationTest, LeagueAndTournamentMatchesTakeTheirOpponentWhenTheCoverIsUp) {
    QZPlayerSettings::instance().Model().name = "Ann";
    // The profile has flag 3 and the league entry gets 4, so the checks can tell which source a
    // match took the player from: the league match uses 4, the tournament match 3.
    QZPlayerSettings::instance().Model().flag = 3;
    // The league's own entry for the player, under a flag of its own.
    LeagueController::instance().CreateLeagueWithFlag(4, "Ann");
    // The settings keep the tournament's address, not a copy, so it has to live until the last
    // check on them.
    Tournament bracket(0);
    // Without this step there is no next opponent, and the tournament match would be turned down.
    bracket.CreateTournament();
    Tournament* tournament = &bracket;
    ASSERT_TRUE(tournament->NextOpponent());

    LeagueMemberDAO opponent;
    opponent.name = "Rival";
    opponent.flag = 11;
    opponent.difficulty = 1;
    navigation->LoadLeagueMatch(opponent);
    StepUntilLoaded();
    auto league = MatchController::InitParameters();
    EXPECT_EQ(league->gameMode, MatchController::GameMode::GameModeLeague);
    EXPECT_EQ(league->player1Name, "Ann");
    EXPECT_EQ(league->player1Flag, 4);
    EXPECT_EQ(league->player2Name, "Rival");
    EXPECT_EQ(league->player2Flag, 11);
    EXPECT_EQ(league->difficulty, 1);

    // The match scene has its own navigation; the tournament's opponent changes before the fade ends.
    loads.clear();
    // Drops the pointers into the replaced scene before new objects are built under a new root.
    scene = {};
    scene.Build();
    navigation = SceneObject::Create("ScreenNavigation", scene.root)->AddComponent<ScreenNavigation>();
    tournament->NextOpponent()->name = "First";
    navigation->LoadTournamentMatch(tournament);
    // Changed after the call but before the cover is up: the match gets "Second", so the opponent
    // is read when the fade ends and not when the call is made.
    tournament->NextOpponent()->name = "Second";
    tournament->NextOpponent()->difficulty = 0;
    StepUntilLoaded();
    auto cup = MatchController::InitParameters();
    EXPECT_EQ(cup->gameMode, MatchController::GameMode::GameModeTournament);
    EXPECT_EQ(cup->tournament, tournament);
    EXPECT_EQ(cup->player2Name, "Second");
    EXPECT_EQ(cup->difficulty, 0);
    EXPECT_EQ(cup->player1Name, "Ann");
    EXPECT_EQ(cup->player1Flag, 3);
}

TEST_F(ScreenNavigationTest, ATournamentWithoutANextOpponentStartsNoMatch) {
    // Left without CreateTournament on purpose, which is the state that has no next opponent.
    Tournament notCreated(1);
    ASSERT_FALSE(notCreated.NextOpponent());
    engine::Log::Capture log;
    navigation->LoadTournamentMatch(&notCreated);
    // Half a second, well past the fade of 0.1 s, so a late load would show and the cover has time
    // to come off again.
    for (int i = 0; i < 10; ++i) Engine::Step(0.05f);
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(log.ContainsSubstring("without a next opponent"));
    EXPECT_FLOAT_EQ(scene.cover->alpha(), 0);  // the menu is usable again
    EXPECT_FALSE(scene.loading->gameObject()->activeSelf());
    // The old scene is still in place, so the same component can take the next call.
    EXPECT_EQ(ScreenNavigation::instance.get(), navigation);

    navigation->LoadTournamentMatch(nullptr);
    for (int i = 0; i < 10; ++i) Engine::Step(0.05f);
    EXPECT_TRUE(loads.empty());
}

TEST_F(ScreenNavigationTest, BackgroundIsShownAndHiddenThroughTheRegistry) {
    BackgroundContainer::Hide();  // none registered: nothing
    auto* o = SceneObject::Create("Background", scene.root);
    auto* background = o->AddComponent<BackgroundContainer>();
    ScreenObject entry;
    entry.sceneObject = o;
    // The container is found through the manager's list. Show needs that, as it has to reach the
    // object while Hide has left it inactive.
    scene.nav->objects.push_back(entry);
    EXPECT_EQ(BackgroundContainer::instance(), background);
    BackgroundContainer::Hide();
    EXPECT_FALSE(o->activeSelf());
    BackgroundContainer::Show();
    EXPECT_TRUE(o->activeSelf());
}

// ---- the settings record ------------------------------------------------------------------------------

class MatchParametersTest : public ::testing::Test {
protected:
    void SetUp() override { UseFreshProfile(); }
    void TearDown() override {
        uitest::ResetWorld();
        MatchController::SetInitParameters(nullptr);
    }

    // Installs a table with the given number of default presets; the count is what matters for the
    // random pick of the opponent's balls.
    static void UseBallPresets(int count) {
        auto presets = std::make_unique<SinglePlayerBocceConfig>();
        presets->bocce.resize(static_cast<size_t>(count));
        SinglePlayerBocceConfig::SetInstanceForTests(std::move(presets));
    }

    testsupport::TempDataDir dataDir;
};

TEST_F(MatchParametersTest, DefaultsFollowTheProfile) {
    UseBallPresets(0);
    QZPlayerSettings::instance().Model().flag = 12;
    // "Anonymous" is the name of a profile without one, and a match shows it as "You". The whole
    // name is compared, so "Anonymous2" further down stays as it is.
    ASSERT_EQ(QZPlayerSettings::instance().Name(), "Anonymous");  // a fresh profile has no name
    auto p = MatchParameters::CreateDefault();
    EXPECT_EQ(p->player1Name, "You");
    EXPECT_EQ(p->player1Flag, 12);
    EXPECT_EQ(p->player2Name, "AI");
    EXPECT_EQ(p->numPointsToWin, 10);
    EXPECT_EQ(p->difficulty, 2);
    EXPECT_EQ(p->gameMode, MatchController::GameMode::GameModePassToPlay);
    EXPECT_EQ(p->SinglePlayerOpponentBocce, 0);

    QZPlayerSettings::instance().Model().name = "Anonymous2";
    EXPECT_EQ(MatchParameters::CreateDefault()->player1Name, "Anonymous2");

    // Three presets give 0 or 1, never the last index 2. Two hundred draws make it practically
    // certain that both values turn up.
    UseBallPresets(3);
    bool sawZero = false, sawOne = false;
    for (int i = 0; i < 200; ++i) {
        int v = MatchParameters::CreateDefault()->SinglePlayerOpponentBocce;
        EXPECT_TRUE(v == 0 || v == 1) << v;
        sawZero |= v == 0;
        sawOne |= v == 1;
    }
    EXPECT_TRUE(sawZero && sawOne);

    // SetUp cleared the stored record, so this read makes one; a second read has to return the
    // same object, or changes to it would be lost.
    auto first = MatchController::InitParameters();
    ASSERT_TRUE(first);
    EXPECT_EQ(MatchController::InitParameters(), first);  // stored on the first read
}

TEST_F(MatchParametersTest, ALeagueMatchWithoutALeagueIsPlayedAsYou) {
    QZPlayerSettings::instance().Model().name = "Ann";
    QZPlayerSettings::instance().Model().flag = 3;
    LeagueMemberDAO opponent;
    opponent.name = "Rival";
    auto p = MatchParameters::CreateDefault();
    // Without a league there is no entry for the player, and SetLeague replaces the "Ann" and flag
    // 3 that the defaults took from the profile with "You" and 0.
    p->SetLeague(opponent);
    EXPECT_EQ(p->player1Name, "You");
    EXPECT_EQ(p->player1Flag, 0);
    EXPECT_EQ(p->player2Name, "Rival");
}

TEST_F(MatchParametersTest, MultiplayerToAnUnknownRoomKeepsTheDefaultRules) {
    struct Case {
        const char* name;
        bool table;
    };
    // Both ways of not finding a room must end alike: a table that holds another type, and no
    // table at all.
    for (const Case& c : {Case{"a table without the room", true}, Case{"no room table", false}}) {
        SCOPED_TRACE(c.name);
        auto rooms = std::make_unique<MultiplayerRooms>();
        MultiplayerRooms::RoomInfo pro;
        pro.room = MultiplayerRoomType::Pro;
        pro.scoreToWin = 7;
        rooms->rooms = {pro};
        MultiplayerRooms::SetInstanceForTests(c.table ? std::move(rooms) : nullptr);
        MatchParameters::MultiplayerParams mp;
        // Type 5 doesn't match the Pro room; if it did, the points would be 7 instead of the
        // default 10.
        mp.roomType = 5;
        mp.bocceInfo = {{1, 2}};
        auto p = MatchParameters::CreateDefault();
        p->SetMultiplayer(mp);
        EXPECT_EQ(p->numPointsToWin, 10);
        EXPECT_EQ(p->EloRatingK, 0);
        // The caller's parameters are stored even when no room is found; just the room's rules are
        // left out.
        EXPECT_EQ(p->multiplayerParams.bocceInfo, mp.bocceInfo);
    }

    auto cup = MatchParameters::CreateDefault();
    // The result has to be checked by the caller: after a refusal the record still describes the
    // default pass-to-play match against "AI".
    EXPECT_FALSE(cup->SetTournament(nullptr));  // no tournament: refused, the record as it was
    EXPECT_EQ(cup->player2Name, "AI");
    EXPECT_EQ(cup->difficulty, 2);
    EXPECT_EQ(cup->gameMode, MatchController::GameMode::GameModePassToPlay);
    EXPECT_EQ(cup->tournament, nullptr);
}

}  // namespace
