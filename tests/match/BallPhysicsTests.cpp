#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "tests/match/BallTestSupport.h"

using namespace engine;
using balltest::BallTest;

namespace {

float Horizontal(Vector3 v) {
    return std::hypot(v.x, v.z);
}

TEST(BallLaunchSpeedTest, TenUnitsAtHalfFrictionLeaveAtNinePointNine) {
    EXPECT_NEAR(BallBase::LaunchSpeed(0.5f, 9.81f, 10), 9.905f, 5e-4f);
    EXPECT_EQ(BallBase::LaunchSpeed(0.5f, 9.81f, 0), 0);
}

// Targets ahead of the throw line, higher and lower than the ball: only the horizontal distance counts,
// and the ball comes to rest on the court within one fixed step's travel of the target.
TEST_F(BallTest, ThrowsRestAtTheirTargetsOnTheCourt) {
    struct Row {
        float distance, across, height;
    };
    const Row rows[] = {{2, 0, 3}, {2, 0, -2}, {10, 1.2f, 3}, {10, -1.2f, -2}, {20, 0, 3}, {20, 0, -2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "distance " << row.distance << " height " << row.height);
        Build("OldArena");
        BallBase* ball = InHand(BallPrefabs::Ball());
        const Vector3 start = ball->getBallPosition();
        const float along = std::sqrt(row.distance * row.distance - row.across * row.across);
        const Vector3 target(row.across, row.height, start.z - along);
        ball->ThrowBallToPosition(target);

        ASSERT_TRUE(StepUntil([&] { return controller->stops > 0; }));
        ASSERT_EQ(controller->thrown.size(), 1u);
        const float speed = BallBase::LaunchSpeed(0.5f, Physics::Gravity().Magnitude(), row.distance);
        EXPECT_NEAR(controller->launchVelocity.Magnitude(), speed, 1e-3f * speed);
        EXPECT_NEAR(controller->launchVelocity.y, 0, 1e-3f);
        const Vector3 rest = ball->getBallPosition();
        EXPECT_LE(Horizontal(rest - target), speed * Time::FixedDeltaTime());
        EXPECT_NEAR(rest.y, Court::floorTop + Court::ballDiameter / 2, 0.02f);

        StepUntil([] { return false; }, 0.5f);
        EXPECT_EQ(controller->stops, 1) << "a stop is reported once";
        EXPECT_FALSE(ball->trackingBall);
    }
}

// The friction step: a ball whose speed one step of friction would reverse (or that is below minVelocity)
// stops where it is; a faster one slows by friction * |g| * step.
TEST_F(BallTest, FrictionStopsABallDeadRatherThanReverseIt) {
    const float perStep = 0.5f * Physics::Gravity().Magnitude() * Time::FixedDeltaTime();  // 0.098
    struct Row {
        float speed, minVelocity;
        bool stops;
    };
    const Row rows[] = {{0.05f, 0, true}, {0.3f, 0.5f, true}, {0.15f, 0, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "speed " << row.speed << " minVelocity " << row.minVelocity);
        Build("OldArena");
        BallBase* ball = InHand(BallPrefabs::Ball());
        const Vector3 resting(0, Court::floorTop + Court::ballDiameter / 2, 0);
        ball->ResetBall(resting);
        StepUntil([] { return false; }, 0.2f, Time::FixedDeltaTime());  // settled on the floor
        ball->minVelocity = row.minVelocity;
        ball->StartTrackingBall();
        ball->myBody->SetVelocity({0, 0, -row.speed});

        Engine::Step(Time::FixedDeltaTime());
        if (row.stops) {
            EXPECT_LE(ball->myBody->velocity().Magnitude(), ball->minBallVelocity);
            EXPECT_NEAR(ball->getBallPosition().z, 0, 1e-4f) << "no roll back";
            EXPECT_EQ(controller->stops, 1);
        } else {
            EXPECT_NEAR(ball->myBody->velocity().z, -(row.speed - perStep), 1e-3f);
            EXPECT_LT(ball->getBallPosition().z, 0);
            EXPECT_EQ(controller->stops, 0);
        }
    }
}

// The ball turns as it rolls only once it has touched something while tracked: one launched from the
// hand lands after the launch; one launched while already lying on the floor never starts a contact.
TEST_F(BallTest, ABallTurnsOnlyAfterAContactWhileTracked) {
    for (bool fromHand : {true, false}) {
        SCOPED_TRACE(fromHand ? "launched from the hand" : "launched lying on the floor");
        Build("OldArena");
        BallBase* ball = InHand(BallPrefabs::Ball());
        if (!fromHand) {
            ball->ResetBall({0, Court::floorTop + Court::ballDiameter / 2, Court::throwLineZ});
            StepUntil([] { return false; }, 0.2f);
        }
        ball->ThrowBallToPosition({0, 0, 0});
        StepUntil([&] { return controller->stops > 0; });
        EXPECT_EQ(ball->hitGround, fromHand);
        const float turned = Quaternion::Angle(ball->transform().rotation(), Quaternion::identity());
        if (fromHand)
            EXPECT_GT(turned, 10);
        else
            EXPECT_FLOAT_EQ(turned, 0);
        EXPECT_LT(ball->getBallPosition().z, 1) << "it slid all the same";
    }
}

}  // namespace
