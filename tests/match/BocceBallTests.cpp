/*
 * Checks a ball's frozen and stopped states, its friction, its launch parameters, its throws and
 * its saved state on a test court. Launch turns an arrow aim into launch parameters, and Simulate
 * hands them to a simulation action queued on the container, then steps frames until the
 * completion callback has run or the time is up. The expected speeds and distances rest on one
 * relation, speed = sqrt(distance * g * 0.8), which follows from rolling friction of 0.4. A change
 * to the throw ranges or to the friction must therefore be carried into the numbers here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "match/BallOutsideBounds.h"
#include "match/BocceBall.h"
#include "match/BocceSymulationAction.h"
#include "match/GameMechanicsUI.h"
#include "match/HumanBoccePlayer.h"
#include "match/LaunchBallParams.h"
#include "tests/match/ActionQueueTestSupport.h"

using engine::Vector3;

namespace {

using aqtest::V2::BocceBall;
using aqtest::V2::BocceSymulationAction;
using aqtest::V2::LaunchBallParams;

class BocceBallTest : public aqtest::CourtTest {
protected:
    // A launch of the ball by the arrow's power straight down the court (-z).
    LaunchBallParams Launch(BocceBall* ball, float intensity, bool target = false) {
        aqtest::V2::BoccePlayer::StartTurnArguments turn;
        turn.ball = ball;
        turn.isTarget = target;
        ArrowController::ArrowParams aim;
        aim.angle = 180;
        aim.intensity = intensity;
        return LaunchBallParams::Create(aim, turn);
    }

    // Runs a simulation of the throw as the container does and steps until it completes.
    int Simulate(BocceBall* ball, const LaunchBallParams& launch, float limit = 10, float seconds = 30) {
        // Returns 0 when the time runs out first, which is why the callers assert a result of
        // exactly 1.
        BocceSymulationAction::SymulationParams params;
        params.turn = {ball, launch, std::make_shared<aqtest::V2::GameContainer::StartTurnParams>()};
        params.gameArguments = ga;
        int completions = 0;
        params.onComplete = [&completions](BocceSymulationAction&) { ++completions; };
        auto action = std::make_shared<BocceSymulationAction>();
        action->Init(params);
        // The action's own limit must be shorter than the `seconds` of stepping, or a simulation
        // that runs to its limit would not complete before the wait gives up.
        action->maxSymulationSeconds = limit;
        container->actionManager.Add(action);
        StepUntil(
            [&] {
                // The wait condition also drives the queue: the container is updated each time the
                // condition is checked.
                container->Update();
                return completions > 0;
            },
            seconds);
        return completions;
    }
};

// The ball lies still throughout, so the freeze alone decides what isStopped gives. The court-wide
// answer follows it, since a single frozen ball is enough to hold that back.
TEST_F(BocceBallTest, AFrozenBallNeverCountsAsStoppedAndAnUnfrozenOneAtRestDoes) {
    BocceBall* ball = Place(false, {0, 0.5f, 0});
    EXPECT_TRUE(ball->isFrozen());
    EXPECT_FALSE(ball->isStopped());
    EXPECT_FALSE(ui->isAllBallsStopped());
    ball->Unfreeze();
    EXPECT_TRUE(ball->isStopped());
    EXPECT_TRUE(ui->isAllBallsStopped());
    // A destroyed ball no longer counts, frozen as it is.
    BocceBall* other = Place(false, {1, 0.5f, 0});
    other->Callback_BallDrowned();
    EXPECT_TRUE(other->isFrozen());
    EXPECT_FALSE(other->gameObject()->activeSelf());
    // The first ball is unfrozen and at rest by now, so the drowned one is all that could still
    // hold the result back.
    EXPECT_TRUE(ui->isAllBallsStopped());
}

TEST_F(BocceBallTest, AllBallsStoppedForAnEmptyCourt) {
    EXPECT_TRUE(ui->balls.empty());
    EXPECT_TRUE(ui->isAllBallsStopped());
}

TEST_F(BocceBallTest, FrictionStopsSlowBallsOutright) {
    BocceBall* ball = Place(false, {0, 0.5f, 0});
    ball->Unfreeze();
    engine::Rigidbody* body = ball->myBody();
    const float step = engine::Time::FixedDeltaTime();
    // Taken before the first friction call, so that a roll shown in the stopping step would be
    // noticed.
    const engine::Quaternion before = ball->transform().rotation();

    // At exactly the stopping speed: velocity and spin zeroed, and no roll is shown.
    body->SetVelocity({0, 0, -0.01f});
    body->SetAngularVelocity({1, 0, 0});
    ball->ApplyFriction(step);
    EXPECT_EQ(body->velocity(), Vector3::zero());
    EXPECT_EQ(body->angularVelocity(), Vector3::zero());
    EXPECT_EQ(ball->transform().rotation(), before);

    // Slower than one step of friction removes: stopped, but its spin is left alone.
    const float oneStep = 0.4f * engine::Physics::Gravity().Magnitude() * step;
    // With g = 9.81 and a step of 0.02, for example, one step removes about 0.078. Half of that,
    // 0.039, is above the stopping speed of 0.01 yet less than the step takes away, so the ball
    // stops by the second rule and not the first.
    body->SetVelocity({0, 0, -oneStep / 2});
    body->SetAngularVelocity({1, 0, 0});
    ball->ApplyFriction(step);
    EXPECT_EQ(body->velocity(), Vector3::zero());
    EXPECT_EQ(body->angularVelocity(), Vector3(1, 0, 0));
}

TEST_F(BocceBallTest, LaunchPowerIsClampedButKeptAsGiven) {
    BocceBall* ball = Place(false, {0, 0.5f, 8});
    const float g = engine::Physics::Gravity().Magnitude();
    // Under friction of 0.4 a ball covers v * v / (2 * 0.4 * g), so a throw of length d needs a
    // speed of sqrt(d * g * 0.8). Full power reaches 9.45 + 31.05 = 40.5 units and no power still
    // reaches 9.45.
    const float fullSpeed = std::sqrt((9.45f + 31.05f) * g * 0.8f);
    const float noneSpeed = std::sqrt(9.45f * g * 0.8f);

    LaunchBallParams over = Launch(ball, 1.5f);
    EXPECT_NEAR(over.velocity.Magnitude(), Launch(ball, 1).velocity.Magnitude(), 1e-5f);
    EXPECT_NEAR(over.velocity.Magnitude(), fullSpeed, 1e-4f);
    // Clamping touches the velocity alone, so code that reads the intensity back cannot count on a
    // value from 0 to 1.
    EXPECT_EQ(over.intensity, 1.5f);
    LaunchBallParams under = Launch(ball, -1);
    EXPECT_NEAR(under.velocity.Magnitude(), Launch(ball, 0).velocity.Magnitude(), 1e-5f);
    EXPECT_NEAR(under.velocity.Magnitude(), noneSpeed, 1e-4f);
    EXPECT_EQ(under.intensity, -1);

    // Angle 180 throws down the court, from where the ball lies; the target ball's range is its own.
    EXPECT_NEAR(over.directionOnFloor.z, -1, 1e-5f);
    EXPECT_EQ(over.position, Vector3(0, 0.5f, 8));
    EXPECT_EQ(over.torque, Vector3::zero());
    // Half power adds 5.4 to the target ball's shortest throw of 13.5, which makes 18.9 units.
    EXPECT_NEAR(Launch(ball, 0.5f, true).velocity.Magnitude(), std::sqrt((13.5f + 5.4f) * g * 0.8f), 1e-4f);
}

TEST_F(BocceBallTest, ALaunchStartsFromItsPositionEvenWhenTheBallMovedMeanwhile) {
    BocceBall* ball = Place(false, {0, 0.5f, 8});
    const LaunchBallParams launch = Launch(ball, 0.5f);
    Vector3 atCallback;
    int calls = 0;
    ball->ThrowBall(launch, [&] {
        atCallback = ball->transform().position();
        ++calls;
    });
    // Both hold as soon as ThrowBall returns, before the callback is waited for.
    EXPECT_TRUE(ball->isThrown);
    EXPECT_FALSE(ball->isFrozen());
    // Knocked aside before the launch takes effect.
    ball->myBody()->SetPosition({2, 0.5f, 3});
    StepUntil([&] { return calls > 0; }, 1);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(atCallback, launch.position);
    // The wait ends once the callback has run, so friction has had no time to wear the launch
    // speed down.
    EXPECT_NEAR((ball->myBody()->velocity() - launch.velocity).Magnitude(), 0, 1e-3f);
}

TEST_F(BocceBallTest, ASimulationRollsTheBallToRestAtItsThrowDistanceAndFreezesEveryBall) {
    // Stands at x = 3, clear of the throw along x = 0, to show that a ball nobody threw is frozen
    // at the end as well.
    BocceBall* target = Place(true, {3, 0.5f, -10});
    BocceBall* ball = Place(false, {0, 0.5f, 8});
    // The shortest throw of 9.45 from z = 8 should end near z = -1.45.
    ASSERT_EQ(Simulate(ball, Launch(ball, 0)), 1);
    // A ball of no power travels its shortest throw under the rolling friction.
    EXPECT_NEAR(ball->transform().position().z, 8 - 9.45f, 0.3f);
    EXPECT_NEAR(ball->transform().position().x, 0, 0.05f);
    EXPECT_TRUE(ball->isFrozen());
    EXPECT_TRUE(target->isFrozen());
    EXPECT_FALSE(log.ContainsSubstring("did not come to rest"));
}

TEST_F(BocceBallTest, ASimulationWhoseBallsDoNotComeToRestIsStoppedAfterItsLimit) {
    BocceBall* ball = Place(false, {0, 0.5f, 8});
    // At g = 9.81 full power starts at about 17.8 units per second and needs some 4.5 s to stop,
    // so a limit of 0.5 s cuts it off in mid-roll. It has covered less than 9 units by then, while
    // its full run would end at 8 - 40.5 = -32.5.
    ASSERT_EQ(Simulate(ball, Launch(ball, 1), 0.5f, 2), 1);
    EXPECT_TRUE(log.ContainsSubstring("did not come to rest"));
    EXPECT_TRUE(ball->isFrozen());
    // Stopped well short of where it would have rested.
    EXPECT_GT(ball->transform().position().z, 8 - 20.0f);
}

TEST_F(BocceBallTest, ABallThatLeavesTheFieldIsDestroyedAndTheSimulationEnds) {
    engine::SceneObject* outside = engine::SceneObject::Create("OutOfBounds");
    // A full throw from z = 8 would run on to z = -32.5, so it has to cross this trigger on the
    // way.
    outside->transform().SetPosition({0, 0.5f, -26});
    outside->AddComponent<engine::BoxCollider>(Vector3(20, 2, 4))->SetIsTrigger(true);
    outside->AddComponent<BallOutsideBounds>();
    BocceBall* ball = Place(false, {0, 0.5f, 8});
    ASSERT_EQ(Simulate(ball, Launch(ball, 1)), 1);
    EXPECT_TRUE(ball->isDestroyed);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    EXPECT_TRUE(ball->isFrozen());
    // Without this message the simulation ended because the destroyed ball is no longer waited
    // for, not because its limit ran out.
    EXPECT_FALSE(log.ContainsSubstring("did not come to rest"));
}

TEST_F(BocceBallTest, SerializedStateRestoresPositionOwnerAndDestruction) {
    BocceBall* ball = Place(false, {1, 0.5f, -2}, 1);
    const Vector3 offset(100, 0, 0);
    // The offset is taken off on saving and put back on loading: 101 - 100 = 1 in the record, then
    // 1 + 100 = 101 for the copy.
    ball->myBody()->SetPosition({101, 0.5f, -2});
    QZBocce::Ball record = ball->SerializeStateToProto(offset);
    ASSERT_TRUE(record.Position);
    EXPECT_EQ(record.Position->x, 1);
    EXPECT_EQ(record.Player, "p1");
    ASSERT_TRUE(record.BallAndLevel);
    EXPECT_EQ(record.BallAndLevel->BallType, "");

    BocceBall* copy = Place(false, {0, 0.5f, 0});
    copy->DeserializeFromState(record, offset, false, ga->players[1].get());
    EXPECT_EQ(copy->transform().position(), Vector3(101, 0.5f, -2));
    EXPECT_EQ(copy->playerIndex(), 1);
    // Loading marks the ball as thrown, although neither ball was thrown in this test.
    EXPECT_TRUE(copy->isThrown);
    // The same ball is loaded a second time with just this flag changed, so a state can be applied
    // on top of an earlier one.
    record.IsDestroyed = true;
    copy->DeserializeFromState(record, offset, false, ga->players[1].get());
    EXPECT_TRUE(copy->isDestroyed);
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_TRUE(copy->isFrozen());
}

}  // namespace
