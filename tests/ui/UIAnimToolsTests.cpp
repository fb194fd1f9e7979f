/*
 * Runs the routines of UIAnimTools on a bare component and samples the animated value after the
 * start and after the frames that follow. Most checks compare the whole list of samples, so the
 * number of frames a routine takes is tested along with its values. The usual pattern is one write
 * per running step and a closing write of the exact end value one frame later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/UIAnimTools.h"

using engine::Engine;
using engine::SceneObject;
using engine::Vector3;

namespace {

class Host : public engine::Component {};

// Steps at a steady frame time; the routine starts after one frame, so its first step adds that time.
class UIAnimToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        host = SceneObject::Create("Host")->AddComponent<Host>();
        sprite = SceneObject::Create("Sprite")->AddComponent<engine::Sprite>();
        label = SceneObject::Create("Label")->AddComponent<engine::Label>();
    }
    void TearDown() override { Engine::Reset(); }

    // Starts the routine and records what read returns, once after the start and once per frame
    // until the routine ends or the limit of frames is reached. The Step before the start is
    // needed because the first step uses the time of the latest frame. The limit keeps a routine
    // that does not end from hanging the test.
    template <class Read>
    auto Play(engine::Routine routine, float frame, int frames, Read read) {
        std::vector<decltype(read())> seen;
        Engine::Step(frame);
        engine::RoutineHandle h = host->StartRoutine(std::move(routine));
        seen.push_back(read());
        for (int i = 0; i < frames && host->IsRoutineRunning(h); ++i) {
            Engine::Step(frame);
            seen.push_back(read());
        }
        // Lets the test tell a finished routine from one cut off by the limit.
        running = host->IsRoutineRunning(h);
        return seen;
    }

    Host* host = nullptr;
    engine::Sprite* sprite = nullptr;
    engine::Label* label = nullptr;
    bool running = true;
};

TEST_F(UIAnimToolsTest, FadeStepsOnRealTimeAndSetsTheEndOnceMore) {
    engine::Time::SetTimeScale(0);
    auto alphas =
        Play(UIAnimTools::DoFadeFromTo(sprite, 0, 1, 0.5f), 0.125f, 10, [&] { return sprite->alpha(); });
    // A step adds 0.125 / 0.5 = 0.25, even with the time scale at 0. The second 1 is the closing
    // write.
    EXPECT_EQ(alphas, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 1}));
    EXPECT_FALSE(running);

    // A duration of 0 sets the end value and finishes inside the start, without a frame.
    auto instant =
        Play(UIAnimTools::DoFadeFromTo(sprite, 0.3f, 0.6f, 0), 0.125f, 0, [&] { return sprite->alpha(); });
    EXPECT_EQ(instant, (std::vector<float>{0.6f}));
    EXPECT_FALSE(running);
}

TEST_F(UIAnimToolsTest, LabelFillTruncatesTowardsZero) {
    auto texts = Play(UIAnimTools::DoFillLabelFromTo(label, 0, 10, "{0} pts", 1), 0.25f, 10,
                      [&] { return label->text(); });
    // The values 2.5 and 7.5 lose their fraction and become 2 and 7.
    EXPECT_EQ(texts, (std::vector<std::string>{"2 pts", "5 pts", "7 pts", "10 pts", "10 pts"}));
    // The first step gives -10 x 0.27 = -2.7: truncation makes -2, where flooring or rounding
    // would make -3.
    auto down = Play(UIAnimTools::DoFillLabelFromTo(label, 0, -10, "{0}", 1), 0.27f, 1,
                     [&] { return label->text(); });
    EXPECT_EQ(down[0], "-2");
}

TEST_F(UIAnimToolsTest, TemplatesOnlyFillTheirPlaceholder) {
    // Both {0} are replaced, while the printf signs and {1} stay as they are.
    EXPECT_EQ(UIAnimTools::FillTemplate("%s %n {1} {0}/{0}", 7), "%s %n {1} 7/7");
    EXPECT_EQ(UIAnimTools::FillTemplate("", 7), "");
    EXPECT_EQ(UIAnimTools::FillTemplate("{0", 7), "{0");
}

TEST_F(UIAnimToolsTest, MoveFollowsAnOvershootingCurveThenLands) {
    auto* o = SceneObject::Create("Moved");
    engine::AnimationCurve overshoot({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
    auto xs = Play(UIAnimTools::DoMoveFromTo(&o->transform(), {0, 0, 0}, {10, 0, 0}, 1, overshoot), 0.25f, 10,
                   [&] { return o->transform().localPosition().x; });
    // The second sample is at half time, where the curve is 1.5: 1.5 x 10 = 15, not clamped to the
    // end.
    EXPECT_FLOAT_EQ(xs[1], 15);
    EXPECT_EQ(xs.back(), 10);

    // Without a curve the last running step may pass the end for one frame.
    auto plain = Play(UIAnimTools::DoMoveFromTo(&o->transform(), {0, 0, 0}, {10, 0, 0}, 0.5f, std::nullopt),
                      0.3f, 10, [&] { return o->transform().localPosition().x; });
    // 0.3 / 0.5 x 10 = 6, then 0.6 / 0.5 x 10 = 12, then the closing write.
    EXPECT_EQ(plain, (std::vector<float>{6, 12, 10}));
}

TEST_F(UIAnimToolsTest, FillScaleAndWaitFollowTheSameSteps) {
    auto fills =
        Play(UIAnimTools::DoFillFromTo(sprite, 1, 0, 0.5f), 0.25f, 10, [&] { return sprite->fillAmount(); });
    EXPECT_EQ(fills, (std::vector<float>{0.5f, 0, 0}));
    auto scales = Play(UIAnimTools::DoScaleFromTo(sprite, {1, 1, 1}, {2, 3, 1}, 0.5f), 0.25f, 10,
                       [&] { return sprite->transform().localScale(); });
    EXPECT_EQ(scales, (std::vector<Vector3>{{1.5f, 2, 1}, {2, 3, 1}, {2, 3, 1}}));
    auto waits = Play(UIAnimTools::DoRealTimeWait(0.5f), 0.25f, 10, [] { return 0; });
    // Two steps of 0.25 fill the 0.5 s and the routine ends one frame later, as the fill does.
    // With no value to watch, the count of samples is the check.
    EXPECT_EQ(waits.size(), 3u);
    EXPECT_FALSE(running);
}

}  // namespace
