#include <algorithm>
#include <string>

#include "engine/render/ParticleSystem.h"
#include "match/FountainEffect.h"
#include "match/SeaTrigger.h"
#include "tests/match/BallTestSupport.h"

using namespace engine;
using balltest::BallTest;

namespace {

int LiveSplashes() {
    int count = 0;
    for (auto* root : SceneObject::Roots())
        if (root->name() == "Splash" && root->activeSelf() && !root->IsDestroyQueued()) ++count;
    return count;
}

// Past the open far end a ball falls into the ditch and is out: at rest, kinematic, inactive and reported.
// Only a ball counts as drowned; the jack that left the court does not.
TEST_F(BallTest, LeavingTheCourtDrownsABallButNotTheJack) {
    for (bool jack : {true, false}) {
        SCOPED_TRACE(jack ? "jack" : "ball");
        Build("OldArena");
        BallBase* ball = InHand(jack ? BallPrefabs::Jack() : BallPrefabs::Ball());
        EXPECT_EQ(ball->isJack(), jack);
        ball->ThrowBallToPosition({0, 0, Court::endZ - 4});
        ASSERT_TRUE(StepUntil([&] { return !controller->drowned.empty(); }));
        EXPECT_EQ(controller->drowned.front(), ball);
        EXPECT_EQ(ball->HasDrowned(), !jack);
        EXPECT_FALSE(ball->gameObject()->activeSelf());
        EXPECT_TRUE(ball->myBody->isKinematic());
        EXPECT_FALSE(ball->myBody->useGravity());
        EXPECT_FALSE(ball->trackingBall);
        EXPECT_EQ(controller->stops, 0);

        // The controller can put it back on the court.
        const Vector3 back(0, Court::floorTop + ball->transform().localScale().x / 2, -3);
        ball->ResetBall(back);
        StepUntil([] { return false; }, 0.5f);
        EXPECT_TRUE(ball->gameObject()->activeSelf());
        EXPECT_NEAR(ball->getBallPosition().z, back.z, 1e-3f);
        EXPECT_TRUE(ball->isBallStill());
    }
}

// In the dock arena the far end is the sea: a ball splashes as it falls in and drowns only when it has sunk
// out through the bottom; the splash is cleared once its particles end.
TEST_F(BallTest, TheSeaSplashesOnEntryAndDrownsOnExit) {
    Build("DockArena");
    auto* sea = arena->FindChild("Sea")->GetComponent<SeaTrigger>();
    BallBase* ball = InHand(BallPrefabs::Ball());
    ball->ThrowBallToPosition({0, 0, Court::endZ - 4});
    ASSERT_TRUE(StepUntil([&] { return !sea->splashes.empty(); }));
    EXPECT_EQ(LiveSplashes(), 1);
    EXPECT_TRUE(controller->drowned.empty()) << "not yet: it is still sinking";
    SceneObject* splash = sea->splashes.front().get();
    ASSERT_TRUE(splash);
    EXPECT_NEAR(splash->transform().position().y, Court::seaSurface, 0.5f);
    EXPECT_EQ(splash->GetComponent<ParticleSystem>()->playCount(), 1);

    ASSERT_TRUE(StepUntil([&] { return !controller->drowned.empty(); }));
    EXPECT_TRUE(ball->HasDrowned());
    EXPECT_GT(ball->getBallPosition().y, -5) << "out before the controller stops waiting for it";
    ASSERT_TRUE(StepUntil([&] { return sea->splashes.empty(); }, 3));
    StepUntil([] { return false; }, 0.1f);
    EXPECT_EQ(LiveSplashes(), 0);
}

// The park's fountain splashes its spots half a second apart; after the last the first splashes once
// more, then 4.5 s pass before the next circle. Old splashes go away; a fountain without spots keeps time.
TEST_F(BallTest, TheFountainSplashesItsSpotsInCircles) {
    Build("ParkArena");
    auto* fountain = arena->FindChild("Fountain")->GetComponent<FountainEffect>();
    ASSERT_EQ(fountain->smallSplashes.size(), 6u);
    const float frame = 0.125f;  // exact, so the half-second timer lands on frames
    std::vector<Ref<SceneObject>> counted;
    std::vector<std::pair<int, int>> seen;  // (frame, spot)
    for (int f = 1; f <= 80; ++f) {
        Engine::Step(frame);
        for (auto* root : SceneObject::Roots()) {
            if (root->name() != "Splash" || std::find(counted.begin(), counted.end(), root) != counted.end())
                continue;
            counted.emplace_back(root);
            for (int spot = 0; spot < 6; ++spot)
                if (Vector3::Distance(root->transform().position(),
                                      fountain->smallSplashes[spot]->transform().position()) < 1e-4f)
                    seen.emplace_back(f, spot);
        }
    }
    const std::vector<std::pair<int, int>> expected{{4, 0},  {8, 1},  {12, 2}, {16, 3}, {20, 4}, {24, 5},
                                                    {28, 0}, {64, 0}, {68, 1}, {72, 2}, {76, 3}, {80, 4}};
    EXPECT_EQ(seen, expected);
    EXPECT_LE(fountain->splashes.size(), 3u);
    EXPECT_LE(LiveSplashes(), 3);

    fountain->smallSplashes.clear();
    for (int i = 0; i < 60; ++i) Engine::Step(frame);
    EXPECT_EQ(fountain->currentIndex, 0);
}

}  // namespace
