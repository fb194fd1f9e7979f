#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "physics/PhysicsBody.h"
#include "physics/Shape.h"

namespace {

using namespace QZPhysics;
using Motion = PhysicsBody::MotionParams;

constexpr float kG = 9.81f;

struct Ball {
    PhysicsBody body;
    PhysicsConstants world;

    explicit Ball(float radius = 0.5f, float mass = 1) {
        body.type = PhysicsBody::PhysicsBodyType::DynamicBody;
        body.shape = std::make_shared<SphereShape>(radius, mass);
        world.floorPhysicsDefinitions->dynamicFrictionCoefficient = 0.2f;
        world.floorPhysicsDefinitions->rollingFrictionCoefficient = 0.01f;
    }
};

bool Finite(const Motion& m) {
    return m.velocity.isFinite() && m.angularVelocity.isFinite();
}

TEST(Motion, MovingThreshold) {
    struct Case {
        Vector3 velocity;
        Vector3 spin;
        bool moving;
    } cases[] = {
        {{0.000005f, 0, 0}, {}, false},
        {{0.00001f, 0, 0}, {}, true},  // its squared length equals the threshold
        {{}, {0, 0.00001f, 0}, true},
        {{}, {}, false},
    };
    for (const auto& c : cases) EXPECT_EQ((Motion{c.velocity, c.spin}.isMoving()), c.moving) << c.velocity.x;
}

TEST(Motion, StraightStepMovesAndTurnsInWorldAxes) {
    Ball b;
    float h = std::sqrt(0.5f);
    // A quarter turn about x already done; a quarter turn about world y is added on the left.
    b.body.currentTransform.rotation = {h, 0, 0, h};
    b.body.currentTransform.position = {1, 2, 3};
    b.body.myMotion = {{2, 0, -4}, {0, 3.14159265f, 0}};
    PhysicsBody::Transform next = b.body.TransformAfterDelta(0.5f);
    EXPECT_EQ(next.position, (Vector3{2, 2, 1}));
    Quaternion dq{0, std::sin(3.14159265f * 0.5f / 2), 0, std::cos(3.14159265f * 0.5f / 2)};
    Quaternion expect = dq * b.body.currentTransform.rotation;
    EXPECT_EQ(next.rotation, expect);
    // A world y quarter turn then takes local z (rotated to world -y by the first turn) to world -y.
    Vector3 z = next.rotation.Rotate({0, 0, 1});
    EXPECT_NEAR(z.y, -1, 1e-6);
    // No friction and no change of the body.
    EXPECT_EQ(b.body.myMotion.velocity, (Vector3{2, 0, -4}));
    EXPECT_EQ(b.body.currentTransform.position, (Vector3{1, 2, 3}));

    // Zero time or no motion: the pose comes back unchanged.
    EXPECT_EQ(b.body.TransformAfterDelta(0), b.body.currentTransform);
    b.body.Stop();
    EXPECT_EQ(b.body.TransformAfterDelta(1), b.body.currentTransform);
    b.body.AdvanceMotion(0.1f, b.world);
    EXPECT_EQ(b.body.myMotion, Motion{});
}

TEST(Motion, FloorModel) {
    constexpr float r = 0.5f;
    constexpr float dt = 0.1f;
    struct Case {
        const char* name;
        Motion before;
        Vector3 velocity;
        Vector3 spin;
    } cases[] = {
        // Rolling: the contact point rests, so only the rolling resistance acts.
        {"rolling",
         {{2, 0, 0}, {0, 0, -2 / r}},
         {2 - kG * 0.01f * dt, 0, 0},
         {0, 0, -(2 - kG * 0.01f * dt) / r}},
        // Sliding with a slip of 0.01 that one step of friction would overshoot: rolls from the speed
        // it had before the step.
        {"overshoot",
         {{1, 0, 0}, {0, 0, -0.99f / r}},
         {1 - kG * 0.01f * dt, 0, 0},
         {0, 0, -(1 - kG * 0.01f * dt) / r}},
        // Spin about y decays linearly and stops at 0 without turning over.
        {"yspin", {{}, {0, 5, 0}}, {}, {0, 4, 0}},
        {"ynegative", {{}, {0, -0.5f, 0}}, {}, {0, 0, 0}},
        // The vertical velocity ends at 0.
        {"vertical",
         {{2, 3, 0}, {0, 0, -2 / r}},
         {2 - kG * 0.01f * dt, 0, 0},
         {0, 0, -(2 - kG * 0.01f * dt) / r}},
    };
    for (const auto& c : cases) {
        Ball b(r);
        b.body.myMotion = c.before;
        b.body.AdvanceMotion(dt, b.world);
        const Motion& m = b.body.myMotion;
        EXPECT_NEAR(m.velocity.x, c.velocity.x, 1e-5) << c.name;
        EXPECT_EQ(m.velocity.y, 0) << c.name;
        EXPECT_NEAR(m.velocity.z, c.velocity.z, 1e-5) << c.name;
        EXPECT_NEAR(m.angularVelocity.x, c.spin.x, 1e-5) << c.name;
        EXPECT_NEAR(m.angularVelocity.y, c.spin.y, 1e-5) << c.name;
        EXPECT_NEAR(m.angularVelocity.z, c.spin.z, 1e-5) << c.name;
    }

    // A slide that does not overshoot: friction against the contact point's motion.
    Ball b(r);
    b.body.myMotion = {{3, 0, 0}, {}};
    b.body.AdvanceMotion(dt, b.world);
    EXPECT_NEAR(b.body.myMotion.velocity.x, 3 - kG * 0.2f * dt, 1e-5);
    EXPECT_NEAR(b.body.myMotion.angularVelocity.z, -kG * 0.2f * dt * r / (2 * r * r / 5), 1e-4);
    EXPECT_FALSE(b.body.isRolling());
}

TEST(Motion, SlideThenRollMatchesTheAnalyticSolution) {
    // Launched without spin, a ball slides with deceleration mu g until t = 2 v0 / (7 mu g) and then
    // rolls at 5/7 of its speed.
    constexpr float v0 = 2;
    constexpr float mu = 0.2f;
    constexpr float dt = 1.0f / 600;
    Ball b;
    b.world.floorPhysicsDefinitions->rollingFrictionCoefficient = 0;
    b.body.myMotion.velocity = {v0, 0, 0};
    const float tRoll = 2 * v0 / (7 * mu * kG);
    float rolledAt = -1;
    for (int i = 1; i <= 400; ++i) {
        b.body.AdvanceMotion(dt, b.world);
        float t = i * dt;
        if (rolledAt < 0 && b.body.isRolling()) rolledAt = t;
        if (t < tRoll - dt) {
            EXPECT_NEAR(b.body.myMotion.velocity.x, v0 - mu * kG * t, 1e-3) << t;
        }
    }
    EXPECT_NEAR(rolledAt, tRoll, 2 * dt);
    EXPECT_NEAR(b.body.myMotion.velocity.x, v0 * 5 / 7, mu * kG * dt * 2);
    EXPECT_TRUE(b.body.isRolling());
}

// Records the sub-steps of the integrated prediction.
class RecordingBody : public PhysicsBody {
public:
    mutable std::vector<float> steps;
    void AdvanceMotion(float deltaTime, const PhysicsConstants& c, MotionParams& motion) const override {
        steps.push_back(deltaTime);
        PhysicsBody::AdvanceMotion(deltaTime, c, motion);
    }
    using PhysicsBody::AdvanceMotion;
};

TEST(Motion, IntegratedPredictionTakesSubSteps) {
    PhysicsConstants world;
    RecordingBody body;
    body.type = PhysicsBody::PhysicsBodyType::DynamicBody;
    body.shape = std::make_shared<SphereShape>(0.5f, 1);
    body.myMotion.velocity = {1, 0, 0};
    PhysicsBody::Transform start = body.currentTransform;
    auto predicted = body.TransformAndMotionAfterDelta(0.05f, 0.02f, world);
    ASSERT_EQ(body.steps.size(), 3u);
    EXPECT_FLOAT_EQ(body.steps[0], 0.02f);
    EXPECT_FLOAT_EQ(body.steps[1], 0.02f);
    EXPECT_NEAR(body.steps[2], 0.01f, 1e-7);
    EXPECT_NEAR(predicted.transform.position.x, 0.05f, 1e-6);
    EXPECT_EQ(body.currentTransform, start);  // prediction only
    EXPECT_EQ(body.TransformAfterDelta(0.05f, 0.02f, world), predicted.transform);
    EXPECT_EQ(body.TransformAfterDelta(0.05f, 0, world), body.TransformAfterDelta(0.05f));

    body.AdvanceTransformAndMotion(0.05f, 0.02f, world);
    EXPECT_EQ(body.currentTransform, predicted.transform);
    EXPECT_EQ(body.myMotion, predicted.motion);

    // A sub-step of 0 or less, or one too small to shorten the span, still ends: the span is taken in
    // one step.
    for (float delta : {0.0f, -1.0f, 1e-12f, std::numeric_limits<float>::quiet_NaN()}) {
        body.steps.clear();
        body.TransformAndMotionAfterDelta(1, delta, world);
        EXPECT_EQ(body.steps.size(), 1u) << delta;
    }
}

TEST(Motion, ShotSpinAndPush) {
    constexpr float r = 0.5f;
    struct Case {
        const char* name;
        Vector3 at;
        Vector3 velocity;
        bool rolls;
    } cases[] = {
        // Through the centre: no torque, no spin, the force as it is.
        {"centre", {1, 0, 0}, {2, 0, 0}, false},
        // Above the centre (topspin): the push gives the ball the speed of its spin, so it rolls.
        {"topspin", {0, 1, 0}, {5, 0, 0}, true},
        // Below the centre (backspin): the push scaled by the backspin multiplier (0.5).
        {"backspin", {0, -1, 0}, {1, 0, 0}, false},
    };
    for (const auto& c : cases) {
        Ball b(r);
        b.body.ApplyForce({20, 0, 0}, c.at, 0.1f, 1, 1, 1, 1, 1, 0.5f, 123);
        const Motion& m = b.body.myMotion;
        EXPECT_EQ(b.body.isRolling(), c.rolls) << c.name;
        EXPECT_EQ(m.velocity.y, 0) << c.name;
        EXPECT_NEAR(m.velocity.x, c.velocity.x, 1e-5) << c.name;
    }
    Ball centre(r);
    centre.body.ApplyForce({20, 5, -10}, {2, 0.5f, -1}, 0.1f, 1, 1, 1, 1, 1, 1, 0);
    EXPECT_LT(centre.body.myMotion.angularVelocity.magnitude(), 1e-4);
    EXPECT_NEAR(centre.body.myMotion.velocity.x, 2, 1e-5);
    EXPECT_NEAR(centre.body.myMotion.velocity.z, -1, 1e-5);

    // The topspin case in numbers: torque (0, 0, -r F), spin -r F t / I about z.
    Ball top(r);
    top.body.ApplyForce({20, 0, 0}, {0, 3, 0}, 0.1f, 1, 1, 2, 1, 1, 1, 0);
    float inertia = 2 * r * r / 5;
    EXPECT_NEAR(top.body.myMotion.angularVelocity.z, -r * 20 * 2 * 0.1f / inertia, 1e-3);

    // A static body does not react.
    Ball wall(r);
    wall.body.type = PhysicsBody::PhysicsBodyType::StaticBody;
    wall.body.ApplyForce({20, 0, 0}, {0, 1, 0}, 0.1f, 1, 1, 1, 1, 1, 1, 0);
    EXPECT_EQ(wall.body.myMotion, Motion{});
}

TEST(Motion, DegenerateBodiesGiveNoNaN) {
    // A zero-size ball, a massless one and a shot over no time: the divisions by r, I, m and t are
    // guarded, and nothing turns into NaN or infinity.
    struct Case {
        float radius;
        float mass;
        float time;
    } cases[] = {{0, 1, 0.1f},     {-0.5f, 1, 0.1f}, {0.5f, 0, 0.1f},
                 {0.5f, -1, 0.1f}, {0.5f, 1, 0},     {0.5f, 1, -1}};
    for (const auto& c : cases) {
        Ball b(c.radius, c.mass);
        b.body.ApplyForce({20, 0, 0}, {0, 1, 0}, c.time, 1, 1, 1, 1, 1, 1, 0);
        EXPECT_TRUE(Finite(b.body.myMotion)) << c.radius << " " << c.mass << " " << c.time;
        b.body.myMotion = {{3, 0, 1}, {1, 2, 3}};
        for (int i = 0; i < 10; ++i) b.body.AdvanceMotion(0.02f, b.world);
        b.body.AdvanceTransform(0.02f);
        b.body.isRolling();
        EXPECT_TRUE(Finite(b.body.myMotion)) << c.radius << " " << c.mass;
        EXPECT_TRUE(b.body.currentTransform.position.isFinite());
    }
    // Without gravity the floor does nothing to the slide.
    Ball weightless;
    weightless.world.gravity = {};
    weightless.body.myMotion.velocity = {1, 0, 0};
    weightless.body.AdvanceMotion(0.1f, weightless.world);
    EXPECT_TRUE(Finite(weightless.body.myMotion));
    EXPECT_FLOAT_EQ(weightless.body.myMotion.velocity.x, 1);
}

}  // namespace
