#include <cmath>

#include "engine/core/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "match/ArrowController.h"
#include "match/BallBase.h"
#include "match/Court.h"
#include "match/HumanPlayer.h"
#include "match/MatchUI.h"
#include "match/TouchAim.h"
#include "tests/match/MatchTestSupport.h"

using namespace engine;
using namespace matchtest;

namespace {

class HumanPlayerTest : public MatchSceneTest {
protected:
    // A pass-and-play match whose first thrower (tag 1, the opponent in the first match) holds the jack.
    HumanPlayer& Aiming() {
        Load(MakeSettings(GameMode::GameModePassToPlay));
        EXPECT_TRUE(StepUntil([&] { return human(1)->inThrow; }, 5));
        return *human(1);
    }

    static Vector2 OnScreen(Vector3 world) {
        Vector3 p = Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
};

// The aim point lies 0.45 inch beyond the finger, on the line from the ball, and never nearer than 10
// pixels; the arrow points at the court under it.
TEST_F(HumanPlayerTest, TheAimPointLiesBeyondTheFingerByTheScreensDensity) {
    struct Case {
        float dpi;
        float pixels;
    };
    for (Case c : {Case{160, 72}, Case{20, 10}}) {
        SCOPED_TRACE(c.dpi);
        Screen::SetDpi(c.dpi);
        HumanPlayer& player = Aiming();
        ArrowController& arrow = *player.arrow;
        EXPECT_NEAR(arrow.origin.z, Court::throwLineZ, 0.05f) << "the ball waits at the throw line";
        const Vector2 ball = OnScreen(arrow.origin);
        const Vector2 finger = ball + Vector2(40, 150);
        TouchAim::Press(*hud(), finger);
        Step();
        ASSERT_TRUE(player.adjustingDirection);
        EXPECT_NEAR(arrow.pointingTo.y, Court::aimPlaneHeight, 1e-4f);
        const Vector2 aimed = OnScreen(arrow.pointingTo);
        EXPECT_NEAR((aimed - finger).Magnitude(), c.pixels, 0.05f);
        EXPECT_NEAR((aimed - ball).Magnitude(), (finger - ball).Magnitude() + c.pixels, 0.05f)
            << "beyond the finger, seen from the ball";
        TouchAim::Lift(finger);
        Step();
    }
}

// A release with the arrow turned back towards the thrower cancels: the arrow goes idle and the jack stays
// in hand. The longest jack throw then rolls 0.9 of the court from the throw line, whatever the finger's
// overshoot.
TEST_F(HumanPlayerTest, AReleasePointingBackCancelsAndTheJacksLongestThrowIsCapped) {
    HumanPlayer& player = Aiming();
    BallBase* jack = player.ball.get();
    const Vector2 ball = OnScreen(player.arrow->origin);
    const Vector2 sideways = ball + Vector2(600, 2);
    TouchAim::Press(*hud(), sideways);
    Step();
    ASSERT_GT(
        player.arrow
            ->worldPosition(player.minArrowDistanceForBall(*jack), player.maxArrowDistanceForBall(*jack))
            .z,
        player.minThrowZ);
    TouchAim::Lift(sideways);
    Step(3);
    EXPECT_TRUE(player.inThrow);
    EXPECT_FALSE(player.adjustingDirection);
    EXPECT_EQ(player.arrow->pointingTo, player.arrow->IdlePosition());
    EXPECT_TRUE(jack->myBody->isKinematic()) << "still in hand";

    ASSERT_TRUE(ThrowByTouch(1, {0, 0, -40}));
    ASSERT_TRUE(StepUntil([&] { return human(0)->inThrow || human(1)->inThrow; }, 10));
    // A little short: the jack drops from the hand onto the floor and hops as it lands.
    EXPECT_NEAR(jack->getBallPosition().z, Court::throwLineZ - 0.9f * Court::fieldLeght, 0.25f);
    EXPECT_NEAR(jack->getBallPosition().x, 0, 0.05f);
}

// Pausing freezes the aim; a finger lifted during the pause throws in the first frame after the resume.
TEST_F(HumanPlayerTest, AFingerLiftedDuringAPauseThrowsOnTheFirstFrameAfterIt) {
    HumanPlayer& player = Aiming();
    BallBase* jack = player.ball.get();
    const Vector2 ball = OnScreen(player.arrow->origin);
    TouchAim::Press(*hud(), ball + Vector2(0, 120));
    Step();
    const Vector3 aimed = player.arrow->pointingTo;

    hud()->onPause.Invoke();
    TouchAim::Hold(ball + Vector2(200, 200));
    Step();
    EXPECT_EQ(player.arrow->pointingTo, aimed) << "the arrow is frozen";
    TouchAim::Lift(ball + Vector2(200, 200));
    Step(10);
    EXPECT_TRUE(player.inThrow);
    EXPECT_TRUE(jack->myBody->isKinematic());

    hud()->onResume.Invoke();
    Step();
    EXPECT_FALSE(player.inThrow);
    EXPECT_FALSE(jack->myBody->isKinematic()) << "launched";
    EXPECT_TRUE(player.arrow->isHidden());
}

}  // namespace
