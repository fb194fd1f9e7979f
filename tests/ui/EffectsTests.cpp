/*
 * Steps small interface effects through fixed frames and compares alpha, text, scale and rotation
 * with values worked out by hand. Time moves only through Engine::Step, so the results do not
 * depend on the machine's speed. Most frame lengths are binary fractions such as 1/4, 1/8 or 1/64
 * s, which add up without rounding, so a check can sit right at the edge of a phase.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "tests/support/EngineTest.h"
#include "ui/Blink.h"
#include "ui/BounceEvery.h"
#include "ui/CrossFade.h"
#include "ui/LoadingText.h"
#include "ui/MessageDisplay.h"
#include "ui/Spinner.h"

using engine::Engine;
using engine::SceneObject;

namespace {

class EffectsTest : public testsupport::EngineTest {
protected:
    static void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) Engine::Step(dt);
    }
};

// Alpha swings between 0.5 and 1, one second each way: 0.5 s gives 0.75, 1 s gives 1, 2 s is back
// at 0.5, and another 0.25 s gives 0.625.
TEST_F(EffectsTest, BlinkSwingsTheOwnWidgetDurationSecondsEachWay) {
    auto* sprite = SceneObject::Create("Glow")->AddComponent<engine::Sprite>();
    auto* blink = sprite->gameObject()->AddComponent<BlinkWidget>();
    EXPECT_EQ(blink->widget, sprite);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.5f);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.75f);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(sprite->alpha(), 1);
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.5f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.625f);

    blink->duration = 0;  // swings end to end rather than dividing by zero
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(sprite->alpha(), 1);
}

TEST_F(EffectsTest, ASecondMessageCutsTheFirstAndShowsForItsFullTime) {
    SceneObject* object = SceneObject::Create("Message");
    auto* label = SceneObject::Create("Label", object)->AddComponent<engine::Label>();
    auto* bck = SceneObject::Create("Bck", object)->AddComponent<engine::Sprite>();
    auto* display = object->AddComponent<MessageDisplay>();
    display->label = label;
    display->bck = bck;
    EXPECT_FLOAT_EQ(display->bckAlpha, 0.67578125f);
    // Inactive before the first message, so the test shows that TweenMessage activates the object
    // itself.
    object->SetActive(false);

    // Frames of 1/64 s add up exactly.
    const float frame = 1.0f / 64;
    display->TweenMessage("Your turn");
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(label->text(), "Your turn");
    EXPECT_EQ(label->alpha(), 0);
    Frames(64, frame);
    EXPECT_FLOAT_EQ(label->alpha(), 1);
    EXPECT_FLOAT_EQ(bck->alpha(), 0.67578125f);

    display->TweenMessage("Point!");
    EXPECT_EQ(label->text(), "Point!");
    EXPECT_EQ(label->alpha(), 0);
    // The first message began 1 s before the second, so its end would fall 1.4 s into this one.
    // Full alpha after 100 frames shows that its timing was dropped.
    Frames(100, frame);  // 1.56 s: shown; the first message would have gone at 2.4 s after its call
    EXPECT_FLOAT_EQ(label->alpha(), 1);
    Frames(53, frame);  // 2.39 s: fading out
    EXPECT_TRUE(object->activeSelf());
    EXPECT_LT(label->alpha(), 1);
    // 100 + 53 + 1 frames are 154/64 = 2.406 s, just past the 2.4 s a message lasts.
    Frames(1, frame);  // 2.41 s
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(EffectsTest, LoadingTextCountsDotsUpToTheMaximumAndStartsAgain) {
    auto* label = SceneObject::Create("Wait")->AddComponent<engine::Label>();
    auto* text = label->gameObject()->AddComponent<LoadingText>();
    text->label = label;
    text->loadingText = "Searching";
    // The label and text were assigned after the component was added; switching it off and on
    // makes it start afresh with them.
    text->SetEnabled(false);
    text->SetEnabled(true);
    std::vector<std::string> seen{label->text()};
    // Two steps of half a second per entry: one dot is added each second, and after three dots the
    // text returns to none.
    for (int i = 0; i < 5; ++i) {
        Engine::Step(0.5f);
        Engine::Step(0.5f);
        seen.push_back(label->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Searching", "Searching.", "Searching..", "Searching...",
                                              "Searching", "Searching."}));
}

TEST_F(EffectsTest, CrossFadeNeedsBothWidgetsAndSwapsThemEachCycle) {
    auto* label = SceneObject::Create("Tip")->AddComponent<engine::Label>();
    auto* other = SceneObject::Create("Logo")->AddComponent<engine::Sprite>();
    auto* fade = SceneObject::Create("Fader")->AddComponent<CrossFade>();
    fade->fadeIn = label;
    fade->changeTextLabel = label;
    fade->texts = {"Aim well"};
    Frames(3, 0.25f);
    EXPECT_EQ(label->text(), "");  // no fadeOut: nothing at all
    EXPECT_EQ(fade->time, 0);

    fade->fadeOut = other;
    std::vector<float> in;
    for (int i = 0; i < 8; ++i) {
        Engine::Step(0.125f);
        in.push_back(label->alpha());
    }
    EXPECT_EQ(label->text(), "Aim well");
    // The first 0.5 s is a wait, then the fade takes 0.25 s: 0.625 s gives (0.625 - 0.5) / 0.25 =
    // 0.5, and 0.75 s gives 1.
    EXPECT_EQ(in, (std::vector<float>{0, 0, 0, 0, 0.5f, 1, 1, 1}));
    EXPECT_FLOAT_EQ(other->alpha(), 0);
    // 15 frames in all make 1.875 s. The cycle ends only once 1.75 s is exceeded, so the swap
    // falls in the last of them and the time reads 0.
    Frames(7, 0.125f);  // past 0.5 + 0.25 + 1 s: the two swap
    EXPECT_EQ(fade->fadeIn, other);
    EXPECT_EQ(fade->time, 0);
    // 0.75 s into the new cycle the fade is complete, now with the roles exchanged.
    Frames(6, 0.125f);
    EXPECT_FLOAT_EQ(other->alpha(), 1);
    EXPECT_FLOAT_EQ(label->alpha(), 0);

    // Without a fade time the widgets switch at once instead of dividing by zero.
    fade->crossFadeDuration = 0;
    // The next frame brings the time to 0.5 s, where the wait ends and the fade would begin.
    fade->time = 0.375f;
    Engine::Step(0.125f);
    EXPECT_FLOAT_EQ(other->alpha(), 1);
    EXPECT_FLOAT_EQ(label->alpha(), 0);
}

TEST_F(EffectsTest, BounceRestsThenShrinksFromTwiceItsSizeWithBounces) {
    engine::Random::Seed(7);
    SceneObject* star = SceneObject::Create("Star");
    auto* bounce = star->AddComponent<BounceEvery>();
    // Equal bounds make the wait 1 s whatever the random numbers give.
    bounce->waitRange = {1, 1};
    std::vector<float> scales;
    for (int i = 0; i < 20; ++i) {
        Engine::Step(0.125f);
        scales.push_back(star->transform().localScale().x);
    }
    // Resting at 1 until the wait has been passed, then a second of bounce.
    for (size_t i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(scales[i], 1) << i;
    // Entry 7 is at exactly 1 s and entry 8 first passes the wait, both still at rest; the bounce
    // shows from entry 9 and ends eight frames later, at entry 16.
    EXPECT_GT(scales[9], 1.5f);
    bool rebounded = false;
    // A plain shrink would only fall, so one rise between neighbouring frames proves a bounce.
    for (size_t i = 10; i < 16; ++i) rebounded |= scales[i] > scales[i - 1];
    EXPECT_TRUE(rebounded);
    EXPECT_FLOAT_EQ(scales[16], 1);
    EXPECT_FLOAT_EQ(scales[17], 1);  // resting again

    auto* spinner = SceneObject::Create("Spin")->AddComponent<Spinner>();
    spinner->spinnerTransform = star;
    Engine::Step(0.1f);
    // 50 degrees in 0.1 s is 500 degrees a second, applied to the assigned transform and not to
    // the spinner's own object.
    EXPECT_NEAR(star->transform().localEulerAngles().z, 50, 1e-3);
}

}  // namespace
