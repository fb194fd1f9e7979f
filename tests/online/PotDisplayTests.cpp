// The prize pot: the count's rounding and its last value, and the fill and the pay-out in scaled time.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "foundation/QZ.h"
#include "online/screens/PotDisplay.h"
#include "online/screens/RewardCoinsAnimation.h"
#include "tests/support/EngineTest.h"

namespace {

// Steps one routine once a frame, as the screens do.
class Stepper : public engine::Component {
public:
    // Written from outside through Run. The routine advances only when the engine steps a frame,
    // so a test decides how much scaled time each resume sees.
    engine::Routine routine;
    bool done = false;

protected:
    void Update() override {
        // UpdateEnumerator returns false once the routine has ended. The latch keeps a finished
        // routine from being resumed on later frames and is what RunToEnd waits for.
        if (!done && !QZ::UpdateEnumerator(routine)) done = true;
    }
};

// Builds a pot with a count label and one coin effect, whose target is a child object the pay-out
// can move. The Stepper sits on an object of its own, outside the pot, because the tests hide the
// pot while its routine is still to be run.
class PotDisplayTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneObject* object = engine::SceneObject::Create("Pot");
        pot = object->AddComponent<PotDisplay>();
        pot->coinsCountLabel = engine::SceneObject::Create("Label", object)->AddComponent<engine::Label>();
        engine::SceneObject* coins = engine::SceneObject::Create("Coins", object);
        auto* effect = coins->AddComponent<RewardCoinsAnimation>();
        effect->target = engine::SceneObject::Create("Target", coins);
        pot->coinsAnimations.push_back(effect);
        stepper = engine::SceneObject::Create("Stepper")->AddComponent<Stepper>();
    }
    const std::string& Text() const { return pot->coinsCountLabel->text(); }
    bool CoinsShown() const { return pot->coinsAnimations[0]->gameObject()->activeSelf(); }
    // Arms the routine without advancing it. The first resume comes with the next engine step, so
    // a test can choose the length of that first frame.
    void Run(engine::Routine routine) {
        stepper->routine = std::move(routine);
        stepper->done = false;
    }
    // Frames of `frame` seconds until the routine ends; the seconds it took.
    float RunToEnd(float frame = 1.0f / 60, float limit = 10) {
        // The limit ends the loop for a routine that never finishes. The time returned is then
        // about 10 s, which the callers' duration checks reject.
        float t = 0;
        while (!stepper->done && t < limit) {
            engine::Engine::Step(frame);
            t += frame;
        }
        return t;
    }

    PotDisplay* pot = nullptr;
    Stepper* stepper = nullptr;
};

TEST_F(PotDisplayTest, TheCountRoundsTowardsItsEndAndEndsExactlyThere) {
    struct Case {
        int from, to;
        float first;  // the first frame's time
        std::string shown, last;
    };
    // With a count of 0.5 s, 0.05 s is a tenth of the way: 0 to 7 stands at 0.7 and shows 1.
    // Downwards, 0.125 s is a quarter: 7 to 0 stands at 5.25 and shows 5. The last case's first
    // frame overshoots the whole count and must still show exactly 12,500.
    for (const Case& c :
         {Case{0, 7, 0.05f, "1 (coins)", "7 (coins)"}, Case{7, 0, 0.125f, "5 (coins)", "0 (coins)"},
          Case{0, 0, 0.01f, "0 (coins)", "0 (coins)"},
          Case{0, 12500, 1.0f, "12,500 (coins)", "12,500 (coins)"}}) {
        Run(pot->Count(c.from, c.to, PotDisplay::kCountTime));
        engine::Engine::Step(c.first);
        EXPECT_EQ(Text(), c.shown) << c.from << " to " << c.to;
        RunToEnd();
        EXPECT_EQ(Text(), c.last);
    }
}

TEST_F(PotDisplayTest, ThePrizeFillsThePotWhichStaysShown) {
    // Hidden first, so that the pot being active after one frame is the routine's own doing.
    pot->Hide();
    EXPECT_FALSE(pot->gameObject()->activeSelf());
    Run(pot->ShowPrizeAnimation(2500));
    engine::Engine::Step(1.0f / 60);
    EXPECT_TRUE(pot->gameObject()->activeSelf());
    EXPECT_EQ(Text(), "");
    EXPECT_FALSE(CoinsShown());
    EXPECT_GT(pot->transform().localScale().x, 1);
    // 0.5 s in, 0.25 s wait, 0.5 s count, 1.5 s held.
    const float took = RunToEnd() + 1.0f / 60;
    EXPECT_NEAR(took, 2.75f, 3.0f / 60);
    EXPECT_EQ(Text(), "2,500 (coins)");
    EXPECT_TRUE(CoinsShown());
    EXPECT_TRUE(pot->gameObject()->activeSelf());
    EXPECT_EQ(pot->transform().localScale().x, 1);
}

TEST_F(PotDisplayTest, ThePayOutSendsTheCoinsToTheWinnerAndHidesThePot) {
    engine::SceneObject* winner = engine::SceneObject::Create("Winner");
    winner->transform().SetPosition({3, 4, 0});
    Run(pot->ShowGivePrizeAnimation(500, &winner->transform()));
    engine::Engine::Step(1.0f / 60);
    EXPECT_EQ(Text(), "500 (coins)");
    // Together with the frame above this makes 41 frames, about 0.68 s into the routine, which is
    // why 41/60 is added to the time below.
    for (int i = 0; i < 40; ++i) engine::Engine::Step(1.0f / 60);
    // The coins fly to the winner while the pot is at full size.
    EXPECT_TRUE(CoinsShown());
    // The effect's target has been moved to the winner's place, x = 3.
    EXPECT_FLOAT_EQ(pot->coinsAnimations[0]->target->transform().position().x, 3);
    const float took = RunToEnd() + 41.0f / 60;
    EXPECT_NEAR(took, 2.5f, 3.0f / 60);
    EXPECT_EQ(Text(), "0 (coins)");
    EXPECT_FALSE(pot->gameObject()->activeSelf());
    EXPECT_FALSE(CoinsShown());
    // The pay-out leaves the scale at 0, unlike the fill, which ends at 1.
    EXPECT_EQ(pot->transform().localScale().x, 0);
}

}  // namespace
