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
    struct Case {
        const char* name;
        float z1, v1, z2, v2;  // on the court's middle line; z2 is unused for a single ball
        bool twoBalls;
    } cases[] = {
        // Two balls of radius 0.15 overlapping by 0.01, near the back wall.
        {"same way", 1.00f, 3.01f, 1.29f, 3.00f, true},
        {"head-on", 1.00f, 3, 1.29f, -3, true},
        {"one at rest", 1.00f, 3, 1.29f, 0, true},
        {"same way, towards the back wall", 1.00f, -3.00f, 1.29f, -3.01f, true},
        // One ball overlapping the back wall by 0.05, going into it or away from it.
        {"into the wall", 0.10f, -3, 0, 0, false},
        {"leaving the wall", 0.10f, 3, 0, 0, false},
    };
    for (const auto& c : cases) {
        Court court;
        PhysicsBody* a = court.Ball({0, 0, c.z1}, {0, 0, c.v1});
        PhysicsBody* b = c.twoBalls ? court.Ball({0, 0, c.z2}, {0, 0, c.v2}) : nullptr;
        court.world.Step(kDt);
        // Met at the start, or moved by at most one step's own motion.
        EXPECT_NEAR(a->currentTransform.position.z, c.z1, 3.01f * kDt + 1e-5f) << c.name;
        if (b) {
            EXPECT_NEAR(b->currentTransform.position.z, c.z2, 3.01f * kDt + 1e-5f) << c.name;
        }
        for (int step = 0; step < 600; ++step) {
            ASSERT_EQ(court.Outside(), 0) << c.name << ", step " << step;
            court.world.Step(kDt);
        }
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
    auto uniform = [&](float lo, float hi) {
        return lo + (hi - lo) * static_cast<float>(rng() >> 8) * (1.0f / 16777216.0f);
    };
    for (int i = 0; i < 256; ++i)
        court.Ball({-1.8f + 0.39f * static_cast<float>(i % 10), 0, 0.2f + 0.31f * static_cast<float>(i / 10)},
                   {uniform(-1, 1), 0, uniform(1, 8)});
    int collisions = 0;
    for (int step = 0; step < 600; ++step) {
        court.world.Step(kDt);
        collisions += court.world.collisions.Count();
        ASSERT_EQ(court.Outside(), 0) << "step " << step;
    }
    EXPECT_GT(collisions, 1000);
}

}  // namespace
