#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "match/BallBase.h"
#include "match/Court.h"
#include "match/HumanPlayer.h"
#include "profile/QZPlayerSettings.h"
#include "tests/match/MatchTestSupport.h"

using namespace engine;
using namespace matchtest;

namespace {

class MatchRulesTest : public MatchSceneTest {};

constexpr float kRestY = Court::floorTop + Court::ballDiameter / 2;
const Vector3 kJackAt{0, Court::floorTop + Court::jackDiameter / 2, -3};

// A ball `distance` from the jack, along x (+ for tag 0, - for tag 1, so no two balls share a spot).
struct Placed {
    int tag;
    float distance;
    bool active = true;
};

// The end of a frame as it lies: who leads, what the frame is worth, what is booked, and who throws the
// next jack. Balls are listed in throw order.
TEST_F(MatchRulesTest, FramesAreScoredByTheBallsNearerThanTheOpponentsNearest) {
    struct Case {
        const char* name;
        std::vector<Placed> balls;
        std::array<int, 2> before;
        int lastActive;
        int points;
        std::array<int, 2> after;
        int nextJack;
    };
    const std::vector<Case> cases{
        {"equal nearest distances: the earlier ball leads and the frame is worth nothing",
         {{1, 1.0f}, {0, 1.0f}, {0, 2}, {1, 2.5f}, {0, 3}, {1, 3.5f}, {0, 4}, {1, 4.5f}},
         {2, 3},
         0,
         0,
         {2, 3},
         1},
        {"every ball out: nothing booked, the last active player throws the next jack",
         {{0, 1, false},
          {1, 1.2f, false},
          {0, 2, false},
          {1, 2.2f, false},
          {0, 3, false},
          {1, 3.2f, false},
          {0, 4, false},
          {1, 4.2f, false}},
         {1, 1},
         1,
         0,
         {1, 1},
         1},
        {"a frame won 3 : 0",
         {{0, 0.5f}, {1, 1.0f}, {0, 0.6f}, {1, 2}, {0, 0.7f}, {1, 3}, {0, 1.5f}, {1, 4}},
         {0, 0},
         1,
         3,
         {3, 0},
         0},
        {"the score is capped at the target; a lost ball does not count",
         {{0, 0.5f}, {1, 1.0f}, {0, 0.6f}, {1, 0.2f, false}, {0, 0.7f}, {1, 3}, {0, 0.8f}, {1, 4}},
         {9, 4},
         1,
         4,
         {10, 4},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchController& match = Load(MakeSettings(GameMode::GameModePassToPlay, 10));
        match.playerScores = c.before;
        MatchController::InitParameters()->activePlayerTag = c.lastActive;
        match.jack = Place(true, kJackAt);
        for (const Placed& b : c.balls) {
            float side = b.tag == 0 ? 1.0f : -1.0f;
            match.thrown.emplace_back(
                Place(false, {side * b.distance, kJackAt.y, kJackAt.z}, b.tag, b.active));
        }
        ASSERT_TRUE(match.CheckIfAllBallsAreThrown());
        EXPECT_EQ(match.CalculatePointsForFrame(), c.points);
        match.UpdateScores();
        EXPECT_EQ(match.playerScores, c.after);
        match.NewFrame();
        EXPECT_EQ(MatchController::InitParameters()->activePlayerTag, c.nextJack);
        EXPECT_TRUE(match.thrown.empty());
        ASSERT_TRUE(match.Player(c.nextJack)->ball);
        EXPECT_TRUE(match.Player(c.nextJack)->ball->isJack()) << "the new jack is in his hand";
    }
}

// A stop reported once the throw has been settled (a late report from a ball that was pushed, or one
// that arrives while the next thrower waits) is stale: the frame is booked once.
TEST_F(MatchRulesTest, AStaleStopReportDoesNotSettleTheThrowTwice) {
    MatchController& match = Load(MakeSettings(GameMode::GameModePassToPlay));
    match.jack = Place(true, kJackAt);
    for (int i = 0; i < 8; ++i)
        match.thrown.emplace_back(
            Place(false, kJackAt + Vector3(i % 2 ? -1.0f - i : 0.5f + 0.1f * i, 0, 0), i % 2));
    match.BallThrown(*match.thrown.back());
    match.BallStoppedNotify();
    Step();
    ASSERT_EQ(match.playerScores, (std::array<int, 2>{4, 0}));
    match.BallStoppedNotify();
    Step(5);
    EXPECT_EQ(match.playerScores, (std::array<int, 2>{4, 0}));
}

// Who throws after each ball: the player not holding the point, until his four balls are gone; without
// a ball on the court, the player who threw last goes on.
TEST_F(MatchRulesTest, ThePlayerWithoutThePointThrowsNext) {
    MatchController& match = Load(MakeSettings(GameMode::GameModePassToPlay));
    MatchController::InitParameters()->activePlayerTag = 0;
    match.jack = Place(true, kJackAt);
    EXPECT_EQ(match.NextPlayerTag(), 0) << "the first ball goes to the jack's thrower";
    match.thrown.emplace_back(Place(false, kJackAt + Vector3(1, 0, 0), 0, false));
    EXPECT_EQ(match.NextPlayerTag(), 0) << "his ball went out: he goes on";
    match.thrown.emplace_back(Place(false, kJackAt + Vector3(1, 0, 0), 0));
    EXPECT_EQ(match.NextPlayerTag(), 1);
    for (int i = 0; i < 4; ++i) match.thrown.emplace_back(Place(false, kJackAt + Vector3(-2, 0, i), 1));
    EXPECT_EQ(match.NextPlayerTag(), 0) << "his opponent has no ball left, so the point holder throws";
}

// The first thrower and the start text: the opponent in the player's first match, drawn at random
// later; and a point target above 10 is played to 10.
TEST_F(MatchRulesTest, TheOpponentStartsTheFirstMatchAndTheTargetIsAtMostTen) {
    struct Case {
        GameMode mode;
        int target;
        const char* text;
        int playedTo;
    };
    for (const Case& c : {Case{GameMode::GameModeArcade, 11, "AI Starts!", 10},
                          Case{GameMode::GameModePassToPlay, 7, "Player2 Starts!", 7}}) {
        SCOPED_TRACE(c.text);
        texts.clear();
        log.Clear();
        Load(MakeSettings(c.mode, c.target));
        Step();
        EXPECT_EQ(MatchController::InitParameters()->activePlayerTag, 1);
        EXPECT_EQ(texts, std::vector<std::string>{c.text});
        EXPECT_EQ(MatchController::InitParameters()->numPointsToWin, c.playedTo);
        EXPECT_EQ(log.Contains("Max numPointsToWin = 10! Setting value to this."), c.target > 10);
    }

    QZPlayerSettings::instance().Model().shownTutorial = true;
    std::set<std::string> seen;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Random::Seed(seed);
        texts.clear();
        Load(MakeSettings(GameMode::GameModePassToPlay));
        Step();
        int first = MatchController::InitParameters()->activePlayerTag;
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0], first == 1 ? "Player2 Starts!" : "Player1 Start!");
        seen.insert(texts[0]);
    }
    EXPECT_EQ(seen.size(), 2u) << "both players start some matches";
}

// The jack leaving the court on its own throw goes to the other player; knocked out later, it puts back
// every ball that moved and costs the thrower his ball.
TEST_F(MatchRulesTest, AJackOutOfBoundsIsRethrownOrTheCourtIsPutBack) {
    MatchController& match = Load(MakeSettings(GameMode::GameModePassToPlay));
    ASSERT_TRUE(StepUntil([&] { return human(1)->inThrow; }, 5));
    BallBase* jack = human(1)->ball.get();
    human(1)->inThrow = false;
    jack->ThrowBallToPosition({0, 0, Court::endZ - 6});
    ASSERT_TRUE(StepUntil([&] { return human(0)->inThrow; }, 10));
    EXPECT_TRUE(log.Contains("Rethrow jack - active player: 0"));
    EXPECT_EQ(human(0)->ball.get(), jack) << "the same jack, back in hand";
    EXPECT_TRUE(jack->gameObject()->activeSelf());
    EXPECT_TRUE(jack->myBody->isKinematic());
    EXPECT_FALSE(jack->HasDrowned());

    ASSERT_TRUE(ThrowByTouch(0, {0, 0, -3}));
    ASSERT_TRUE(StepUntil([&] { return human(0)->inThrow; }, 10))
        << "the jack's thrower throws the first ball";
    ASSERT_TRUE(ThrowByTouch(0, match.GetJackPosition() + Vector3(0, 0, 0.5f)));
    ASSERT_TRUE(StepUntil([&] { return human(1)->inThrow; }, 10));
    const Vector3 jackAt = match.GetJackPosition();
    BallBase* first = match.thrown.front().get();
    const Vector3 firstAt = first->getBallPosition();

    // A hard ball straight down the middle knocks both off the far end.
    BallBase* hard = human(1)->ball.get();
    human(1)->inThrow = false;
    hard->ThrowBallToPosition({0, 0, Court::endZ - 30});
    float jackMoved = 0, firstMoved = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            jackMoved = std::max(jackMoved, (match.GetJackPosition() - jackAt).Magnitude());
            firstMoved = std::max(firstMoved, (first->getBallPosition() - firstAt).Magnitude());
            return human(0)->inThrow || human(1)->inThrow;
        },
        15));
    EXPECT_GT(jackMoved, 1) << "the jack was knocked away";
    EXPECT_GT(firstMoved, 1) << "and so was the first ball";
    EXPECT_LT((match.GetJackPosition() - jackAt).Magnitude(), 1e-3f);
    EXPECT_TRUE(match.jack->gameObject()->activeSelf());
    EXPECT_LT((first->getBallPosition() - firstAt).Magnitude(), 1e-3f);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FALSE(hard->gameObject()->activeSelf());
    EXPECT_TRUE(hard->HasDrowned());
    EXPECT_EQ(match.ThrownBallsOfPlayer(1), 1) << "the lost ball counts as thrown";
    EXPECT_TRUE(human(1)->inThrow) << "player 0 holds the point, so player 1 throws again";
}

}  // namespace
