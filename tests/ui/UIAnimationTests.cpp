/*
 * Plays the interface animations on fixed frames of 0.125 s and checks their values and isPlaying
 * along the way. Fades, moves and scales run their first step inside Play, using the time of the
 * latest frame, and report their end one frame after the step that reaches the duration. The delay
 * differs: it counts scaled time and begins with the frame after Play. Serial and parallel
 * animations start the elements they are given, one after another or together, and differ in what
 * Stop does to them.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "ui/UIDelayAnimation.h"
#include "ui/UIFadeFromToAnimation.h"
#include "ui/UIMoveFromToAnimation.h"
#include "ui/UIParalelAnimation.h"
#include "ui/UIScaleFromToAnimation.h"
#include "ui/UISerialAnimation.h"
#include "ui/UISetAnimation.h"

using engine::Engine;
using engine::SceneObject;
using engine::Vector3;

namespace {

constexpr float kDt = 0.125f;  // exact in binary, so elapsed times add up exactly

// An empty component that can own routines, for running PlayRoutine from outside the animation's
// own object.
class Runner : public engine::Component {};

// Counts the ends of a serial run and passes the call on, so that the base class still does its
// own work.
class CountingSerial : public UISerialAnimation {
public:
    int ends = 0;
    void OnEnd() override {
        ++ends;
        UISerialAnimation::OnEnd();
    }
};

class UIAnimationTest : public ::testing::Test {
protected:
    // Without a frame before the test, the first step inside Play would have no time to add, and
    // the values expected below would come one frame later.
    void SetUp() override {
        Engine::Reset();
        Engine::Step(kDt);  // the real-time clock now reads one frame
    }
    void TearDown() override { Engine::Reset(); }

    template <class T>
    T* Make(const char* name) {
        return SceneObject::Create(name)->AddComponent<T>();
    }
    // A fade from 0 to 1 on an object with its own widget, so that alpha equals the elapsed part
    // of the duration.
    UIFadeFromToAnimation* MakeFade(float duration) {
        auto* fade = Make<UIFadeFromToAnimation>("fade");
        fade->gameObject()->AddComponent<engine::Widget>();
        fade->fadeFrom = 0;
        fade->fadeTo = 1;
        fade->duration = duration;
        return fade;
    }
    // Needs a widget on the animation's own object, as MakeFade adds one; a fade of another target
    // or of a panel cannot be read this way.
    static float Alpha(UIAnimationElement* a) {
        return a->gameObject()->GetComponent<engine::Widget>()->alpha();
    }
};

// A step adds 0.125 / 0.5 = 0.25. Alpha reaches 1 at the fourth step, but isPlaying stays true
// until the next frame.
TEST_F(UIAnimationTest, FadeStepsOnRealTimeAndEndsOneFrameAfterTheDuration) {
    engine::Time::SetTimeScale(0);  // paused game: the interface still animates
    auto* fade = MakeFade(0.5f);
    fade->Play();
    EXPECT_FLOAT_EQ(Alpha(fade), 0.25f);  // the first step runs inside Play
    const float expected[] = {0.5f, 0.75f, 1.0f};
    for (float a : expected) {
        Engine::Step(kDt);
        EXPECT_FLOAT_EQ(Alpha(fade), a);
        EXPECT_TRUE(fade->isPlaying());
    }
    Engine::Step(kDt);
    EXPECT_FALSE(fade->isPlaying());
    EXPECT_FLOAT_EQ(Alpha(fade), 1);
}

TEST_F(UIAnimationTest, ZeroDurationEndsAtTheFirstStep) {
    auto* fade = MakeFade(0);
    // Starting from a value that is neither end shows that Play itself writes the end.
    fade->gameObject()->GetComponent<engine::Widget>()->SetAlpha(0.3f);
    fade->Play();
    EXPECT_FALSE(fade->isPlaying());
    EXPECT_FLOAT_EQ(Alpha(fade), 1);

    auto* move = Make<UIMoveFromToAnimation>("move");
    move->moveTo = {3, 0, 0};
    // A negative duration is treated like zero: the move lands inside Play.
    move->duration = -1;
    move->Play();
    EXPECT_FALSE(move->isPlaying());
    EXPECT_EQ(move->transform().localPosition(), Vector3(3, 0, 0));
}

TEST_F(UIAnimationTest, DelayWaitsOnScaledTime) {
    auto* delay = Make<UIDelayAnimation>("delay");
    delay->duration = 0.5f;
    engine::Time::SetTimeScale(0);
    delay->Play();
    // These 2.5 s of real time do not count towards the delay while the time scale is 0.
    for (int i = 0; i < 20; ++i) Engine::Step(kDt);
    EXPECT_TRUE(delay->isPlaying());

    engine::Time::SetTimeScale(1);
    // Play adds no time here: three frames make 0.375 s and the fourth makes 0.5 s. A fade of the
    // same length would already show its end value after three.
    for (int i = 0; i < 3; ++i) Engine::Step(kDt);
    EXPECT_TRUE(delay->isPlaying());
    Engine::Step(kDt);
    EXPECT_FALSE(delay->isPlaying());

    // Even a zero delay ends in a later frame, not inside Play.
    delay->duration = 0;
    delay->Play();
    EXPECT_TRUE(delay->isPlaying());
    Engine::Step(kDt);
    EXPECT_FALSE(delay->isPlaying());
}

TEST_F(UIAnimationTest, CurveIsClampedForFadesButNotForMoves) {
    // A line from 0 to 2, so the curve gives twice the elapsed fraction.
    auto overshoot = engine::AnimationCurve::Linear(0, 0, 1, 2);
    auto* fade = MakeFade(0.5f);
    fade->useCurve = true;
    fade->curve = overshoot;
    auto* move = Make<UIMoveFromToAnimation>("move");
    move->moveTo = {10, 0, 0};
    move->duration = 0.5f;
    move->useCurve = true;
    move->curve = overshoot;

    fade->Play();
    move->Play();
    Engine::Step(kDt);
    Engine::Step(kDt);  // f = 0.75, curve 1.5
    EXPECT_FLOAT_EQ(Alpha(fade), 1);
    EXPECT_FLOAT_EQ(move->transform().localPosition().x, 15);
    // The next step reaches f = 1, where the curve gives 2 and the move stands at 20. The closing
    // frame then sets moveTo itself, not the curve's end.
    for (int i = 0; i < 2; ++i) Engine::Step(kDt);
    EXPECT_FALSE(move->isPlaying());
    EXPECT_EQ(move->transform().localPosition(), Vector3(10, 0, 0));
}

TEST_F(UIAnimationTest, MoveOvershootsOnTheCrossingStepAndLandsExactly) {
    auto* move = Make<UIMoveFromToAnimation>("move");
    move->moveTo = {8, 0, 0};
    move->duration = 0.3f;
    move->Play();       // 0.125
    Engine::Step(kDt);  // 0.25
    Engine::Step(kDt);  // 0.375: beyond the duration
    // 0.375 / 0.3 = 1.25, and 1.25 x 8 = 10.
    EXPECT_GT(move->transform().localPosition().x, 8);
    EXPECT_TRUE(move->isPlaying());
    Engine::Step(kDt);
    EXPECT_EQ(move->transform().localPosition(), Vector3(8, 0, 0));
}

TEST_F(UIAnimationTest, PlayWhileRunningRestartsFromTheStart) {
    auto* fade = MakeFade(0.5f);
    fade->Play();
    Engine::Step(kDt);
    Engine::Step(kDt);
    EXPECT_FLOAT_EQ(Alpha(fade), 0.75f);
    // A new run takes the place of the old one: time counts from zero again and the first step
    // runs at once.
    fade->Play();
    EXPECT_FLOAT_EQ(Alpha(fade), 0.25f);
    // Alpha goes to 0.5, 0.75 and 1, and the fade ends with the frame after.
    for (int i = 0; i < 3; ++i) Engine::Step(kDt);
    EXPECT_TRUE(fade->isPlaying());  // the old run would have ended by now
    Engine::Step(kDt);
    EXPECT_FALSE(fade->isPlaying());
}

// Changing the end during a run redirects a move at its next step, while a scale keeps the ends it
// had when Play was called.
TEST_F(UIAnimationTest, ScaleKeepsItsEndsButMoveReadsThemEveryStep) {
    auto* scale = Make<UIScaleFromToAnimation>("scale");
    scale->scaleFrom = {0, 0, 0};
    scale->scaleTo = {2, 2, 2};
    scale->duration = 0.5f;
    auto* move = Make<UIMoveFromToAnimation>("move");
    move->moveTo = {4, 0, 0};
    move->duration = 0.5f;
    scale->Play();
    move->Play();
    Engine::Step(kDt);
    scale->scaleTo = {9, 9, 9};
    move->moveTo = {8, 0, 0};
    Engine::Step(kDt);
    EXPECT_EQ(move->transform().localPosition(), Vector3(6, 0, 0));  // 0.375 / 0.5 of the new end
    for (int i = 0; i < 3; ++i) Engine::Step(kDt);
    EXPECT_FALSE(scale->isPlaying());
    EXPECT_FALSE(move->isPlaying());
    // The 9s set during the run were not used, not even for the closing write.
    EXPECT_EQ(scale->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(move->transform().localPosition(), Vector3(8, 0, 0));
}

TEST_F(UIAnimationTest, FadeTargets) {
    // The target's panel when it has no widget.
    auto* fade = Make<UIFadeFromToAnimation>("fade");
    auto* target = SceneObject::Create("target");
    auto* panel = target->AddComponent<engine::Panel>();
    // The fade acts on transformToChange when it is set, not on the object that carries the
    // animation.
    fade->transformToChange = target;
    fade->fadeFrom = 1;
    fade->fadeTo = 0;
    fade->duration = 0.25f;
    fade->Play();
    for (int i = 0; i < 2; ++i) Engine::Step(kDt);
    EXPECT_FALSE(fade->isPlaying());
    EXPECT_FLOAT_EQ(panel->alpha(), 0);

    // Nothing to fade: it still runs its time and ends.
    auto* bare = Make<UIFadeFromToAnimation>("bare");
    bare->duration = 0.25f;
    bare->Play();
    Engine::Step(kDt);
    EXPECT_TRUE(bare->isPlaying());
    Engine::Step(kDt);
    EXPECT_FALSE(bare->isPlaying());
}

TEST_F(UIAnimationTest, StopKeepsTheLastValue) {
    auto* fade = MakeFade(0.5f);
    fade->Play();
    Engine::Step(kDt);
    // Stop does not jump to the end: alpha stays at 0.5, the value of the second step, through the
    // five frames that follow.
    fade->Stop();
    EXPECT_FALSE(fade->isPlaying());
    for (int i = 0; i < 5; ++i) Engine::Step(kDt);
    EXPECT_FLOAT_EQ(Alpha(fade), 0.5f);
}

// Deactivating the object ends the run without a call to Stop. Play on an inactive object starts
// nothing, so a caller cannot count on isPlaying being true after Play.
TEST_F(UIAnimationTest, DeactivatedAnimationIsNoLongerPlaying) {
    auto* fade = MakeFade(0.5f);
    fade->Play();
    fade->gameObject()->SetActive(false);
    EXPECT_FALSE(fade->isPlaying());
    fade->Play();  // cannot run on an inactive object
    EXPECT_FALSE(fade->isPlaying());
}

TEST_F(UIAnimationTest, SetAnimationAndPlayRoutine) {
    auto* set = Make<UISetAnimation>("set");
    set->position = {1, 2, 3};
    auto* runner = Make<Runner>("runner");
    int done = 0;
    // A set animation has no wait, so its callback runs before StartRoutine returns.
    runner->StartRoutine(set->PlayRoutine([&] { ++done; }));
    EXPECT_EQ(done, 1);  // before any frame wait
    EXPECT_EQ(set->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_FALSE(set->isPlaying());

    auto* fade = MakeFade(0.25f);
    runner->StartRoutine(fade->PlayRoutine([&] { ++done; }));
    EXPECT_EQ(done, 1);
    // Leaves as soon as the callback has run; the limit of five frames makes a missing callback
    // fail the check below instead of hanging the test.
    for (int i = 0; i < 5 && done == 1; ++i) Engine::Step(kDt);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(fade->isPlaying());
    runner->StartRoutine(fade->PlayRoutine(nullptr));  // no callback is fine
    for (int i = 0; i < 5; ++i) Engine::Step(kDt);
    EXPECT_FALSE(fade->isPlaying());
}

// The serial starts the next element once the current one has stopped playing, and calls OnEnd
// after the last.
TEST_F(UIAnimationTest, SerialPlaysInOrderAndStopLeavesTheCurrentElementRunning) {
    auto* serial = Make<CountingSerial>("serial");
    auto* set = Make<UISetAnimation>("set");
    set->position = {5, 0, 0};
    auto* fade = MakeFade(0.25f);
    auto* move = Make<UIMoveFromToAnimation>("move");
    move->moveTo = {1, 0, 0};
    move->duration = 0.25f;
    serial->elements = {set, fade, move};

    serial->Play();
    // The set element completes inside Play, so the fade starts in the same step.
    EXPECT_EQ(set->transform().localPosition(), Vector3(5, 0, 0));
    EXPECT_TRUE(fade->isPlaying());
    EXPECT_FALSE(move->isPlaying());
    while (fade->isPlaying()) Engine::Step(kDt);
    // The fade may end after the serial has looked at it in that frame, so one more frame is
    // allowed for the next element to start.
    Engine::Step(kDt);
    EXPECT_TRUE(move->isPlaying());
    while (move->isPlaying()) Engine::Step(kDt);
    Engine::Step(kDt);
    EXPECT_EQ(serial->ends, 1);
    EXPECT_FALSE(serial->isPlaying());

    // Clears what the first run left behind, so that a zero position and a zero count at the end
    // speak for the second run alone.
    serial->ends = 0;
    move->transform().SetLocalPosition({});
    serial->Play();
    EXPECT_TRUE(fade->isPlaying());
    // Stop ends the sequence and nothing else: the current element runs to its end, the next is
    // not started and OnEnd is not called. A parallel animation stops its elements instead.
    serial->Stop();
    EXPECT_FALSE(serial->isPlaying());
    EXPECT_TRUE(fade->isPlaying());  // runs on by itself
    // Ten frames make 1.25 s, more than the fade and the move would need together.
    for (int i = 0; i < 10; ++i) Engine::Step(kDt);
    EXPECT_FALSE(fade->isPlaying());
    EXPECT_FLOAT_EQ(Alpha(fade), 1);
    EXPECT_EQ(move->transform().localPosition(), Vector3(0, 0, 0));  // never started
    EXPECT_EQ(serial->ends, 0);
}

TEST_F(UIAnimationTest, EmptyComposites) {
    auto* serial = Make<CountingSerial>("serial");
    serial->Play();
    // With no elements the run ends inside Play, and OnEnd still comes once.
    EXPECT_EQ(serial->ends, 1);
    EXPECT_FALSE(serial->isPlaying());

    auto* parallel = Make<UIParalelAnimation>("parallel");
    parallel->Play();
    EXPECT_FALSE(parallel->isPlaying());
}

TEST_F(UIAnimationTest, ParallelPlaysWhileAnyElementDoes) {
    auto* parallel = Make<UIParalelAnimation>("parallel");
    auto* shortFade = MakeFade(0.125f);
    auto* longFade = MakeFade(0.5f);
    // The null entry is skipped, in Play as well as in isPlaying and Stop.
    parallel->elements = {shortFade, nullptr, longFade};
    parallel->Play();
    EXPECT_TRUE(shortFade->isPlaying());
    EXPECT_TRUE(longFade->isPlaying());
    // The first step inside Play already filled the short fade's 0.125 s, so this frame ends it.
    // The long fade has run 0.25 of its 0.5 s and keeps the parallel playing.
    Engine::Step(kDt);
    EXPECT_FALSE(shortFade->isPlaying());
    EXPECT_TRUE(parallel->isPlaying());
    // Stop is passed on to the element that still runs.
    parallel->Stop();
    EXPECT_FALSE(longFade->isPlaying());
    EXPECT_FALSE(parallel->isPlaying());
}

}  // namespace
