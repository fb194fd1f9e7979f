/*
 * Checks the building blocks of the physics on their own, without a world: bodies and their
 * clones, transforms, the rules that combine two definitions, shape inertia and bounds, and box
 * overlap. Each test builds its own objects and compares them with values worked out by hand.
 * Exact comparison is used where the result should be copied or exactly representable, and a
 * tolerance where rounding may enter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "physics/PhysicsBody.h"
#include "physics/Shape.h"

namespace {

using namespace QZPhysics;
using Transform = PhysicsBody::Transform;

TEST(PhysicsBody, DefaultsAndCloneSharing) {
    PhysicsBody body;
    EXPECT_EQ(body.type, PhysicsBody::PhysicsBodyType::StaticBody);
    EXPECT_EQ(body.shape, nullptr);
    EXPECT_TRUE(body.isActive);
    ASSERT_NE(body.physicsDefinitions, nullptr);
    EXPECT_EQ(body.physicsDefinitions->rotationAroundYAxisDragDeceleration, 10);
    EXPECT_EQ(body.currentTransform, Transform{});
    EXPECT_EQ(body.currentTransform.rotation, Quaternion::identity());
    EXPECT_FALSE(body.myMotion.isMoving());
    PhysicsBody other;
    // These are pointers: two new bodies must not share one definition, or tuning one would change
    // the other.
    EXPECT_NE(body.physicsDefinitions, other.physicsDefinitions);

    body.type = PhysicsBody::PhysicsBodyType::DynamicBody;
    body.shape = std::make_shared<SphereShape>(0.5f, 2);
    body.tag = "ball";
    body.userData = std::make_shared<int>(7);
    body.myMotion.velocity = {1, 0, 2};
    body.currentTransform.position = {3, 0, 4};
    // Set away from its default so that the clone's true below shows the flag was left out.
    body.isActive = false;
    auto clone = body.Clone();
    EXPECT_EQ(clone->type, body.type);
    // Pointer equality: the clone shares the shape, definitions and user data with the original,
    // so a change made through one is seen by both.
    EXPECT_EQ(clone->shape, body.shape);
    EXPECT_EQ(clone->physicsDefinitions, body.physicsDefinitions);
    EXPECT_EQ(clone->tag, body.tag);
    EXPECT_EQ(clone->GetUserData<int>(), body.GetUserData<int>());
    EXPECT_EQ(*clone->GetUserData<int>(), 7);
    EXPECT_EQ(clone->myMotion, body.myMotion);
    EXPECT_EQ(clone->currentTransform, body.currentTransform);
    EXPECT_TRUE(clone->isActive);  // not copied

    // Typed access gives none on a mismatch.
    EXPECT_EQ(body.GetUserData<float>(), nullptr);
    EXPECT_NE(body.GetShape<SphereShape>(), nullptr);
    EXPECT_EQ(body.GetShape<LineShape>(), nullptr);
}

TEST(PhysicsBody, KelvoAxesAndTransforms) {
    PhysicsBody::MotionParams m{{1, 2, 3}, {1, 2, 3}};
    // Velocity flips z, while angular velocity flips x. The three components differ, so a swapped
    // axis would show up too.
    EXPECT_EQ(m.velocityInKelvo(), (Vector3{1, 2, -3}));
    EXPECT_EQ(m.angularVelocityInKelvo(), (Vector3{-1, 2, 3}));
    m.Stop();
    EXPECT_EQ(m, PhysicsBody::MotionParams{});

    Transform a{{0, 0, 0}, Quaternion::identity()};
    // A quarter turn about y.
    float h = std::sqrt(0.5f);
    Transform b{{10, 0, 0}, {0, h, 0, h}};
    // Factors outside 0 to 1 are clamped: 2 gives the end pose and -1 the start pose.
    EXPECT_EQ(Transform::Lerp(a, b, 2).position, b.position);
    EXPECT_EQ(Transform::Lerp(a, b, -1).position, a.position);
    EXPECT_FLOAT_EQ(Transform::Lerp(a, b, 0.5f).position.x, 5);
    Quaternion half = Transform::Lerp(a, b, 0.5f).rotation;
    // The blended rotation must have unit length. A plain average of the two quaternions would
    // have squared length of about 0.854 and fail.
    EXPECT_NEAR(half.x * half.x + half.y * half.y + half.z * half.z + half.w * half.w, 1, 1e-6);

    // The quarter turn takes (1, 0, 0) to (0, 0, -1), and the position then adds 10 on x.
    // Translating before rotating would give another point.
    Vector3 p = b.TransformLocalToWorld({1, 0, 0});
    EXPECT_NEAR(p.x, 10, 1e-6);
    EXPECT_NEAR(p.z, -1, 1e-6);

    PhysicsBody body;
    // Takes the position from the first transform and the rotation from the second.
    body.SetKelvoTransform(b, a);
    EXPECT_EQ(body.currentTransform.position, b.position);
    EXPECT_EQ(body.currentTransform.rotation, a.rotation);
}

TEST(PhysicsBodyDefinition, PairRulesAndSpeedFriction) {
    PhysicsBodyDefinition a, b;
    a.restitutionCoefficient = 0.3f;
    b.restitutionCoefficient = 0.7f;
    a.dynamicFrictionCoefficient = 0.1f;
    b.dynamicFrictionCoefficient = 0.4f;
    // A tie takes the second definition.
    EXPECT_EQ(PhysicsBodyDefinition::Restitution(a, b), 0.7f);
    EXPECT_EQ(PhysicsBodyDefinition::Restitution(b, a), 0.3f);
    EXPECT_EQ(PhysicsBodyDefinition::DynamicFriction(a, b), 0.4f);
    EXPECT_EQ(PhysicsBodyDefinition::DynamicFriction(b, a), 0.1f);
    // With a higher priority a wins from either side, so argument order matters only in a tie.
    a.coefficientOfRestitutionPriority = 1;
    a.dynamicFrictionPriority = 1;
    EXPECT_EQ(PhysicsBodyDefinition::Restitution(b, a), 0.3f);
    EXPECT_EQ(PhysicsBodyDefinition::Restitution(a, b), 0.3f);
    EXPECT_EQ(PhysicsBodyDefinition::DynamicFriction(b, a), 0.1f);

    PhysicsBodyDefinition v;
    v.dynamicFrictionCoefficient = 0.5f;
    EXPECT_EQ(v.FrictionForVelocity(3), 0.5f);
    v.useVelocityFriction = true;
    v.frictionCoefficients = {0.2f, 0.1f, 1};
    // At rest the first two coefficients add up: 0.2 + 0.1. At speed 1 the second has decayed to
    // 0.1 * e^-1 = 0.0368, which gives the 0.2368 below.
    EXPECT_FLOAT_EQ(v.FrictionForVelocity(0), 0.3f);
    EXPECT_NEAR(v.FrictionForVelocity(1), 0.2368f, 1e-4);
    EXPECT_EQ(v.FrictionForVelocity(-1), v.FrictionForVelocity(1));
    // Now v outranks a, whose priority is 1, so the pair's friction comes from v's speed curve;
    // the sign of the speed makes no difference.
    v.dynamicFrictionPriority = 2;
    EXPECT_EQ(PhysicsBodyDefinition::DynamicFriction(a, v, -1), v.FrictionForVelocity(1));

    auto copy = v.Clone();
    EXPECT_TRUE(copy->useVelocityFriction);
    EXPECT_EQ(copy->frictionCoefficients, v.frictionCoefficients);
    EXPECT_EQ(copy->dynamicFrictionPriority, 2);
}

TEST(Shapes, InertiaDistanceAndBounds) {
    SphereShape ball(0.5f, 2);
    // A solid sphere: 2/5 * r^2 = 0.4 * 0.25 = 0.1, and the mass of 2 doubles it.
    EXPECT_FLOAT_EQ(ball.MomentOfInertiaWithoutMass(), 0.1f);
    EXPECT_FLOAT_EQ(ball.MomentOfInertia(), 0.2f);
    EXPECT_EQ(ball.GetDistanceToSurface({3, -7, 1}), 0.5f);
    // A disc's area from every side, where the engine this follows raised an error.
    EXPECT_FLOAT_EQ(ball.SilhouetteArea({0, -1, 0}), 0.785398163f);

    SphereShape one(1, 1);
    one.position = {9, 9, 9};  // the offset is not added to the box
    // The box covers both poses, widened by the radius: x runs from 0 - 1 to 3 + 1, z from -2 - 1
    // to 0 + 1. The height of 5 plays no part, as the second component of the bounds holds z.
    AABBBounds swept = one.GetBounds({{0, 5, 0}, {}}, {{3, 5, -2}, {}});
    EXPECT_EQ(swept.bottomLeftBound, (Vector2{-1, -3}));
    EXPECT_EQ(swept.topRightBound, (Vector2{4, 1}));

    LineShape wall({-3, 0, 0}, {3, 0, 0});
    EXPECT_EQ(wall.GetDistanceToSurface({}), 0);
    EXPECT_EQ(wall.MomentOfInertia(), 0);
    // Walls do not sweep: the next pose is ignored.
    AABBBounds wb = wall.GetBounds({{1, 0, 2}, {}}, {{100, 0, 100}, {}});
    // The ends at x = -3 and 3 move by the pose's 1, and z by its 2. The box has no depth along z,
    // since a line has no thickness.
    EXPECT_EQ(wb.bottomLeftBound, (Vector2{-2, 2}));
    EXPECT_EQ(wb.topRightBound, (Vector2{4, 2}));

    CompositeLineShape chain;
    EXPECT_EQ(chain.GetBounds({}, {}), AABBBounds{});
    chain.lines.Add(LineShape({0, 0, 0}, {1, 0, 5}));
    chain.lines.Add(LineShape({-2, 0, 1}, {0.5f, 0, 2}));
    AABBBounds cb = chain.GetBounds({{0, 0, 1}, {}}, {});
    // The union of both lines, moved by 1 on z: x spans -2 to 1, and z spans 0 to 5 before the
    // move.
    EXPECT_EQ(cb.bottomLeftBound, (Vector2{-2, 1}));
    EXPECT_EQ(cb.topRightBound, (Vector2{1, 6}));

    Shape base;
    EXPECT_EQ(base.mass, 1);
    EXPECT_EQ(base.SilhouetteArea({}), 0);
    EXPECT_EQ(base.GetBounds({}, {}), AABBBounds{});
}

TEST(AABBBounds, TouchingBoxesOverlap) {
    // The reference box spans 0 to 1 on x and z. The cases meet it at a corner, miss it on x by
    // 0.01, miss it on z by 0.01, lie inside it, and touch its z = 1 edge.
    AABBBounds a({0, 0, 0}, {1, 0, 1});
    struct Case {
        AABBBounds other;
        bool overlap;
        bool zOverlap;
    } cases[] = {
        {AABBBounds({1, 0, 1}, {2, 0, 2}), true, true},
        {AABBBounds({1.01f, 0, 0}, {2, 0, 1}), false, true},
        {AABBBounds({0, 0, -2}, {1, 0, -0.01f}), false, false},
        {AABBBounds({0.2f, 0, 0.2f}, {0.4f, 0, 0.4f}), true, true},
        // A negative radius gives the same box.
        {AABBBounds({0, 0, 1.5f}, {0, 0, 1.5f}, -0.5f), true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AABBBounds::CanCollide(a, c.other), c.overlap);
        EXPECT_EQ(AABBBounds::CanCollide(c.other, a), c.overlap);
        // Despite its name this looks at z alone: the second case is apart on x and still passes.
        EXPECT_EQ(AABBBounds::CanCollideY(a, c.other), c.zOverlap);
    }
}

}  // namespace
