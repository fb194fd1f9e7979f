#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "physics/Shape.h"
#include "tests/physics/BallScene.h"
#include "tests/physics/ReferenceDetector.h"
#include "tests/support/HeapCounter.h"

namespace {

using physicstests::BallScene;

constexpr float kDt = 1.0f / 60;
constexpr int kSteps = 1000;

using State = BallScene::BallState;

TEST(WorldScene, ThousandStepsOfManyBallsStayInsideLoseEnergyAndRepeatExactly) {
    for (int substeps : {0, 4}) {
        BallScene scene(256, 2024);
        scene.world.maxCollisionSubsteps = substeps;
        const std::vector<State> start = scene.Save();
        const double startEnergy = scene.KineticEnergy();
        int collisions = 0;
        for (int step = 0; step < kSteps; ++step) {
            scene.world.Step(kDt);
            collisions += scene.world.collisions.Count();
            ASSERT_TRUE(scene.AllFinite()) << "step " << step;
            ASSERT_TRUE(scene.AllInside()) << "step " << step;
            ASSERT_LE(scene.KineticEnergy(), startEnergy) << "step " << step;
        }
        EXPECT_GT(collisions, 100) << substeps;  // the scene does collide
        const std::vector<State> end = scene.Save();

        // The same seed in a fresh world gives the same poses, bit for bit (the states compare as floats
        // here, and no NaN is among them).
        BallScene again(256, 2024);
        again.world.maxCollisionSubsteps = substeps;
        for (int step = 0; step < kSteps; ++step) again.world.Step(kDt);
        EXPECT_TRUE(again.Save() == end) << substeps;

        // Replayed in the first world, whose lists have all reached their largest sizes: no step
        // allocates, and the result is again the same.
        scene.Restore(start);
        testsupport::AllocationScope scope;
        for (int step = 0; step < kSteps; ++step) scene.world.Step(kDt);
        EXPECT_EQ(scope.Count(), 0u) << substeps;
        EXPECT_TRUE(scene.Save() == end) << substeps;
    }
}

}  // namespace

namespace {

TEST(WorldScene, BroadPhaseFindsTheCollisionsOfTestingEveryPair) {
    BallScene scene(300, 7);
    QZPhysics::SweepBroadPhase broadPhase;
    QZPhysics::QZBetterList<QZPhysics::Collision> swept, reference;
    QZPhysics::QZBetterList<QZPhysics::ColliderBody> scratch;
    int compared = 0;
    for (int step = 0; step < 120; ++step) {
        scene.world.Step(kDt);
        if (step % 10) continue;
        // A longer look ahead than a step, so that many pairs meet.
        physicstests::DetectWithBroadPhase(broadPhase, scene.world.physicsBodies, 0.5f,
                                           scene.world.worldConstants, swept);
        physicstests::DetectAllPairs(scene.world.physicsBodies, 0.5f, scene.world.worldConstants, scratch,
                                     reference);
        EXPECT_EQ(physicstests::CollisionSet(swept), physicstests::CollisionSet(reference)) << step;
        EXPECT_EQ(physicstests::FirstTimeOfImpact(swept), physicstests::FirstTimeOfImpact(reference)) << step;
        compared += reference.Count();
    }
    EXPECT_GT(compared, 50);
}

}  // namespace

namespace {

using namespace QZPhysics;

// A closed court 4 wide and 24 long (x from -2 to 2, z from 0 to 24), with the scene's materials.
class Court {
public:
    static constexpr float kHalfWidth = 2, kLength = 24;

    Court() {
        material->restitutionCoefficient = 0.9f;
        material->dynamicFrictionCoefficient = 0.2f;
        world.worldConstants.floorPhysicsDefinitions->dynamicFrictionCoefficient = 0.2f;
        world.worldConstants.floorPhysicsDefinitions->rollingFrictionCoefficient = 0.01f;
        const float w = kHalfWidth;
        const Vector3 corners[4] = {{-w, 0, 0}, {w, 0, 0}, {w, 0, kLength}, {-w, 0, kLength}};
        for (int i = 0; i < 4; ++i) {
            auto wall = std::make_unique<PhysicsBody>();
            wall->shape = std::make_shared<LineShape>(corners[i], corners[(i + 1) % 4]);
            wall->physicsDefinitions = material;
            Keep(std::move(wall));
        }
    }
    PhysicsBody* Ball(Vector3 at, Vector3 velocity, float radius = 0.15f) {
        auto ball = std::make_unique<PhysicsBody>();
        ball->type = PhysicsBody::PhysicsBodyType::DynamicBody;
        ball->shape = std::make_shared<SphereShape>(radius, 1.0f);
        ball->physicsDefinitions = material;
        ball->currentTransform.position = at;
        ball->myMotion.velocity = velocity;
        balls.push_back(ball.get());
        return Keep(std::move(ball));
    }
    int Outside() const {
        int outside = 0;
        for (const PhysicsBody* b : balls) {
            const Vector3& p = b->currentTransform.position;
            if (!(std::fabs(p.x) < kHalfWidth && p.z > 0 && p.z < kLength)) ++outside;
        }
        return outside;
    }

    PhysicsWorld world;
    std::vector<PhysicsBody*> balls;

private:
    PhysicsBody* Keep(std::unique_ptr<PhysicsBody> body) {
        world.AddPhysicsBody(body.get());
        owned_.push_back(std::move(body));
        return owned_.back().get();
    }
    std::shared_ptr<PhysicsBodyDefinition> material = std::make_shared<PhysicsBodyDefinition>();
    std::vector<std::unique_ptr<PhysicsBody>> owned_;
};

// Bodies that already overlap while approaching meet where they are; none jumps back along its path, and
// none leaves the court.
TEST(WorldScene, OverlappingBodiesMeetWhereTheyAreAndStayInTheCourt) {
    struct Start {
        Vector3 at, velocity;
    };
    struct Case {
        const char* name;
        std::vector<Start> balls;
    } cases[] = {
        // Two balls of radius 0.15 overlapping by 0.01, near the back wall.
        {"same way", {{{0, 0, 1.00f}, {0, 0, 3.01f}}, {{0, 0, 1.29f}, {0, 0, 3.00f}}}},
        {"head-on", {{{0, 0, 1.00f}, {0, 0, 3}}, {{0, 0, 1.29f}, {0, 0, -3}}}},
        {"one at rest", {{{0, 0, 1.00f}, {0, 0, 3}}, {{0, 0, 1.29f}, {}}}},
        {"same way, towards the back wall",
         {{{0, 0, 1.00f}, {0, 0, -3.00f}}, {{0, 0, 1.29f}, {0, 0, -3.01f}}}},
        // One ball overlapping a wall by 0.05: into the back wall, away from it, and into the side wall at a
        // shallow angle (going back along its path would take it behind the back wall).
        {"into the wall", {{{0, 0, 0.10f}, {0, 0, -3}}}},
        {"leaving the wall", {{{0, 0, 0.10f}, {0, 0, 3}}}},
        {"along the side wall", {{{-1.90f, 0, 1.00f}, {-0.05f, 0, 3}}}},
    };
    for (const auto& c : cases) {
        Court court;
        for (const Start& start : c.balls) court.Ball(start.at, start.velocity);
        court.world.Step(kDt);
        // Met at the start, or moved by at most one step of its own motion.
        for (size_t i = 0; i < c.balls.size(); ++i) {
            Vector3 moved = court.balls[i]->currentTransform.position - c.balls[i].at;
            EXPECT_LE(moved.magnitude(), c.balls[i].velocity.magnitude() * kDt + 1e-5f)
                << c.name << ", " << i;
        }
        int firstOutside = -1;
        for (int step = 1; step <= 600 && firstOutside < 0; ++step) {
            if (court.Outside() > 0) firstOutside = step;
            court.world.Step(kDt);
        }
        EXPECT_EQ(firstOutside, -1) << c.name;
    }
}

// The example of two balls rolling the same way at nearly the same speed: after one step both are still
// where they started, and they have exchanged most of their speeds.
TEST(WorldScene, BallsRollingTheSameWayOverlappingStayPut) {
    Court court;
    PhysicsBody* back = court.Ball({0, 0, 1.00f}, {0, 0, 3.01f});
    PhysicsBody* front = court.Ball({0, 0, 1.29f}, {0, 0, 3.00f});
    court.world.Step(kDt);
    EXPECT_FLOAT_EQ(back->currentTransform.position.z, 1.00f);
    EXPECT_FLOAT_EQ(front->currentTransform.position.z, 1.29f);
    EXPECT_LT(back->myMotion.velocity.z, front->myMotion.velocity.z);
    EXPECT_NEAR(back->myMotion.velocity.z + front->myMotion.velocity.z, 6.01f, 1e-4f);
}

// Balls thrown down a closed court from one end, packed so that many start nearly touching: every ball is
// inside at every step.
TEST(WorldScene, BallsThrownDownAClosedCourtStayInside) {
    Court court;
    std::mt19937 rng(7);
    for (int i = 0; i < 256; ++i)
        court.Ball({-1.8f + 0.39f * static_cast<float>(i % 10), 0, 0.2f + 0.31f * static_cast<float>(i / 10)},
                   {physicstests::Uniform(rng, -1, 1), 0, physicstests::Uniform(rng, 1, 8)});
    int collisions = 0;
    for (int step = 0; step < 600; ++step) {
        court.world.Step(kDt);
        collisions += court.world.collisions.Count();
        ASSERT_EQ(court.Outside(), 0) << "step " << step;
    }
    EXPECT_GT(collisions, 1000);
}

}  // namespace
