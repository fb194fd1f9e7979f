#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "physics/CollisionDetection.h"
#include "physics/PhysicsWorld.h"
#include "physics/Shape.h"
#include "tests/physics/BodyTypes.h"

namespace {

using namespace QZPhysics;

class WorldTest : public ::testing::Test {
protected:
    PhysicsBody* Ball(Vector3 at, Vector3 velocity = {}, float radius = 0.5f) {
        return BallIn(world, at, velocity, radius);
    }
    PhysicsBody* BallIn(PhysicsWorld& w, Vector3 at, Vector3 velocity = {}, float radius = 0.5f) {
        auto b = std::make_unique<PhysicsBody>();
        b->type = kDynamic;
        b->shape = std::make_shared<SphereShape>(radius, 1);
        b->currentTransform.position = at;
        b->myMotion.velocity = velocity;
        b->physicsDefinitions = elastic;
        w.AddPhysicsBody(b.get());
        owned.push_back(std::move(b));
        return owned.back().get();
    }
    // A runs at 20 into B, which touches C and D: a cluster, for the contact-force model.
    std::vector<PhysicsBody*> Cluster(PhysicsWorld& w) {
        return {BallIn(w, {-2, 0, 0}, {20, 0, 0}), BallIn(w, {0, 0, 0}), BallIn(w, {1, 0, 0}),
                BallIn(w, {0, 0, 1})};
    }
    PhysicsBody* Wall(Vector3 p1, Vector3 p2) {
        auto b = std::make_unique<PhysicsBody>();
        b->shape = std::make_shared<LineShape>(p1, p2);
        b->physicsDefinitions = elastic;
        return Keep(std::move(b));
    }
    PhysicsBody* Keep(std::unique_ptr<PhysicsBody> b) {
        world.AddPhysicsBody(b.get());
        owned.push_back(std::move(b));
        return owned.back().get();
    }
    float X(PhysicsBody* b) const { return b->currentTransform.position.x; }

    std::shared_ptr<PhysicsBodyDefinition> elastic = [] {
        auto d = std::make_shared<PhysicsBodyDefinition>();
        d->restitutionCoefficient = 1;
        return d;
    }();
    std::vector<std::unique_ptr<PhysicsBody>> owned;
    PhysicsWorld world;
};

TEST_F(WorldTest, ConstructionDefaults) {
    EXPECT_EQ(world.totalStepsInForceResolution, 20);
    EXPECT_EQ(world.maxCollisionSubsteps, 0);
    EXPECT_FLOAT_EQ(world.minDistanceForContact, 0.001f);
    EXPECT_EQ(world.breakStiffnessPower, 1);
    EXPECT_FALSE(world.useForceResolution);
    EXPECT_FLOAT_EQ(world.worldConstants.gravity.y, -9.81f);
    EXPECT_FLOAT_EQ(world.worldConstants.airDensity, 1.2f);
    ASSERT_NE(world.sphereCastBody(), nullptr);
    EXPECT_TRUE(world.sphereCastBody()->isDynamic());
    EXPECT_FALSE(world.ContainsBody(world.sphereCastBody()));
}

TEST_F(WorldTest, EmptyWorldRunsOnePassAndNothingHappens) {
    CollisionDetection::stats.sweepChecks = 99;
    world.Step(0.1f);
    EXPECT_EQ(CollisionDetection::stats.sweepChecks, 0);
    EXPECT_EQ(CollisionDetection::stats.sweepItems, 0);
    EXPECT_EQ(world.collisions.Count(), 0);
    EXPECT_EQ(world.contacts.Count(), 0);
}

TEST_F(WorldTest, BodiesAreAddedOnce) {
    PhysicsBody* a = Ball({0, 0, 0});
    world.AddPhysicsBody(a);
    world.AddPhysicsBody(nullptr);
    EXPECT_EQ(world.physicsBodies.Count(), 1);
    EXPECT_TRUE(world.ContainsBody(a));
    EXPECT_FALSE(world.ContainsBody(nullptr));
    world.Step(0.1f);
    EXPECT_EQ(world.broadPhase.axisSortedList.Count(), 1);
    PhysicsBody* b = Ball({5, 0, 0});
    EXPECT_EQ(world.broadPhase.axisSortedList.Count(), 0);  // cleared: rebuilt at the next step
    world.RemovePhysicsBody(nullptr);
    world.RemovePhysicsBody(a);
    EXPECT_FALSE(world.ContainsBody(a));
    EXPECT_TRUE(world.ContainsBody(b));
    world.ClearAllBodies();
    EXPECT_EQ(world.physicsBodies.Count(), 0);
}

TEST_F(WorldTest, WithoutCollisionsAStepIsTransformThenMotion) {
    world.worldConstants.floorPhysicsDefinitions->dynamicFrictionCoefficient = 0.2f;
    world.worldConstants.floorPhysicsDefinitions->rollingFrictionCoefficient = 0.01f;
    PhysicsBody* a = Ball({0, 0, 0}, {2, 0, 1});
    a->myMotion.angularVelocity = {0, 3, 1};
    PhysicsBody* b = Ball({10, 0, 0}, {-1, 0, 0});
    PhysicsBody* still = Ball({-10, 0, 0}, {3, 0, 0});
    still->type = PhysicsBody::PhysicsBodyType::StaticBody;
    PhysicsBody* ghost = Ball({0, 0, 10}, {3, 0, 0});
    ghost->shape->isActive = false;
    std::vector<std::unique_ptr<PhysicsBody>> expected;
    for (PhysicsBody* body : {a, b}) {
        expected.push_back(body->Clone());
        expected.back()->AdvanceTransform(0.05f);
        expected.back()->AdvanceMotion(0.05f, world.worldConstants);
    }
    world.Step(0.05f);
    EXPECT_EQ(a->currentTransform, expected[0]->currentTransform);
    EXPECT_EQ(a->myMotion, expected[0]->myMotion);
    EXPECT_EQ(b->currentTransform, expected[1]->currentTransform);
    EXPECT_EQ(b->myMotion, expected[1]->myMotion);
    EXPECT_EQ(X(still), -10);
    EXPECT_EQ(X(ghost), 0);
}

TEST_F(WorldTest, MaxCollisionSubsteps) {
    // A hits B a quarter into the step; B then hits C a third into the rest. Elastic, no friction: each
    // impact hands the whole speed on.
    struct Case {
        int substeps;
        float a, b, c;
    } cases[] = {
        // A stops at the impact; nothing else happens in the step. A met C too on its old path, but the
        // impact with B has put it where it stays.
        {0, 1, 2, 4},
        {1, 1, 3, 4},  // the rest of the step is a second pass, whose collision ends it
        {2, 1, 3, 4},
        {3, 1, 3, 6},  // two sub-steps, then C runs for the rest
    };
    for (const auto& c : cases) {
        PhysicsWorld w;
        w.maxCollisionSubsteps = c.substeps;
        std::vector<PhysicsBody*> keep{BallIn(w, {0, 0, 0}, {10, 0, 0}), BallIn(w, {2, 0, 0}),
                                       BallIn(w, {4, 0, 0})};
        w.Step(0.4f);
        EXPECT_NEAR(keep[0]->currentTransform.position.x, c.a, 1e-4) << c.substeps;
        EXPECT_NEAR(keep[1]->currentTransform.position.x, c.b, 1e-4) << c.substeps;
        EXPECT_NEAR(keep[2]->currentTransform.position.x, c.c, 1e-4) << c.substeps;
        float moving = c.substeps == 0 ? keep[1]->myMotion.velocity.x : keep[2]->myMotion.velocity.x;
        EXPECT_NEAR(moving, 10, 1e-4) << c.substeps;
    }
}

TEST_F(WorldTest, LastPassResolvesEveryCollisionInListOrderWithEvents) {
    PhysicsBody* a = Ball({0, 0, 0}, {10, 0, 0});
    PhysicsBody* b = Ball({2, 0, 0});
    PhysicsBody* c = Ball({10, 0, 5}, {-10, 0, 0});
    PhysicsBody* d = Ball({8.5f, 0, 5});
    std::vector<PhysicsBody*> before, after;
    world.onCollision.Add([&](Collision& col) {
        before.push_back(col.collidingBody1());
        // Raised before the resolution: the bodies still have their old motion.
        EXPECT_NE(col.collidingBody1()->myMotion.velocity.x, 0);
    });
    world.onAfterCollision.Add([&](Collision& col) {
        after.push_back(col.collidingBody1());
        EXPECT_EQ(col.collidingBody1()->myMotion.velocity.x, 0);
    });
    world.Step(0.2f);
    ASSERT_EQ(world.collisions.Count(), 2);
    std::vector<PhysicsBody*> listed{world.collisions[0].collidingBody1(),
                                     world.collisions[1].collidingBody1()};
    EXPECT_EQ(before, listed);
    EXPECT_EQ(after, listed);
    EXPECT_NEAR(X(a), 1, 1e-5);
    EXPECT_NEAR(b->myMotion.velocity.x, 10, 1e-5);
    EXPECT_NEAR(X(c), 9.5f, 1e-5);
    EXPECT_NEAR(d->myMotion.velocity.x, -10, 1e-5);
}

TEST_F(WorldTest, CancelledCollisionLeavesItsBodiesAlone) {
    for (bool force : {false, true}) {
        PhysicsWorld w;
        w.useForceResolution = force;
        std::vector<PhysicsBody*> keep = Cluster(w);
        int afterEvents = 0;
        w.onCollision.Add([](Collision& col) { col.isCanceled = true; });
        w.onAfterCollision.Add([&](Collision&) { ++afterEvents; });
        w.Step(0.1f);
        EXPECT_EQ(afterEvents, 0) << force;
        EXPECT_EQ(keep[0]->currentTransform.position, (Vector3{-2, 0, 0})) << force;
        EXPECT_EQ(keep[0]->myMotion.velocity, (Vector3{20, 0, 0})) << force;
        EXPECT_EQ(keep[1]->currentTransform.position, (Vector3{0, 0, 0})) << force;
        EXPECT_EQ(keep[1]->myMotion, PhysicsBody::MotionParams{}) << force;
    }
}

TEST_F(WorldTest, ContactNeedsAGapBelowTheMinimum) {
    struct Case {
        float gap;
        bool contact;
    } cases[] = {{0.001f, false}, {0.0009f, true}, {0, true}};
    for (const auto& c : cases) {
        PhysicsWorld w;
        PhysicsBody a, b;
        for (PhysicsBody* p : {&a, &b}) {
            p->type = kDynamic;
            p->shape = std::make_shared<SphereShape>(0.5f, 1);
            w.AddPhysicsBody(p);
        }
        // Exactly the reach the world computes: gap + r1 + r2.
        b.currentTransform.position = {c.gap + 0.5f + 0.5f, 0, 0};
        a.myMotion.velocity = {1, 0, 0};  // so that the boxes overlap
        w.Step(0.1f);
        EXPECT_EQ(w.contacts.Count(), c.contact ? 1 : 0) << c.gap;
    }
}

TEST_F(WorldTest, ForceResolutionInACluster) {
    world.useForceResolution = true;
    std::vector<PhysicsBody*> cluster = Cluster(world);
    PhysicsBody* a = cluster[0];
    PhysicsBody* c = cluster[2];
    Ball({30, 0, 30}, {0.5f, 0, 0});
    int before = 0, after = 0;
    world.onCollision.Add([&](Collision&) { ++before; });
    world.onAfterCollision.Add([&](Collision&) { ++after; });
    world.Step(0.1f);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);  // the contact-force model raises no after-event
    // The push went through the cluster, and nothing got faster than the fastest ball was.
    EXPECT_GT(c->myMotion.velocity.x, 0);
    for (auto& body : owned) EXPECT_LE(body->myMotion.velocity.magnitude(), 20.0001f);
    EXPECT_LT(a->myMotion.velocity.x, 20);
}

TEST_F(WorldTest, ForceModelNeedsAnApproachSpeed) {
    // A cluster, but A creeps into B at 0.00001 (the slowest motion there is) over a long step: the
    // impact has no duration to speak of, so the impulse resolution takes it.
    world.useForceResolution = true;
    PhysicsBody* a = Ball({-1.00005f, 0, 0}, {0.00001f, 0, 0});
    PhysicsBody* b = Ball({0, 0, 0});
    Ball({1, 0, 0});
    Ball({0, 0, 1});
    int after = 0;
    world.onAfterCollision.Add([&](Collision&) { ++after; });
    world.Step(10);
    EXPECT_EQ(after, 1);
    EXPECT_NEAR(b->myMotion.velocity.x, 0.00001f, 1e-9);
    EXPECT_NEAR(a->myMotion.velocity.x, 0, 1e-9);
}

// Counts how often the contact-force model moves it.
class CountingBody : public PhysicsBody {
public:
    int advances = 0;
    void AdvanceTransform(float deltaTime) override {
        ++advances;
        PhysicsBody::AdvanceTransform(deltaTime);
    }
};

TEST_F(WorldTest, ForceResolutionRunsItsStepsOrExitsEarly) {
    for (bool exitEarly : {false, true}) {
        PhysicsWorld w;
        w.useForceResolution = true;
        w.exitOnFirstChanceInForceResolution = exitEarly;
        Cluster(w);
        CountingBody far;
        far.type = kDynamic;
        far.shape = std::make_shared<SphereShape>(0.5f, 1);
        far.currentTransform.position = {50, 0, 50};
        w.AddPhysicsBody(&far);
        w.Step(0.1f);
        // One free motion, then one advance per iteration of the model.
        if (exitEarly) {
            EXPECT_GE(far.advances, 1 + 6);
            EXPECT_LT(far.advances, 1 + 20);
        } else {
            EXPECT_EQ(far.advances, 1 + 20);
        }
    }
}

TEST_F(WorldTest, SphereCast) {
    PhysicsBody* wall = Wall({5, 0, -3}, {5, 0, 3});
    PhysicsBody* near = Ball({2, 0, 0.3f});
    PhysicsBody* overlapping = Ball({0.3f, 0, 0});
    Ball({2, 0, 3});  // beside the path
    auto definition = std::make_shared<PhysicsBodyDefinition>();
    auto& hits = world.SphereCastAll({{0, 0, 0}, {2, 0, 0}}, 0.25f, 2, 10, definition, {0, 1, 0});
    // In body order, not by time; the ball at the origin is overlapped and approached.
    ASSERT_EQ(hits.Count(), 3);
    EXPECT_EQ(hits[0].body2.body, wall);
    EXPECT_EQ(hits[1].body2.body, near);
    EXPECT_EQ(hits[2].body2.body, overlapping);
    EXPECT_EQ(hits[0].body1.body, world.sphereCastBody());
    EXPECT_EQ(world.sphereCastBody()->physicsDefinitions, definition);
    EXPECT_EQ(world.sphereCastBody()->myMotion.velocity, (Vector3{10, 0, 0}));
    EXPECT_EQ(X(near), 2);  // nothing moved

    // No motion, no collision: not even the body it overlaps at the origin.
    EXPECT_EQ(world.SphereCastAll({{0, 0, 0}, {}}, 0.25f, 1, 10, definition, {}).Count(), 0);
    EXPECT_EQ(world.SphereCastAll({{0, 0, 0}, {1, 0, 0}}, 0.25f, 1, 0, definition, {}).Count(), 0);
}

TEST_F(WorldTest, FixedIntegrationStep) {
    world.worldConstants.floorPhysicsDefinitions->dynamicFrictionCoefficient = 0.2f;
    PhysicsBody* a = Ball({0, 0, 0}, {2, 0, 0});
    auto expected = a->Clone();
    // An integration step of 0 or less would never finish: nothing happens.
    world.Step(0.1f, 0);
    world.Step(0.1f, -1);
    EXPECT_EQ(a->currentTransform, expected->currentTransform);
    world.Step(0.1f, 0.02f);
    expected->AdvanceTransformAndMotion(0.1f, 0.02f, world.worldConstants);
    EXPECT_EQ(a->currentTransform, expected->currentTransform);
    EXPECT_EQ(a->myMotion, expected->myMotion);

    // With a wall ahead the step is cut into integration steps and the impact resolved.
    world.worldConstants.floorPhysicsDefinitions->dynamicFrictionCoefficient = 0;
    Wall({1, 0, -3}, {1, 0, 3});
    world.Step(1, 0.02f);
    EXPECT_LT(X(a), 0.5f + 1e-4f);
    EXPECT_LT(a->myMotion.velocity.x, 0);
}

}  // namespace
