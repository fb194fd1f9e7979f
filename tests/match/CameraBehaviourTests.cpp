#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "match/CameraBehaviour.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.05f;
const Vector3 kHome{0, 2.5f, 10};

class CameraBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        SceneObject* object = SceneObject::Create("Main Camera");
        object->transform().SetPosition(kHome);
        camera = object->AddComponent<CameraBehaviour>();
        ball = SceneObject::Create("Ball");
    }
    void TearDown() override { Engine::Reset(); }

    static void Step(float seconds) {
        for (float t = 0; t + 1e-4f < seconds; t += kFrame) Engine::Step(kFrame);
    }
    float CameraZ() const { return camera->transform().position().z; }

    CameraBehaviour* camera = nullptr;
    SceneObject* ball = nullptr;
};

// The camera slides along z a gap behind the ball; it starts only once the gap is reached and stays where
// it is once the ball has passed the stop line.
TEST_F(CameraBehaviourTest, FollowsABallKeepingTheGapUntilTheStopLine) {
    camera->ballStop = camera->GetBallStop(nullptr);
    SceneObject* jack = SceneObject::Create("Jack");
    jack->transform().SetPosition({0, 0, -10});
    camera->ballStop = camera->GetBallStop(jack);
    EXPECT_FLOAT_EQ(camera->ballStop, -9.34f);
    camera->FollowBall(ball);
    struct Case {
        float ballZ;
        float cameraZ;
    };
    for (Case c : {Case{8.5f, 10}, Case{7, 9}, Case{-9, -7}, Case{-9.5f, -7}, Case{-12, -7}}) {
        SCOPED_TRACE(c.ballZ);
        ball->transform().SetPosition({0.5f, 0.5f, c.ballZ});
        Engine::Step(kFrame);
        EXPECT_FLOAT_EQ(CameraZ(), c.cameraZ);
        EXPECT_EQ(camera->transform().position().y, kHome.y);
    }
    EXPECT_EQ(camera->GetCameraPositionToFollowBall(ball, camera->ballStop).z, -7) << "past the line: stays";
    camera->StopFollowingAndReset();
    EXPECT_EQ(camera->transform().position(), kHome);
    EXPECT_FALSE(camera->IsMoving());
}

// The classic return waits 1 s of game time, then moves home at 30 units per second and calls back once;
// from home it calls back as the pause ends; a reset during the pause does not stop the call.
TEST_F(CameraBehaviourTest, TheReturnHomePausesThenMovesAndCallsBackOnce) {
    struct Case {
        const char* name;
        float away;
        bool resetInPause;
        float calledAt;
    };
    for (Case c : {Case{"15 units away", 15, false, 1.5f}, Case{"at home", 0, false, 1},
                   Case{"reset during the pause", 15, true, 1}}) {
        SCOPED_TRACE(c.name);
        camera->transform().SetPosition(kHome + Vector3(0, 0, -c.away));
        camera->FollowBall(ball);
        std::vector<double> calls;
        const double start = Time::TimeSinceStart();
        camera->MoveToInitialPosition([&] { calls.push_back(Time::TimeSinceStart() - start); });
        EXPECT_FALSE(camera->IsMoving());
        if (c.resetInPause) {
            Step(0.5f);
            camera->StopFollowingAndReset();
            EXPECT_EQ(camera->transform().position(), kHome);
        }
        Step(3);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_NEAR(calls[0], c.calledAt, kFrame + 1e-3);
        EXPECT_NEAR((camera->transform().position() - kHome).Magnitude(), 0, 1e-4f);
    }
}

// The action-queue model's eased return ends with the reset, even over no distance at all (after one
// frame); its follow routine tracks the ball until its owner stops it.
TEST_F(CameraBehaviourTest, TheEasedRoutinesReturnHomeAndFollow) {
    Engine::Step(kFrame);  // so that the routine sees a frame time from its first step
    for (float away : {0.0f, 6.3f}) {
        SCOPED_TRACE(away);
        camera->transform().SetPosition(kHome + Vector3(0, 0, -away));
        Routine back = camera->MoveToInitialPositionAction(EaseType::OutQuad, 12);
        int frames = 0;
        while (back.MoveNext()) {
            ++frames;
            Engine::Step(kFrame);
        }
        EXPECT_EQ(frames, away == 0 ? 1 : 11) << "frames until 0.525 s have passed";
        EXPECT_EQ(camera->transform().position(), kHome);
    }

    SceneObject* jack = SceneObject::Create("Jack");
    jack->transform().SetPosition({0, 0, -4});
    Routine follow = camera->UpdateCameraPositionAction(ball, jack);
    for (float z : {5.0f, 0.0f, -3.5f}) {
        ball->transform().SetPosition({0, 0.5f, z});
        ASSERT_TRUE(follow.MoveNext());
    }
    EXPECT_FLOAT_EQ(CameraZ(), 2) << "the last position past the stop line at -3.34 is not followed";
}

}  // namespace
