#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "match/MatchParameters.h"
#include "match/services/MatchSettingsSources.h"
#include "savedata/records/LeagueMemberDAO.h"
#include "tests/ui/NavigationTestSupport.h"
#include "ui/BackgroundContainer.h"
#include "ui/ScreenNavigation.h"

using namespace engine;
using MatchParameters = MatchController::MatchParameters;

namespace {

class ScreenNavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::ResetWorld();
        MatchSettingsSources::Reset();
        MatchController::SetInitParameters(nullptr);
        loads.clear();
        SceneManager::Register("NewMenuScene", [this] { loads.push_back("NewMenuScene"); });
        SceneManager::Register("MatchScene", [this] { loads.push_back("MatchScene"); });
        scene.Build();
        auto* o = SceneObject::Create("ScreenNavigation", scene.root);
        navigation = o->AddComponent<ScreenNavigation>();
        for (int i = 0; i < 3; ++i) Engine::Step(0.05f);  // the start-up fade is over
    }
    void TearDown() override {
        uitest::ResetWorld();
        MatchSettingsSources::Reset();
        MatchController::SetInitParameters(nullptr);
    }

    void StepUntilLoaded() {
        for (int i = 0; i < 10 && loads.empty(); ++i) Engine::Step(0.05f);
    }

    uitest::NavigationScene scene;
    ScreenNavigation* navigation = nullptr;
    std::vector<std::string> loads;
};

TEST_F(ScreenNavigationTest, LoadCoversTheScreenFirst) {
    EXPECT_EQ(ScreenNavigation::instance.get(), navigation);
    int done = 0;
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
    navigation->LoadMatch(p);
    p->numPointsToWin = 5;
    p->player2Name = "Changed";
    StepUntilLoaded();
    EXPECT_EQ(loads, (std::vector<std::string>{"MatchScene"}));
    EXPECT_EQ(MatchController::InitParameters(), p);
    EXPECT_EQ(MatchController::InitParameters()->numPointsToWin, 5);
    EXPECT_FALSE(ScreenNavigation::instance);  // the old scene is gone
}

TEST_F(ScreenNavigationTest, LoadMultiplayerMatchCopiesItsRecordAtTheCall) {
    MatchSettingsSources::roomRules = [](int roomType) -> std::optional<MatchSettingsSources::RoomRules> {
        if (roomType == 2) return MatchSettingsSources::RoomRules{7, 32};
        return std::nullopt;
    };
    MatchParameters::MultiplayerParams mp;
    mp.opponentName = "Bob";
    mp.opponentFlag = 9;
    mp.activeTag = 1;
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

TEST_F(ScreenNavigationTest, ASecondLoadBeforeTheFadeEndsReplacesTheFirst) {
    navigation->LoadMain();
    Engine::Step(0.05f);
    navigation->LoadMatch(MatchParameters::CreateDefault());
    EXPECT_FLOAT_EQ(scene.cover->alpha(), 0);  // the fade starts again
    for (int i = 0; i < 10; ++i) Engine::Step(0.05f);
    EXPECT_EQ(loads, (std::vector<std::string>{"MatchScene"}));
}

TEST_F(ScreenNavigationTest, LeagueAndTournamentMatchesTakeTheirOpponentWhenTheCoverIsUp) {
    MatchSettingsSources::profileName = [] { return std::optional<std::string>("Ann"); };
    MatchSettingsSources::profileFlag = [] { return 3; };
    MatchSettingsSources::leagueHumanPlayer = [] {
        LeagueMemberDAO human;
        human.name = "Ann";
        human.flag = 4;
        human.isHuman = true;
        return human;
    };
    // Tournaments belong to the progression code; here a stand-in address and a test-owned bracket.
    LeagueMemberDAO next;
    alignas(8) char tournamentStorage[8] = {};
    auto* tournament = reinterpret_cast<Tournament*>(tournamentStorage);
    MatchSettingsSources::tournamentNextOpponent = [&](Tournament& t) -> std::optional<LeagueMemberDAO> {
        if (&t != tournament) return std::nullopt;
        return next;
    };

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
    scene = {};
    scene.Build();
    navigation = SceneObject::Create("ScreenNavigation", scene.root)->AddComponent<ScreenNavigation>();
    next.name = "First";
    navigation->LoadTournamentMatch(tournament);
    next.name = "Second";
    next.difficulty = 0;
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
    MatchSettingsSources::tournamentNextOpponent = [](Tournament&) -> std::optional<LeagueMemberDAO> {
        return std::nullopt;
    };
    alignas(8) char tournamentStorage[8] = {};
    engine::Log::Capture log;
    navigation->LoadTournamentMatch(reinterpret_cast<Tournament*>(tournamentStorage));
    for (int i = 0; i < 10; ++i) Engine::Step(0.05f);
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(log.ContainsSubstring("without a next opponent"));
    EXPECT_FLOAT_EQ(scene.cover->alpha(), 0);  // the menu is usable again
    EXPECT_FALSE(scene.loading->gameObject()->activeSelf());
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
    scene.nav->objects.push_back(entry);
    EXPECT_EQ(BackgroundContainer::instance(), background);
    BackgroundContainer::Hide();
    EXPECT_FALSE(o->activeSelf());
    BackgroundContainer::Show();
    EXPECT_TRUE(o->activeSelf());
}

// ---- the settings record ------------------------------------------------------------------------------

TEST(MatchParametersTest, DefaultsFollowTheProfile) {
    MatchSettingsSources::Reset();
    MatchController::SetInitParameters(nullptr);
    MatchSettingsSources::profileName = [] { return std::optional<std::string>("Anonymous"); };
    MatchSettingsSources::profileFlag = [] { return 12; };
    auto p = MatchParameters::CreateDefault();
    EXPECT_EQ(p->player1Name, "You");
    EXPECT_EQ(p->player1Flag, 12);
    EXPECT_EQ(p->player2Name, "AI");
    EXPECT_EQ(p->numPointsToWin, 10);
    EXPECT_EQ(p->difficulty, 2);
    EXPECT_EQ(p->gameMode, MatchController::GameMode::GameModePassToPlay);
    EXPECT_EQ(p->SinglePlayerOpponentBocce, 0);

    MatchSettingsSources::profileName = [] { return std::optional<std::string>("Anonymous2"); };
    EXPECT_EQ(MatchParameters::CreateDefault()->player1Name, "Anonymous2");

    MatchSettingsSources::opponentBallPresets = [] { return 3; };
    bool sawZero = false, sawOne = false;
    for (int i = 0; i < 200; ++i) {
        int v = MatchParameters::CreateDefault()->SinglePlayerOpponentBocce;
        EXPECT_TRUE(v == 0 || v == 1) << v;
        sawZero |= v == 0;
        sawOne |= v == 1;
    }
    EXPECT_TRUE(sawZero && sawOne);

    auto first = MatchController::InitParameters();
    ASSERT_TRUE(first);
    EXPECT_EQ(MatchController::InitParameters(), first);  // stored on the first read
    MatchSettingsSources::Reset();
    MatchController::SetInitParameters(nullptr);
}

TEST(MatchParametersTest, MultiplayerToAnUnknownRoomKeepsTheDefaultRules) {
    MatchSettingsSources::Reset();
    MatchParameters::MultiplayerParams mp;
    mp.roomType = 5;
    mp.bocceInfo = {{1, 2}};
    auto p = MatchParameters::CreateDefault();
    p->SetMultiplayer(mp);
    EXPECT_EQ(p->numPointsToWin, 10);
    EXPECT_EQ(p->EloRatingK, 0);
    EXPECT_EQ(p->multiplayerParams.bocceInfo, mp.bocceInfo);

    auto cup = MatchParameters::CreateDefault();
    EXPECT_FALSE(cup->SetTournament(nullptr));  // no tournament: refused, the record as it was
    EXPECT_EQ(cup->player2Name, "AI");
    EXPECT_EQ(cup->difficulty, 2);
    EXPECT_EQ(cup->gameMode, MatchController::GameMode::GameModePassToPlay);
    EXPECT_EQ(cup->tournament, nullptr);
}

}  // namespace
