/*
 * Plays a human player's turn with a scripted pointer and button, and checks when a release
 * throws, how the turn's time runs and what the aiming sample reports. The turn is started on the
 * player directly, not through the container's queue, so Frame steps the engine and then updates
 * the player itself. Pointer and button must be set before the frame that is to see them. The
 * completion callback counts throws and keeps the last result for the tests to read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "match/ArrowController.h"
#include "match/BocceBall.h"
#include "match/GameMechanicsUI.h"
#include "match/HumanBoccePlayer.h"
#include "tests/match/ActionQueueTestSupport.h"
#include "ui/InputControl.h"

using engine::Vector3;

namespace {

namespace V2 = aqtest::V2;

class HumanBoccePlayerTest : public aqtest::CourtTest {
protected:
    void SetUp() override {
        // The court has to stand before a ball can be placed on it, and the turn needs that ball.
        CourtTest::SetUp();
        ball = Place(false, {0, 0.5f, 8});
        StartTurn();
    }

    // Can be called again for a further turn with the same ball. The count of throws is not reset,
    // so it runs on across turns.
    void StartTurn() {
        V2::BoccePlayer::StartTurnArguments arguments;
        arguments.ball = ball;
        arguments.gameArguments = ga;
        arguments.startTurn = std::make_shared<V2::GameContainer::StartTurnParams>();
        arguments.startTurn->turnId = "t";
        arguments.onComplete = [this](const V2::BoccePlayer::TurnCompleteArguments& result) {
            ++throws;
            thrown = result;
        };
        player().StartTurn(arguments);
    }

    V2::HumanBoccePlayer& player() { return human(0); }

    // A frame of the turn: the engine's, then the player's step, as the turn action makes it.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step();
            player().Update();
        }
    }
    // Puts the pointer on the court point (it moves at the next frame).
    void PointAt(Vector3 world) {
        const Vector3 screenPoint = camera->WorldToScreenPoint(world);
        engine::Input::SetMousePosition({screenPoint.x, screenPoint.y});
        Step();
    }
    void Drag(int frames = 3) {
        input->mouseButton = true;
        Frame(frames);
    }
    void Release() {
        input->mouseButton = false;
        Frame();
    }

    V2::BocceBall* ball = nullptr;
    int throws = 0;
    V2::BoccePlayer::TurnCompleteArguments thrown;
};

TEST_F(HumanBoccePlayerTest, ReleasingWithoutPowerCancelsAndOnlyAPoweredReleaseThrows) {
    // On the arrow's own origin the push has no direction: the aim is the origin, with no power.
    PointAt(arrow->origin);
    Drag();
    EXPECT_TRUE(player().turnState.isMousePressed);
    EXPECT_EQ(player().turnState.arrowParams.intensity, 0);
    Release();
    EXPECT_EQ(throws, 0);
    EXPECT_FALSE(player().turnState.isMousePressed);

    // Above the horizon the ray misses the floor: the aim falls back to none.
    engine::Input::SetMousePosition({360, static_cast<float>(engine::Screen::height()) - 1});
    Drag();
    EXPECT_EQ(player().turnState.arrowParams.intensity, 0);
    // With no point on the floor the angle falls back to straight down the court.
    EXPECT_EQ(player().turnState.arrowParams.angle, 180);
    Release();
    EXPECT_EQ(throws, 0);
    // Neither release without power has used up the turn.
    EXPECT_TRUE(player().isInTurn());

    // A second press down the court aims and throws on release.
    PointAt({0, 0.5f, 6});
    Drag();
    // Copied before the release, to be compared with what the throw reports.
    const ArrowController::ArrowParams aim = player().turnState.arrowParams;
    EXPECT_GT(aim.intensity, 0);
    // Straight down the court may read as 180 or as -180, hence the absolute value.
    EXPECT_NEAR(std::abs(aim.angle), 180, 1);
    Release();
    ASSERT_EQ(throws, 1);
    EXPECT_EQ(thrown.ball.get(), ball);
    EXPECT_EQ(thrown.launch.intensity, aim.intensity);
    EXPECT_EQ(thrown.startTurn->turnId, "t");
    EXPECT_FALSE(player().isInTurn());
    // Once thrown, nothing more is reported.
    Drag();
    Release();
    EXPECT_EQ(throws, 1);
}

TEST_F(HumanBoccePlayerTest, TurnTimeCountsAcrossCancelledDragsAndRestartsWithEachTurn) {
    Frame(10);
    const float waited = player().turnState.turnTime;
    EXPECT_NEAR(waited, 10 * aqtest::kFrame, 1e-4f);
    PointAt(arrow->origin);
    Drag();
    Release();
    ASSERT_EQ(throws, 0);
    Frame(5);
    // Drag takes 3 frames, Release 1 and Frame 5, and PointAt steps one more, so the time must
    // have grown by more than nine frames if the cancelled drag did not reset it.
    EXPECT_GT(player().turnState.turnTime, waited + 9 * aqtest::kFrame);

    player().EndTurn();
    StartTurn();
    // The new turn may have counted a frame at most, far less than the time built up before.
    EXPECT_LE(player().turnState.turnTime, aqtest::kFrame);
}

TEST_F(HumanBoccePlayerTest, TheAimingSampleTellsTheAimOnTheCourt) {
    ga->worldOffset = {0, 0, 1};
    Frame();
    QZBocce::PlayerControl waiting = player().GetPlayerControl();
    EXPECT_EQ(waiting.MessageType, QZBocce::MsgType::MtPlayerControl);
    EXPECT_EQ(waiting.State, QZBocce::PlayerControlState::Aiming);
    EXPECT_EQ(waiting.TurnId, "t");
    EXPECT_EQ(waiting.Angle, 180);
    EXPECT_EQ(waiting.PowerPercent, 0);
    EXPECT_FALSE(waiting.IsFingerDown);
    ASSERT_TRUE(waiting.Position);
    // The ball lies at z = 8 and the court's offset is 1, so the sample gives 8 - 1 = 7.
    EXPECT_EQ(waiting.Position->z, 7);
    EXPECT_EQ(waiting.TurnTime, player().turnState.turnTime);

    PointAt({1, 0.5f, 4});
    Drag();
    QZBocce::PlayerControl aiming = player().GetPlayerControl();
    EXPECT_TRUE(aiming.IsFingerDown);
    EXPECT_GT(aiming.PowerPercent, 0);
    EXPECT_EQ(aiming.Angle, player().turnState.arrowParams.angle);
    ASSERT_TRUE(aiming.FingerPosViewport);
    // The finger is reported as a share of the view and not in pixels, so it is compared with the
    // viewport point of the spot pressed.
    const Vector3 viewport = camera->WorldToViewportPoint({1, 0.5f, 4});
    EXPECT_NEAR(aiming.FingerPosViewport->x, viewport.x, 1e-3f);
    EXPECT_NEAR(aiming.FingerPosViewport->y, viewport.y, 1e-3f);
}

}  // namespace
