/*
 * Lays balls at chosen distances around a target ball and checks what the player set derives from
 * them: who leads, how many balls score, which balls bound the circle and whether a player has
 * thrown everything. Each test lays out a court, takes a player set from the mechanics UI and
 * passes the UI's ball list to the range measure. The last test hands that measure to the area
 * marker, which draws or hides the circle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "match/AreaMarkerController.h"
#include "match/BocceBall.h"
#include "match/GameMechanicsUI.h"
#include "match/PlayerSet.h"
#include "tests/match/ActionQueueTestSupport.h"

using engine::Vector3;

namespace {

namespace V2 = aqtest::V2;

struct Placed {
    int player;
    float distance;  // from the target ball at the court's origin, each ball in its own direction
    bool destroyed = false;
};

// With active false, leader and scoring are still compared, and both are expected to be 0.
struct MeasureCase {
    const char* name;
    std::vector<Placed> balls;  // list index = position here + 1 (index 0 is the target ball)
    bool active;
    int leader;
    int scoring;
    int furthest, closest, endOfScoring;  // list indices, -1 for none
};

class PlayerSetTest : public aqtest::CourtTest {
protected:
    // Replaces the whole court. The target is placed first so that it takes list index 0, and the
    // other balls follow in order from index 1.
    void Lay(const std::vector<Placed>& balls, bool targetInPlay = true) {
        ui->DestroyAllBalls();
        V2::BocceBall* target = Place(true, {0, 0.5f, 0});
        if (!targetInPlay) target->Callback_BallDrowned();
        for (size_t i = 0; i < balls.size(); ++i) {
            // Steps of 0.7 radians spread the balls around the target. The height matches the
            // target's 0.5, so the distance between the two is just d.
            const float angle = 0.7f * static_cast<float>(i + 1);
            const float d = balls[i].distance;
            V2::BocceBall* ball =
                Place(false, {d * std::cos(angle), 0.5f, d * std::sin(angle)}, balls[i].player);
            // Drowned only after being placed, so the ball keeps its list index and the later
            // balls keep theirs.
            if (balls[i].destroyed) ball->Callback_BallDrowned();
        }
    }
    // An empty reference gives -1, which is how the cases expect a missing ball.
    int IndexOf(const engine::Ref<V2::BocceBall>& ball) const {
        for (size_t i = 0; i < ui->balls.size(); ++i)
            if (ball.get() && ui->balls[i] == ball) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(PlayerSetTest, RangeMeasureCases) {
    const std::vector<MeasureCase> cases = {
        {"the nearer player leads with the balls inside the opponent's nearest",
         {{0, 1.00f}, {1, 1.20f}, {0, 1.10f}, {0, 1.30f}},
         true,
         0,
         2,
         3,
         1,
         2},
        {"an exact tie gives player 1 the lead, scoring its balls up to that distance",
         {{0, 1.0f}, {1, 1.0f}, {1, 1.5f}},
         true,
         1,
         1,
         2,
         2,
         1},
        {"one side only: every ball in play scores and the circle reaches the farthest",
         {{1, 1.0f}, {1, 2.0f, true}, {1, 1.5f}},
         true,
         1,
         2,
         3,
         1,
         3},
        {"a destroyed ball never leads nor bounds the circle",
         {{0, 0.5f, true}, {1, 1.0f}, {0, 2.0f}},
         true,
         1,
         1,
         2,
         2,
         3},
        {"no player ball in play: nobody leads", {{0, 1.0f, true}}, false, 0, 0, -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lay(c.balls);
        V2::PlayerSet set = ui->NewPlayerSet();
        V2::CircleRangeMeasure m = set.GetRangeMeasure(&ui->balls);
        EXPECT_EQ(m.isActive(), c.active);
        EXPECT_EQ(IndexOf(m.targetBall), 0);
        EXPECT_EQ(m.playerToShowTag, c.leader);
        EXPECT_EQ(m.scoringBalls, c.scoring);
        EXPECT_EQ(IndexOf(m.furthestBall), c.furthest);
        EXPECT_EQ(IndexOf(m.closestBall), c.closest);
        EXPECT_EQ(IndexOf(m.endOfScoringBall), c.endOfScoring);
    }
}

TEST_F(PlayerSetTest, DestroyedBallsCountAsThrownButATargetBallOutOfPlayMeansNoneAre) {
    Lay({{0, 1.0f}, {0, 2.0f, true}, {1, 1.5f}});
    V2::PlayerSet set = ui->NewPlayerSet();
    EXPECT_EQ(set.GetPlayer(0).thrownBalls().size(), 2u);
    EXPECT_EQ(set.GetPlayer(0).thrownBallsInGame().size(), 1u);
    // Player 0 reaches two with the destroyed ball included. Player 1 has thrown one, so the check
    // over both players fails for 2 and holds for 1.
    EXPECT_TRUE(set.IsAllBallsThrown(*ga->players[0], 2));
    EXPECT_FALSE(set.IsAllBallsThrown(2));
    EXPECT_TRUE(set.IsAllBallsThrown(1));
    // A ball waiting in hand is not thrown.
    ui->CreateBall(false)->SetPlayer(ga->players[1].get(), false);
    EXPECT_EQ(set.GetPlayer(1).thrownBalls().size(), 1u);

    Lay({{0, 1.0f}, {1, 1.5f}}, false);
    set = ui->NewPlayerSet();
    EXPECT_TRUE(set.GetPlayer(0).thrownBalls().empty());
    EXPECT_FALSE(set.IsAllBallsThrown(1));
    V2::CircleRangeMeasure m = set.GetRangeMeasure(&ui->balls);
    EXPECT_FALSE(m.isActive());
    EXPECT_EQ(m.targetBall.get(), nullptr);

    ui->DestroyAllBalls();
    // The set was made before the list was emptied; measuring an empty list must still give an
    // inactive result.
    EXPECT_FALSE(set.GetRangeMeasure(&ui->balls).isActive());
    EXPECT_EQ(set.GetPlayer(3).playerIndex(), 1);
}

TEST_F(PlayerSetTest, TheMarkerShowsTheMeasureInTheLeadersColour) {
    Lay({{0, 1.0f}, {1, 2.0f}});
    marker->transform().SetPosition({5, 0.5f, 5});  // level with the balls
    V2::CircleRangeMeasure m = ui->NewPlayerSet().GetRangeMeasure(&ui->balls);
    marker->ShowWithMeasure(m, ga.get());
    EXPECT_TRUE(marker->gameObject()->activeSelf());
    EXPECT_NEAR(marker->transform().position().x, 0, 1e-5f);
    // The scale is a diameter: the circle ends at player 1's ball at 2.0, not at the leader's at
    // 1.0, giving 4.
    EXPECT_NEAR(marker->transform().localScale().x, 2 * 2.0f, 1e-4f);
    EXPECT_EQ(marker->GetComponent<engine::Renderer>()->material().GetColor("_TintColor").g, 1);
    // With the only player ball destroyed the measure is inactive, and that hides the marker shown
    // before.
    Lay({{0, 1.0f, true}});
    marker->ShowWithMeasure(ui->NewPlayerSet().GetRangeMeasure(&ui->balls), ga.get());
    EXPECT_FALSE(marker->gameObject()->activeSelf());
}

}  // namespace
