/*
 * Moves the tutorial's pointer, hand and bubble through long frames and compares where they stand
 * with positions worked out in advance. PointTo and UIHand travel with the time of the frames that
 * follow their start call, while UINotification places itself inside the show call and then
 * follows its target. The ring, trail and label they steer are created and assigned by the test
 * before that call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineTest.h"
#include "ui/PointTo.h"
#include "ui/UIHand.h"
#include "ui/UINotification.h"

using engine::Engine;
using engine::SceneObject;
using engine::Vector3;

namespace {

// No cameras in these scenes: world, screen and interface points are the same, on a 1280 x 720 screen.
class TutorialPointersTest : public testsupport::EngineTest {};

// Compares by component with a tolerance, as the positions come out of float interpolation and
// sines. The text tells which stage of a test failed.
void ExpectNear(Vector3 expected, Vector3 actual, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

// The pointer swings between the target plus its offset and the target itself, one second each
// way. The ring stays on the target and lights up when the pointer arrives.
TEST_F(TutorialPointersTest, PointToSwingsOnRealTimeAndPulsesOncePerArrival) {
    auto* target = SceneObject::Create("Tab");
    target->transform().SetPosition({100, 50, 0});
    auto* ring = SceneObject::Create("Ring")->AddComponent<engine::Sprite>();
    auto* pointer = SceneObject::Create("Pointer")->AddComponent<PointTo>();
    pointer->pointer = ring;
    engine::Time::SetTimeScale(0.5f);  // the swing goes by real time

    pointer->StartPointing(target, {10, -10, 0});
    ExpectNear({110, 40, 0}, pointer->transform().position(), "start");
    // Half a second of real time is half of the way in. At a time scale of 0.5, scaled time would
    // have covered just 0.25 s.
    Engine::Step(0.5f);
    ExpectNear({105, 45, 0}, pointer->transform().position(), "half way");
    ExpectNear({100, 50, 0}, ring->transform().position(), "ring on the target");
    EXPECT_EQ(ring->alpha(), 0);

    int pulses = 0;
    float before = ring->alpha();
    for (int frame = 0; frame < 40; ++frame) {
        Engine::Step(0.1f);
        // Counts the frames where alpha leaves zero, so a pulse that lasts several frames counts
        // once.
        if (before == 0 && ring->alpha() > 0) ++pulses;
        before = ring->alpha();
    }
    // 4.5 s of real time: arrivals after 1 s and 3 s.
    EXPECT_EQ(pulses, 2);
    // At 4.5 s the pulse of the arrival at 3 s is over and the one at 5 s has not begun, so the
    // ring is back at rest.
    EXPECT_EQ(ring->alpha(), 0);
    EXPECT_EQ(ring->transform().localScale(), Vector3::one());

    // Hiding also switches off the ring, though it is not a child of the pointer.
    pointer->Hide();
    EXPECT_FALSE(pointer->gameObject()->activeSelf());
    EXPECT_FALSE(ring->gameObject()->activeSelf());
}

TEST_F(TutorialPointersTest, HandSweepsStraightOrBowsSidewaysByTheRadius) {
    // A radius of 0 gives the straight sweep, 0.5 the bowed one.
    for (float r : {0.0f, 0.5f}) {
        Engine::Reset();
        auto* hand = SceneObject::Create("Hand")->AddComponent<UIHand>();
        hand->PointFromTo({0, 0, 0}, {100, 0, 0}, r);
        Engine::Step(1.0f / 3);  // time 0.25
        // The way along the sweep is smoothstep, 3t^2 - 2t^3: at t = 0.25 that is 0.1875 - 0.03125
        // = 0.15625. The bow is length x r x sin(pi x t) on the plain time, so r = 0.5 puts the
        // hand about 35.4 below the line here and 50 below it in the middle.
        ExpectNear({100 * 0.15625f, -100 * r * std::sin(engine::Mathf::PI / 4), 0},
                   hand->transform().localPosition(), "quarter");
        Engine::Step(1.0f / 3);  // time 0.5: the bow's widest point, r x (dir.y, -dir.x) aside
        ExpectNear({50, -100 * r, 0}, hand->transform().localPosition(), "middle");
    }
}

TEST_F(TutorialPointersTest, HandGrowsItsTrailAndRestoresTheTrailRendererAFrameAfterASweep) {
    auto* trail = SceneObject::Create("Trail")->AddComponent<engine::Sprite>();
    auto* end = SceneObject::Create("End")->AddComponent<engine::Sprite>();
    end->transform().SetPosition({0, 0, 7});
    auto* renderer = SceneObject::Create("TrailRenderer")->AddComponent<engine::TrailRenderer>();
    auto* hand = SceneObject::Create("Hand")->AddComponent<UIHand>();
    hand->trail = trail;
    hand->endSprite = end;
    hand->trailRend = renderer;
    int completed = 0;
    hand->onComplete = [&] { ++completed; };

    hand->PointFromTo({10, 20, 0}, {110, 20, 0}, 0);
    ExpectNear({110, 20, 7}, end->transform().position(), "end sprite keeps its z");
    // The trail sprite grows along its own up axis, and a turn of 270 degrees about z points that
    // axis along +x.
    ExpectNear({0, 0, 270}, trail->transform().eulerAngles(), "trail turned along the sweep");

    Engine::Step(0.5f);  // time 0.375: smoothstep 0.31640625 of a 100 long sweep
    // The length of 31.640625 is cut down to a whole number.
    EXPECT_EQ(trail->height(), 31);
    ExpectNear({10, 20, 0}, trail->transform().localPosition(), "trail starts at the start");
    ExpectNear({41.640625f, 20, 0}, renderer->transform().position(), "renderer follows the hand");

    // Time goes to 0.75 and then 1.125; passing 1 calls onComplete and starts the sweep over.
    Engine::Step(0.5f);
    Engine::Step(0.5f);  // past the end: back to the start with the trail dropped
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(hand->time, 0);
    // A time of -1 drops the trail drawn so far; the jump back to the start would otherwise show
    // as part of it.
    EXPECT_EQ(renderer->time(), -1);
    Engine::Step(0.1f);
    EXPECT_EQ(renderer->time(), 5);
    Engine::Step(0.1f);
    EXPECT_EQ(renderer->time(), 5);
    // Here -1 means that no restore is pending, so later frames leave the renderer's time alone.
    EXPECT_EQ(hand->setTimeAfter, -1);

    hand->Hide(true);
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    EXPECT_FALSE(trail->gameObject()->activeSelf());
    EXPECT_FALSE(renderer->gameObject()->activeSelf());
}

// Adds a 100 x 40 bubble with its label as a child. The label is assigned before a test shows the
// bubble, because showing writes to it.
class NotificationTest : public TutorialPointersTest {
protected:
    void SetUp() override {
        TutorialPointersTest::SetUp();
        auto* bubble = SceneObject::Create("Bubble");
        bubble->AddComponent<engine::Widget>()->SetDimensions(100, 40);
        label = SceneObject::Create("Text", bubble)->AddComponent<engine::Label>();
        notification = bubble->AddComponent<UINotification>();
        notification->text = label;
    }

    engine::Label* label = nullptr;
    UINotification* notification = nullptr;
};

TEST_F(NotificationTest, BubbleHangsTowardsTheScreensMiddleAndStopsAtItsTop) {
    // A 100 x 40 bubble: its corners lie 55 x 22 away from its position once widened by a tenth.
    struct Case {
        Vector3 point;
        Vector3 expected;
    };
    // A gap of 10 separates point and bubble: 1000 lies right of the middle at 640, so x = 1000 -
    // 55 - 10 = 935. The lower edge sits level with the point, y = 300 + 22 = 322. For 710 that
    // would be 732 with the upper edge at 754, so y is held at 720 - 22 = 698.
    const Case cases[] = {
        {{1000, 300, 0}, {1000 - 55 - 10, 322, 0}},  // right half: to the left of the point
        {{200, 300, 0}, {200 + 55 + 10, 322, 0}},    // left half: to the right
        {{200, 710, 0}, {265, 720 - 22, 0}},         // at the top: pushed down
    };
    for (const Case& c : cases) {
        notification->ShowOnWorld(c.point, "Tap here");
        ExpectNear(c.expected, notification->transform().position(), std::to_string(c.point.x));
    }
    EXPECT_EQ(label->text(), "Tap here");
    EXPECT_TRUE(notification->gameObject()->activeSelf());
}

TEST_F(NotificationTest, TrackedBubbleFollowsAndHidesOnlyAfterAPositiveDuration) {
    auto* ball = SceneObject::Create("Ball");
    ball->transform().SetPosition({200, 300, 0});
    // The offset counts before the placement: y = 300 + 10 + 22 = 332, and x = 200 + 55 + 10 =
    // 265. A duration of 0 means that the bubble stays.
    notification->ShowOnTransform(ball, {0, 10, 0}, "Your ball", 0);
    // The label starts enlarged and shrinks back to 1 over the following frames.
    EXPECT_EQ(label->transform().localScale(), (Vector3{1.2f, 1.2f, 1}));
    ExpectNear({265, 332, 0}, notification->transform().position(), "placed at once");

    ball->transform().SetPosition({300, 300, 0});
    // Ten seconds, enough for the label to settle and for an unwanted hide to show itself.
    for (int i = 0; i < 20; ++i) Engine::Step(0.5f);
    ExpectNear({365, 332, 0}, notification->transform().position(), "followed");
    ExpectNear(Vector3::one(), label->transform().localScale(), "label settled");
    EXPECT_TRUE(notification->gameObject()->activeSelf());

    // A new show call brings its own offset, text and duration: 0.6 s is short of the 1 s, 1.2 s
    // is past it.
    notification->ShowOnTransform(ball, {}, "Soon gone", 1);
    Engine::Step(0.6f);
    EXPECT_TRUE(notification->gameObject()->activeSelf());
    Engine::Step(0.6f);
    EXPECT_FALSE(notification->gameObject()->activeSelf());
}

}  // namespace
