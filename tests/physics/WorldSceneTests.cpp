#include <gtest/gtest.h>

#include <vector>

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
