/*
 * Checks curve evaluation at, between and beyond the keys: an empty curve gives 0, and outside its
 * keys a curve holds the nearest end value.
 */
#include <gtest/gtest.h>

#include "engine/core/AnimationCurve.h"

using engine::AnimationCurve;

TEST(AnimationCurve, EvaluatesKeysSegmentsAndFlatEnds) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    AnimationCurve one({{0.3f, 7, 0, 0}});
    EXPECT_EQ(one.Evaluate(-1), 7);
    EXPECT_EQ(one.Evaluate(2), 7);

    auto line = AnimationCurve::Linear(0, 0, 1, 2);
    EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(0.75f), 1.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(-3), 0);
    EXPECT_FLOAT_EQ(line.Evaluate(3), 2);

    auto ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // With flat ends this is 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);  // smoothstep

    AnimationCurve three({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}});
    EXPECT_FLOAT_EQ(three.Evaluate(1), 1);
    // Halfway down the second segment, from 1 to 0.
    EXPECT_FLOAT_EQ(three.Evaluate(1.5f), 0.5f);
}
