/*
 * Checks collision resolution on hand-made contacts, without running the detection. MakeBall and
 * Contacting build two touching bodies and the collision between them. Each test then resolves
 * that collision and compares velocities, spins and poses with values worked out from the masses,
 * restitution and friction. ResolveCollision leaves its result in the motionResolution of each
 * side, while ResolveCollisionAndApply also writes it to the bodies. A collision holds plain
 * pointers, so the bodies must outlive it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "physics/CollisionDetection.h"
#include "physics/CollisionResolution.h"
#include "physics/Shape.h"
#include "tests/physics/BodyTypes.h"

namespace {

using namespace QZPhysics;

// The ball has mass 1, which the expected velocities below rely on. The restitution is written
// through the body's own definitions object, so two balls can have different coefficients.
std::unique_ptr<PhysicsBody> MakeBall(Vector3 at, Vector3 velocity, float restitution, float radius = 0.5f) {
    auto b = std::make_unique<PhysicsBody>();
    b->type = kDynamic;
    b->shape = std::make_shared<SphereShape>(radius, 1);
    b->currentTransform.position = at;
    b->myMotion.velocity = velocity;
    b->physicsDefinitions->restitutionCoefficient = restitution;
    return b;
}

// A collision of a along +x into b, as the detection would give it at contact.
Collision Contacting(PhysicsBody& a, PhysicsBody& b) {
    // The contact point is found by going from a's centre towards b's centre as far as a's
    // surface: a ball of radius 0.5 at the origin with b at x = 1 gives (0.5, 0, 0). This needs
    // two distinct centres. The motions are recorded last, so a test sets velocities and spins
    // before it calls this.
    Collision c = Collision::indentity();
    c.body1.body = &a;
    c.body2.body = &b;
    c.body1.transformAtCollision.position = a.currentTransform.position;
    c.body2.transformAtCollision.position = b.currentTransform.position;
    Vector3 n = (b.currentTransform.position - a.currentTransform.position).normalized();
    c.collisionPoint = a.currentTransform.position + n * a.shape->GetDistanceToSurface(n);
    c.SetMotionsBeforeCollisions();
    return c;
}

TEST(Resolution, NormalImpulses) {
    struct Case {
        const char* name;
        float e1, e2;
        float priority1, priority2;
        float w1, w2;
    } cases[] = {
        {"elastic", 1, 1, 0, 0, 0, 2},
        {"half", 0.5f, 0.5f, 0, 0, 0.5f, 1.5f},
        // Equal priorities: each side's impulse is computed with its partner's coefficient.
        {"tie", 0.5f, 1, 0, 0, 0, 1.5f},
        {"priority", 0.5f, 1, 1, 0, 0.5f, 1.5f},
    };
    for (const auto& c : cases) {
        auto a = MakeBall({0, 0, 0}, {2, 0, 0}, c.e1);
        auto b = MakeBall({1, 0, 0}, {}, c.e2);
        a->physicsDefinitions->coefficientOfRestitutionPriority = c.priority1;
        b->physicsDefinitions->coefficientOfRestitutionPriority = c.priority2;
        Collision col = Contacting(*a, *b);
        // Moved after the collision was recorded, so that the position check below can tell a body
        // put back at its impact pose from one left alone.
        a->currentTransform.position.y = 0.3f;
        col.ResolveCollision();
        // The bodies change only when the resolution is applied.
        EXPECT_EQ(a->myMotion.velocity.x, 2) << c.name;
        EXPECT_NEAR(col.body1.motionResolution.velocity.x, c.w1, 1e-6) << c.name;
        EXPECT_NEAR(col.body2.motionResolution.velocity.x, c.w2, 1e-6) << c.name;
        col.ResolveCollisionAndApply();
        EXPECT_NEAR(a->myMotion.velocity.x, c.w1, 1e-6) << c.name;
        EXPECT_NEAR(b->myMotion.velocity.x, c.w2, 1e-6) << c.name;
        // Each ball stands at its position at impact, on the table.
        EXPECT_EQ(a->currentTransform.position, (Vector3{0, 0, 0})) << c.name;
    }
}

TEST(Resolution, WallBounces) {
    struct Case {
        const char* name;
        bool heightOffset;
        float wallPriority;
        float spinChange;
        float normal;
    } cases[] = {
        {"plain", false, 0, 0, -2.4f},
        // The wall meets the ball 0.4 r above its centre: (-2.4 - 3) * 0.2 / 0.1 about n x down.
        {"height offset", true, 0, -10.8f, -2.4f},
        // A wall of higher priority imposes its restitution (0.8) on a ball of 0.1.
        {"wall priority", false, 1, 0, -2.4f},
    };
    for (const auto& c : cases) {
        auto ball = MakeBall({0, 0, 0}, {3, 0, 1.5f}, c.wallPriority > 0 ? 0.1f : 0.8f);
        ball->myMotion.angularVelocity = {0.5f, 0, 0};
        auto wall = std::make_unique<PhysicsBody>();
        wall->shape = std::make_shared<LineShape>(Vector3{0.5f, 0, -3}, Vector3{0.5f, 0, 3});
        wall->physicsDefinitions->restitutionCoefficient = 0.8f;
        wall->physicsDefinitions->useHeightOffsetInCollision = c.heightOffset;
        wall->physicsDefinitions->coefficientOfRestitutionPriority = c.wallPriority;
        // Without a wall priority the ball takes the higher one, so its own 0.8 decides the
        // bounce.
        if (c.wallPriority == 0) ball->physicsDefinitions->coefficientOfRestitutionPriority = 1;
        Collision col = Contacting(*ball, *wall);
        // Ball and wall both have their position at the origin, so the centres give no direction
        // and the contact point must be set by hand.
        col.collisionPoint = {0.5f, 0, 0};
        col.ResolveCollisionAndApply();
        Vector3 n{1, 0, 0};
        EXPECT_NEAR(ball->myMotion.velocity.x, c.normal, 1e-5) << c.name;
        EXPECT_NEAR(ball->myMotion.velocity.z, 1.5f, 1e-5) << c.name;  // tangent kept
        Vector3 axis = Cross(n, Vector3::down());
        // In the height offset case 0.2 is the lever arm (0.4 * 0.5) and 0.1 the inertia of a
        // solid sphere (0.4 * 1 * 0.5 * 0.5), hence -5.4 * 0.2 / 0.1 = -10.8. The axis points
        // along -z, so the spin gains +10.8 about z and keeps its 0.5 about x.
        Vector3 expectSpin = Vector3{0.5f, 0, 0} + axis * c.spinChange;
        EXPECT_NEAR(ball->myMotion.angularVelocity.x, expectSpin.x, 1e-4) << c.name;
        EXPECT_NEAR(ball->myMotion.angularVelocity.z, expectSpin.z, 1e-4) << c.name;
        // The wall stays at rest where it was.
        EXPECT_EQ(wall->myMotion, PhysicsBody::MotionParams{}) << c.name;
        EXPECT_EQ(wall->currentTransform, PhysicsBody::Transform{}) << c.name;
    }
}

TEST(Resolution, ThrowOnlyForBodiesThatAskAndSpinCoupling) {
    // A glancing impact (contact normal at 45 degrees) with friction 0.3 between the balls.
    for (bool applyThrow : {false, true}) {
        auto a = MakeBall({0, 0, 0}, {2, 0, 0}, 1);
        // The centres are 1 apart, the sum of the two radii, so the balls just touch.
        auto b = MakeBall({0.70710678f, 0, 0.70710678f}, {}, 1);
        a->physicsDefinitions->dynamicFrictionCoefficient = 0.3f;
        b->physicsDefinitions->dynamicFrictionCoefficient = 0.3f;
        a->physicsDefinitions->applyThrow = applyThrow;
        b->physicsDefinitions->applyThrow = applyThrow;
        // Topspin on a: rolling forward at 2.
        a->myMotion.angularVelocity = {0, 0, -4};
        Collision col = Contacting(*a, *b);
        col.ResolveCollision();
        Vector3 n = (b->currentTransform.position - a->currentTransform.position).normalized();
        Vector3 t = Cross(n, Vector3::up());
        // b starts at rest and the normal impulse has no part along t, so whatever speed b has
        // along t comes from the throw.
        float tangential = Dot(col.body2.motionResolution.velocity, t);
        if (applyThrow) {
            EXPECT_GT(std::fabs(tangential), 0.01f);
            EXPECT_NE(col.body1.motionResolution.angularVelocity.y, 0);
        } else {
            EXPECT_NEAR(tangential, 0, 1e-6);
            EXPECT_EQ(col.body1.motionResolution.angularVelocity.y, 0);
        }
        // The spin coupling acts either way, along t and with the same sign on both balls.
        Vector3 spinA = col.body1.motionResolution.angularVelocity - Vector3{0, 0, -4};
        Vector3 spinB = col.body2.motionResolution.angularVelocity;
        // The throw turns the balls about the vertical; dropping y leaves only the spin coupling
        // to compare.
        spinA.y = spinB.y = 0;
        EXPECT_GT(spinB.magnitude(), 0.01f);
        // A dot product equal to the product of the lengths means that the vectors are parallel
        // and point the same way.
        EXPECT_NEAR(Dot(spinB, t), spinB.magnitude(), 1e-5);
        EXPECT_NEAR(Dot(spinA, spinB), spinA.magnitude() * spinB.magnitude(), 1e-4);
    }
}

// The mover reaches the obstacle at 2 along x and leaves at -1 with restitution 0.5. Only the
// mover asks for the throw.
TEST(Resolution, StaticBallListedFirstIsAnObstacle) {
    // The broad phase can list a static ball before the dynamic one that hits it.
    auto still = MakeBall({1, 0, 0}, {}, 0.5f);
    still->type = PhysicsBody::PhysicsBodyType::StaticBody;
    still->physicsDefinitions->dynamicFrictionCoefficient = 0.2f;
    auto mover = MakeBall({0, 0, 0}, {2, 0, 1}, 0.5f);
    mover->physicsDefinitions->dynamicFrictionCoefficient = 0.2f;
    mover->physicsDefinitions->applyThrow = true;
    Collision col = Contacting(*still, *mover);
    col.collisionPoint = {0.5f, 0, 0};
    col.ResolveCollisionAndApply();
    EXPECT_EQ(col.body1.body, still.get());
    EXPECT_NEAR(mover->myMotion.velocity.x, -1, 1e-5);
    // The throw comes from the moving ball's impulse: its slide along the contact stops.
    EXPECT_NEAR(mover->myMotion.velocity.z, 1 - 1 / 3.5f, 1e-5);
    EXPECT_TRUE(mover->myMotion.velocity.isFinite());
    EXPECT_TRUE(mover->myMotion.angularVelocity.isFinite());
    EXPECT_EQ(still->myMotion, PhysicsBody::MotionParams{});
    EXPECT_EQ(still->currentTransform.position, (Vector3{1, 0, 0}));
}

// Zero mass and zero radius would each put a zero under a division by mass or inertia. The checks
// ask only for finite results, not for particular velocities.
TEST(Resolution, MasslessAndSizelessBallsGiveNoNaN) {
    for (float mass : {0.0f, -1.0f}) {
        for (float radius : {0.0f, 0.5f}) {
            auto a = MakeBall({0, 0, 0}, {2, 0, 0}, 0.9f, radius);
            auto b = MakeBall({1, 0, 0}, {}, 0.9f, radius);
            a->shape->mass = mass;
            b->shape->mass = mass;
            a->physicsDefinitions->applyThrow = true;
            Collision col = Contacting(*a, *b);
            // With radius 0 the helper would place the contact at a's centre; a fixed point half
            // way keeps the geometry the same for both radii.
            col.collisionPoint = {0.5f, 0, 0};
            col.ResolveCollisionAndApply();
            EXPECT_TRUE(a->myMotion.velocity.isFinite() && a->myMotion.angularVelocity.isFinite())
                << mass << radius;
            EXPECT_TRUE(b->myMotion.velocity.isFinite() && b->myMotion.angularVelocity.isFinite())
                << mass << radius;
        }
    }
}

}  // namespace
