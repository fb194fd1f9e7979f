// The career's bookings: stars, coins, the stage reached, series of sub-matches, waiting times and the
// match settings of a stage, with the dialog each result opens.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "match/MatchController.h"
#include "tests/profile/CareerFixture.h"

namespace {

using Params = MatchController::MatchParameters;
using std::chrono::minutes;
using std::chrono::seconds;

class CareerModelTest : public CareerFixture {};

// One row gives the state before a match, its point difference d and what is expected afterwards.
// The first group of results is what gets booked, the last three are what the dialog receives.
// They can differ: in "replay below the best" 3 stars stay booked while the dialog shows the 2
// just won.
struct Booking {
    const char* name;
    bool optional;
    int starsBefore;
    int d;
    // After the match.
    int stars;
    int coins;
    // Rows start at 1 and the main stage played has index 1, so a first pass gives 2.
    int maxStageReached;
    int activeStars, dialogCoins, newStars;
};

// With the default thresholds a win by 1 earns 2 stars and 15 coins, a win by 2 or more 3 stars
// and 20 coins. Coins are paid for the first win only. A replay that lifts 1 star to 3 therefore
// reports 2 new stars and no coins.
const Booking kBookings[] = {
    {"first win by 3", false, 0, 3, 3, 20, 2, 3, 20, 3},
    {"first win by exactly 2", false, 0, 2, 3, 20, 2, 3, 20, 3},
    {"first win by exactly 1", false, 0, 1, 2, 15, 2, 2, 15, 2},
    {"replay raises the stars only", false, 1, 5, 3, 0, 1, 3, 0, 2},
    {"replay below the best", false, 3, 1, 3, 0, 1, 2, 0, 0},
    {"loss", false, 0, -2, 0, 0, 1, 0, 0, 0},
    {"draw is a loss", false, 0, 0, 0, 0, 1, 0, 0, 0},
    {"optional first win pays but leaves the stage reached", true, 0, 3, 3, 20, 1, 3, 20, 3},
};

TEST_F(CareerModelTest, StarsAndCoinsOfAMatch) {
    for (const Booking& b : kBookings) {
        SCOPED_TRACE(b.name);
        QZPlayerSettings::instance().SetName("ann");
        QZPlayerSettings::instance().Model().coins = 0;
        // Rows share one profile, so scores, progress and coins are cleared first; otherwise a
        // stage passed in one row would count as a replay in the next.
        Career().scoreDAO = {};
        Career().progressDAO = {};
        PlayerCareerStages& asset =
            UseStages({Stage("a"), Stage("b"), Stage("c")}, {Optional("side", ListType::NormalStages, 0)});
        Career().scoreDAO.maxStageReached = 1;
        SetStars(asset.stages[0], 2);
        // The reference must point into the installed asset, since that is the stage whose score
        // and position the career books.
        StageDefinition& stage = b.optional ? asset.optionalStages[0] : asset.stages[1];
        SetStars(stage, b.starsBefore);
        // The collector keeps adding to the list, and the check below expects exactly one result
        // per row.
        results.clear();

        stage.MatchComplete(match, b.d);
        EXPECT_EQ(Stars(stage), b.stars);
        EXPECT_EQ(Coins(), b.coins);
        EXPECT_EQ(Career().maxStageReached(), b.maxStageReached);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].title, stage.name);
        EXPECT_EQ(results[0].activeStars, b.activeStars);
        EXPECT_EQ(results[0].coins, b.dialogCoins);
        EXPECT_EQ(results[0].newStars, b.newStars);
        // The stored name "ann" is shown as "Ann". A draw takes the losing branch, where either of
        // two texts may come up.
        if (b.d > 0)
            EXPECT_EQ(results[0].subtitle, "Ann Wins against Luigi!");
        else
            EXPECT_TRUE(results[0].subtitle == "Better luck next time!" ||
                        results[0].subtitle == "Good game.");
    }
}

TEST_F(CareerModelTest, ABookingIsSavedToBothFiles) {
    PlayerCareerStages& asset = UseStages({Stage("a"), Stage("b")});
    asset.stages[0].MatchComplete(match, 3);
    engine::Engine::Reset();  // a new run of the game over the same files
    // Only the profile part of the set-up is repeated. CareerFixture::SetUp would note the
    // currently installed display as the one to restore, and that could be the collector itself.
    ProfileFixture::SetUp();
    EXPECT_EQ(Career().maxStageReached(), 1);
    EXPECT_EQ(Career().GetStageScore("a").stars, 3);
    EXPECT_EQ(Coins(), 20);
}

// Career coins go straight into the profile: past the wallet's cap, and up to the 32-bit maximum.
TEST_F(CareerModelTest, CoinsPassTheWalletCapAndSaturate) {
    PlayerCareerStages& asset = UseStages({Stage("a"), Stage("b")});
    QZPlayerSettings::instance().Model().coins = ConfigBase::instance().coinsCap;
    asset.stages[0].MatchComplete(match, 3);
    EXPECT_EQ(Coins(), ConfigBase::instance().coinsCap + 20);
    // The 20 coins of a first win would pass the maximum by 15, so the sum has to stop there
    // instead of wrapping to a negative number.
    QZPlayerSettings::instance().Model().coins = std::numeric_limits<int32_t>::max() - 5;
    // The second stage is played because a replay of the first would pay nothing.
    asset.stages[1].MatchComplete(match, 3);
    EXPECT_EQ(Coins(), std::numeric_limits<int32_t>::max());
}

TEST_F(CareerModelTest, FirstPassStartsTheWaitOfTheNextStage) {
    StageDefinition waiting = Stage("b");
    waiting.startsWithTimeout = true;
    waiting.gameParams.timeoutMinutes = 2;
    waiting.coachSays = "Soon";
    PlayerCareerStages& asset = UseStages({Stage("a"), waiting, Stage("c")});
    // This refers to the asset's copy; the local variable waiting takes no part in the bookings.
    const StageDefinition& next = asset.stages[1];
    EXPECT_TRUE(next.canShowCoach());
    EXPECT_LT(next.gameParams.GetTimeTillNextMatch(next).count(), 0);  // never started: no wait

    // Passing the first stage stamps the next one as if it had been started, which begins its wait
    // and also silences its coach.
    asset.stages[0].MatchComplete(match, 1);
    EXPECT_FALSE(next.canShowCoach());
    EXPECT_EQ(next.gameParams.GetTimeTillNextMatch(next), minutes(2));
    // The clock moves by what is added here, so 120 seconds less 30 leaves exactly 90.
    engine::Clock::Advance(seconds(30));
    EXPECT_EQ(next.gameParams.GetTimeTillNextMatch(next), seconds(90));
    // A replay stamps nothing; a stage with stars never waits.
    asset.stages[0].MatchComplete(match, 3);
    EXPECT_EQ(next.gameParams.GetTimeTillNextMatch(next), seconds(90));
    SetStars(next, 1);
    EXPECT_EQ(next.gameParams.GetTimeTillNextMatch(next).count(), -1);
}

TEST_F(CareerModelTest, PassingTheLastMainStageReachesTheCountAndCurrentStageClamps) {
    PlayerCareerStages& asset = UseStages({Stage("a"), Stage("b")});
    asset.stages[0].MatchComplete(match, 1);
    asset.stages[1].MatchComplete(match, 1);
    // The value 2 is one past the last index. CurrentStage falls back to the last stage, yet that
    // stage no longer counts as current.
    EXPECT_EQ(Career().maxStageReached(), 2);
    EXPECT_EQ(asset.CurrentStage(), &asset.stages[1]);
    EXPECT_FALSE(asset.stages[1].isCurrent());
}

// Three sub-matches won with 3, 2 and 3 stars: the stage is booked with D = 8 against its own thresholds.
// Each sub-match pays its coins the first time it is won; the stage pays once.
TEST_F(CareerModelTest, SeriesBooksTheStageFromItsSubMatches) {
    StageDefinition series = Series("cup", 3);
    // The stage compares its thresholds with the sum of the sub-matches' stars, not with points: 3
    // + 2 + 3 = 8 reaches two stars and misses three. The sub-matches keep the default thresholds.
    series.gameParams.pointDifferenceTwoStars = 8;
    series.gameParams.pointDifferenceTreeStars = 9;
    // An amount unlike the 15 or 20 of a sub-match makes the stage's own payment visible in the
    // totals.
    series.gameParams.coins2Star = 100;
    PlayerCareerStages& asset = UseStages({series, Stage("next")});
    StageDefinition& stage = asset.stages[0];
    QZPlayerSettings::instance().SetName("ann");

    const int differences[] = {4, 1, 2};  // 3, 2 and 3 stars with the default thresholds
    for (int d : differences) {
        stage.StartMatch(match);
        stage.MatchComplete(match, d);
    }
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].title, "Round 1");
    // Stars of the stage are booked at the end of the series, so an earlier sub-match reports none
    // as new.
    EXPECT_EQ(results[0].newStars, 0);
    EXPECT_EQ(results[1].activeStars, 2);
    EXPECT_EQ(results[1].coins, 15);
    EXPECT_EQ(results[2].title, "Round 3");
    EXPECT_EQ(results[2].subtitle, "Ann Wins Stage cup!");
    EXPECT_EQ(results[2].activeStars, 2);  // D = 8: two stars on the stage's thresholds
    EXPECT_EQ(results[2].newStars, 2);
    // The last dialog adds the final sub-match's 20 coins to the stage's 100.
    EXPECT_EQ(results[2].coins, 20 + 100);
    EXPECT_EQ(Coins(), 20 + 15 + 20 + 100);
    EXPECT_EQ(Career().maxStageReached(), 1);
    EXPECT_EQ(stage.stageProgress().stage.maxWonGames, 3);

    // A new run through the won series pays nothing.
    stage.stageProgress().Reset();
    for (int d : differences) {
        stage.StartMatch(match);
        stage.MatchComplete(match, d);
    }
    EXPECT_EQ(Coins(), 20 + 15 + 20 + 100);
}

TEST_F(CareerModelTest, LostSubMatchLeavesTheSeriesLost) {
    PlayerCareerStages& asset = UseStages({Series("cup", 3)});
    StageDefinition& stage = asset.stages[0];
    stage.StartMatch(match);
    stage.MatchComplete(match, 2);
    stage.StartMatch(match);
    // The first sub-match was won, so the loss falls in the second and the text must name Round 2.
    stage.MatchComplete(match, -1);
    EXPECT_TRUE(stage.stageProgress().isLost());
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[1].subtitle == "Stopped in the Round 2" ||
                results[1].subtitle == "Loses in the Round 2");
}

// Counters from a file can point past the series: the last sub-match is used instead of reading outside it.
TEST_F(CareerModelTest, SeriesIndexBeyondTheSubStagesIsClamped) {
    StageDefinition series = Series("cup", 3);
    // Different point targets on the first and last sub-match reveal which one was picked.
    series.subStages[2].gameParams.pointsToWinGame = 5;
    series.subStages[0].gameParams.pointsToWinGame = 3;
    PlayerCareerStages& asset = UseStages({series});
    StageDefinition& stage = asset.stages[0];
    CareerProgressDAO::Stage& run = stage.stageProgress().stage;
    // An index of 9 ends up at the last sub-match, and -4 below at the first.
    run.playedGames = 9;
    EXPECT_EQ(stage.GetMatchParameters()->numPointsToWin, 5);
    run.playedGames = -4;
    EXPECT_EQ(stage.GetMatchParameters()->numPointsToWin, 3);

    // Completing a match must survive bad counters too: a win with both at 7 is reported as Round
    // 3 and still books the stage.
    run.playedGames = run.wonGames = 7;
    stage.MatchComplete(match, 1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].title, "Round 3");
    EXPECT_EQ(Stars(stage), 3);
    run.wonGames = 12;
    stage.MatchComplete(match, -1);
    EXPECT_TRUE(results.back().subtitle.ends_with("Round 3"));
}

TEST_F(CareerModelTest, StageStartsAnArcadeMatchWithItselfAsDelegate) {
    QZPlayerSettings::instance().SetName("Ann");
    QZPlayerSettings::instance().PickFlag(7);
    StageDefinition s = Stage("a", "Viktor");
    s.arena = 2;
    s.gameParams.opponentFlag = 6;
    s.gameParams.pointsToWinGame = 7;
    PlayerCareerStages& asset = UseStages({s});
    // The delegate is compared by address below, so the stage has to be the one inside the asset.
    StageDefinition& stage = asset.stages[0];

    std::shared_ptr<Params> p = stage.GetMatchParameters();
    EXPECT_EQ(p->gameMode, MatchController::GameMode::GameModeArcade);
    EXPECT_EQ(p->player1Name, "Ann");
    EXPECT_EQ(p->player1Flag, 7);
    EXPECT_EQ(p->player2Name, "Viktor");
    EXPECT_EQ(p->player2Flag, 6);
    EXPECT_EQ(p->numPointsToWin, 7);
    EXPECT_EQ(p->arenaType, ArenaType::ParkArena);
    EXPECT_EQ(p->eventsDelegate, &stage);

    // The match reports through its settings; a start stamps the stage and saves.
    p->OnStartMatch(match);
    EXPECT_EQ(stage.stageProgress().stage.lastPlayedTime, engine::Clock::UtcNowTicks());
    // Starting stamps the time but doesn't count as a played game.
    EXPECT_EQ(stage.stageProgress().stage.playedGames, 0);
    EXPECT_TRUE(dataDir.ReadFile(PlayerCareer::progressFilename).size() > 0);
    // Completion through the settings books like a direct MatchComplete: a win by 2 gives 3 stars.
    p->OnMatchComplete(match, 2);
    EXPECT_EQ(Stars(stage), 3);
}

TEST_F(CareerModelTest, StarCountsAndCoinsForStars) {
    StageDefinition::GameParameters g;
    g.pointDifferenceOneStars = 1;
    g.pointDifferenceTwoStars = 3;
    g.pointDifferenceTreeStars = 5;
    struct Row {
        int d, stars, withZero;
        float progress;
    };
    // GetStarCount doesn't drop below 1 even for a loss, while the variant with zero gives 0 below
    // the first threshold. Progress runs evenly between thresholds: 2 lies halfway from 1 to 3 and
    // gives 1.5, 4 lies halfway from 3 to 5 and gives 2.5, and 9 stays at 3.
    for (const Row& r : {Row{-1, 1, 0, 0}, Row{0, 1, 0, 0}, Row{1, 1, 1, 1}, Row{2, 1, 1, 1.5f},
                         Row{3, 2, 2, 2}, Row{4, 2, 2, 2.5f}, Row{5, 3, 3, 3}, Row{9, 3, 3, 3}}) {
        SCOPED_TRACE(r.d);
        EXPECT_EQ(g.GetStarCount(r.d), r.stars);
        EXPECT_EQ(g.GetStarCountWithZero(r.d), r.withZero);
        EXPECT_FLOAT_EQ(g.GetStarCountProgress(r.d), r.progress);
    }
    EXPECT_EQ(g.GetCoinsForStars(0), 0);
    EXPECT_EQ(g.GetCoinsForStars(1), 10);
    EXPECT_EQ(g.GetCoinsForStars(2), 15);
    // A count above three pays the same as three stars.
    EXPECT_EQ(g.GetCoinsForStars(4), 20);
}

}  // namespace
