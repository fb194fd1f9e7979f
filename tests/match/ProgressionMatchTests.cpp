// League and career matches played through the real match controller, the computer against throws made
// by touch, from their start to the menu: what each books.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Label.h"
#include "match/CareerWinDialog.h"
#include "match/MatchUI.h"
#include "profile/LeagueController.h"
#include "profile/PlayerCareer.h"
#include "profile/PlayerCareerStages.h"
#include "profile/QZPlayerSettings.h"
#include "tests/match/MatchEndFixture.h"
#include "ui/ScreenNavigation.h"

using namespace engine;
using namespace matchtest;

namespace {

class ProgressionMatchTest : public MatchEndTest {
protected:
    static int Stars(const PlayerCareerStages::StageDefinition& stage) { return stage.stageScore().stars; }
};

const LeagueMemberDAO* MemberNamed(const LeagueController& league, const std::optional<std::string>& name) {
    if (!league.model.participants) return nullptr;
    for (const LeagueMemberDAO& member : *league.model.participants)
        if (member.name == name) return &member;
    return nullptr;
}

// The round's opponent is chosen in the menu and the match loads through the scene switcher; the score
// played replaces the opponent's provisional win in the saved league table.
TEST_F(ProgressionMatchTest, ALeagueMatchBooksItsScoreInTheLeagueTable) {
    LeagueController& league = LeagueController::instance();
    league.CreateLeagueWithFlag(9, "Tester");
    Random::Seed(5);
    const LeagueMemberDAO opponent = *league.NextOpponent();
    league.AdvanceToNextRound();
    SceneManager::LoadScene("NewMenuScene");
    ASSERT_TRUE(ScreenNavigation::instance);
    ScreenNavigation::instance->LoadLeagueMatch(opponent);
    ASSERT_TRUE(StepUntil([&] { return InMatchScene(); }, 3));
    auto settings = MatchController::InitParameters();
    EXPECT_EQ(settings->gameMode, GameMode::GameModeLeague);
    EXPECT_EQ(settings->player2Name, opponent.name);
    EXPECT_EQ(settings->player1Name, "Tester");
    settings->numPointsToWin = 3;  // a short match; the controller has not started yet

    ASSERT_TRUE(PlayByTouch(AimShort(), 300, true)) << "the match did not end";
    const int mine = controller()->playerScores[0];
    const int theirs = controller()->playerScores[1];
    ASSERT_TRUE(PlayByTouch(AimShort(), 5)) << "the menu did not come back";

    league.ReloadModel();
    const LeagueMemberDAO* human = MemberNamed(league, "Tester");
    const LeagueMemberDAO* rival = MemberNamed(league, opponent.name);
    ASSERT_TRUE(human && rival);
    EXPECT_EQ(human->points, mine);
    EXPECT_EQ(rival->points, theirs);
    EXPECT_EQ(human->wins, mine >= theirs ? 1 : 0);
    EXPECT_EQ(rival->wins, mine >= theirs ? 0 : 1);
    QZPlayerSettings::instance().ReloadModel();
    EXPECT_EQ(Profile().leagueGamesPlayed, 1);
}

// A career stage's match: the stage books the stars and the coins of the win, opens the next stage and
// shows its dialog, whose continue button returns to the menu; the match itself counts and pays nothing.
TEST_F(ProgressionMatchTest, ACareerMatchBooksItsStars) {
    auto asset = std::make_unique<PlayerCareerStages>();
    for (const char* id : {"s1", "s2"}) {
        PlayerCareerStages::StageDefinition stage;
        stage.stageId = id;
        stage.name = std::string("Stage ") + id;
        stage.gameParams.opponentName = "Luigi";
        stage.gameParams.opponentSkill = "Beginner";
        stage.gameParams.pointsToWinGame = 3;
        asset->stages.push_back(stage);
    }
    PlayerCareerStages::SetInstanceForTests(std::move(asset));
    PlayerCareerStages::StageDefinition& stage = PlayerCareerStages::instance()->stages[0];
    ASSERT_EQ(Stars(stage), 0);

    Load(stage.GetMatchParameters());
    ASSERT_TRUE(PlayByTouch(AimShort(), 300, true)) << "the match did not end";
    const int difference = controller()->playerScores[0] - controller()->playerScores[1];
    ASSERT_GT(difference, 0) << "the seeded match was to be won";
    const int stars = stage.gameParams.GetStarCount(difference);
    const int coins = stage.gameParams.GetCoinsForStars(stars);
    EXPECT_GT(stars, 0);
    CareerWinDialog* dialog = hud()->careerWinDialog.get();
    ASSERT_TRUE(dialog->gameObject()->activeInHierarchy());
    EXPECT_FALSE(hud()->pauseButton->activeSelf());
    EXPECT_FALSE(ResultShown());
    EXPECT_EQ(dialog->titleLabel->text(), "Stage s1");
    EXPECT_EQ(dialog->coinsLabel->text(), "+" + std::to_string(coins));
    EXPECT_EQ(dialog->starsLabel->text(), "+" + std::to_string(stars));

    ASSERT_TRUE(PlayByTouch(AimShort(), 10)) << "the menu did not come back";
    EXPECT_EQ(SceneManager::ActiveSceneName(), "NewMenuScene");
    PlayerCareer::instance().ReloadModels();
    EXPECT_EQ(Stars(stage), stars);
    EXPECT_EQ(PlayerCareer::instance().maxStageReached(), 1);
    QZPlayerSettings::instance().ReloadModel();
    EXPECT_EQ(Profile().coins, coins);
    EXPECT_EQ(Profile().arcadeGamesPlayed, 0);
    EXPECT_FALSE(Profile().shownTutorial);
}

}  // namespace
