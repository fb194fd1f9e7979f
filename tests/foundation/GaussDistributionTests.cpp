/*
 * Tests drawing normally distributed numbers, from the table of areas up to the parameter types
 * that draw around a mean. The draws come from the shared engine::Random, so the tests seed it
 * first: exact tests can then replay the same sequence by hand, and the averages come out the same
 * in each run. The number and order of draws is part of what is checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "foundation/GaussDistribution.h"

namespace {

TEST(GaussDistribution, TableHoldsTheNormalAreas) {
    const auto& t = GaussDistribution::standardNormalTable();
    ASSERT_EQ(t.size(), 310u);
    EXPECT_FLOAT_EQ(t[0], 0);
    EXPECT_FLOAT_EQ(t[1], 0.00399f);
    EXPECT_FLOAT_EQ(t[100], 0.34134f);
    EXPECT_FLOAT_EQ(t[196], 0.47500f);
    EXPECT_FLOAT_EQ(t[309], 0.49900f);
    for (size_t i = 1; i < t.size(); ++i) EXPECT_LT(t[i - 1], t[i]) << i;
}

// The probability covers both sides of the mean, so half of it is looked up: 0.95 gives 0.475,
// which is entry 196 and z = 1.96. The last area is 0.499, so a probability above 0.998 ends at
// 3.09, and one below 0 gives 0.
TEST(GaussDistribution, StandardDeviationForProbability) {
    struct Case {
        float probability;
        float z;
        float tolerance;
    } cases[] = {
        {0.6827f, 1.00f, 0.005f},
        {0.95f, 1.96f, 0.005f},
        {0, 0, 0},
        {1, 3.09f, 1e-6f},
        {-1, 0, 0},
        {2, 3.09f, 1e-6f},
        {0.999f, 3.09f, 1e-6f},
        // Between entries the result is interpolated: 0.5 -> area 0.25, between z = 0.67 and 0.68.
        {0.5f, 0.6745f, 0.001f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(GaussDistribution::GetStandardDeviationForProbability(c.probability), c.z, c.tolerance)
            << c.probability;
}

TEST(GaussDistribution, PolarPairKeepsTheSecondValue) {
    // The draws by hand: one accepted (u, v) pair gives v * f, then u * f.
    engine::Random::Seed(42);
    float u, v, s;
    // Pairs outside the unit circle are drawn again, as the logarithm would turn positive and the
    // root would get a negative number. A sum of 0 would divide by zero.
    do {
        u = 2 * engine::Random::Value() - 1;
        v = 2 * engine::Random::Value() - 1;
        s = u * u + v * v;
    } while (s > 1 || s == 0);
    float f = std::sqrt(-2 * std::log(s) / s);
    // The uniform value that follows the accepted pair, kept to find out later how many draws the
    // generator used.
    float afterPair = engine::Random::Value();

    engine::Random::Seed(42);
    GaussDistribution g;
    EXPECT_FLOAT_EQ(g.Next(), v * f);
    EXPECT_FLOAT_EQ(g.Next(), u * f);
    // The second value used no draw of its own.
    EXPECT_EQ(engine::Random::Value(), afterPair);
}

TEST(GaussDistribution, NextIsStandardNormal) {
    engine::Random::Seed(7);
    GaussDistribution g;
    const int n = 20000;
    double sum = 0, sq = 0;
    for (int i = 0; i < n; ++i) {
        double x = g.Next();
        sum += x;
        sq += x * x;
    }
    double mean = sum / n;
    EXPECT_NEAR(mean, 0, 0.03);
    // The variance is the mean of the squares less the square of the mean. With 20000 draws the
    // mean strays by about 0.007, so 0.03 leaves ample room.
    EXPECT_NEAR(std::sqrt(sq / n - mean * mean), 1, 0.03);

    double shifted = 0;
    for (int i = 0; i < n; ++i) shifted += g.Next(10, 2);
    EXPECT_NEAR(shifted / n, 10, 0.06);
}

TEST(GaussDistribution, Decisions) {
    engine::Random::Seed(5);
    GaussDistribution g;
    int never = 0, half = 0, always = 0;
    const int n = 10000;
    for (int i = 0; i < n; ++i) {
        never += g.getDecissionWithSuccess(0);
        half += g.getDecissionWithSuccess(0.5f);
        always += g.getDecissionWithSuccess(1);
    }
    EXPECT_EQ(never, 0);
    EXPECT_NEAR(half / double(n), 0.5, 0.03);
    // A success of 1 is held to more than 99 in 100, not to every draw, while a success of 0 must
    // never come up.
    EXPECT_GT(always, n * 99 / 100);

    // A success of 0 draws nothing: the uniform sequence is untouched.
    engine::Random::Seed(9);
    GaussDistribution fresh;
    fresh.getDecissionWithSuccess(0);
    float next = engine::Random::Value();
    engine::Random::Seed(9);
    EXPECT_EQ(engine::Random::Value(), next);
}

TEST(GaussParams, DrawsAroundTheMean) {
    // Without spread the mean comes back exactly.
    EXPECT_FLOAT_EQ((GaussParams{3, 0}).Random(), 3);
    engine::Random::Seed(1);
    GaussParams p{5, 2};
    const int n = 20000;
    double sum = 0, sq = 0;
    for (int i = 0; i < n; ++i) {
        double x = p.Random();
        sum += x;
        sq += x * x;
    }
    double mean = sum / n;
    EXPECT_NEAR(mean, 5, 0.03);
    EXPECT_NEAR(std::sqrt(sq / n - mean * mean), 1, 0.03);  // 0.5 * sigma2
}

// A negative difference moves the median towards bestMedian, a positive one towards worstMedian,
// by its share of the matching scoreDiff field. With -2 of 4 it goes half the way from 2 to 10,
// which is 6; with 1 of 2 it goes half the way to -6, which is -2. Larger differences stop at the
// end value.
TEST(GaussParamsExtended, ScoreDifferenceMovesTheMean) {
    GaussParamsExtended p;
    p.median = 2;
    p.useScoreAdjustForBest = true;
    p.bestMedian = 10;
    p.scoreDiffForBest = 4;
    p.useScoreAdjustForWorst = true;
    p.worstMedian = -6;
    p.scoreDiffForWorst = 2;

    struct Case {
        float scoreDiff;
        float expected;
    } cases[] = {{0, 2}, {-2, 6}, {-4, 10}, {-40, 10}, {1, -2}, {5, -6}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(p.Random(c.scoreDiff), c.expected) << c.scoreDiff;

    p.useScoreAdjustForWorst = false;
    EXPECT_FLOAT_EQ(p.Random(5), 2);
    p.scoreDiffForBest = 0;  // any difference counts fully
    EXPECT_FLOAT_EQ(p.Random(-0.5f), 10);

    // The spread moves the same way: with sigma2 only at the best end, a full lead keeps it exact.
    GaussParamsExtended s;
    s.sigma2 = 0;
    s.useScoreAdjustForBest = true;
    s.bestSigma2 = 4;
    s.scoreDiffForBest = 1;
    engine::Random::Seed(2);
    EXPECT_FLOAT_EQ(s.Random(1), 0);  // a lead leaves the best setting out
    bool moved = false;
    // The draws are random, so it is enough that one of ten differs from 0.
    for (int i = 0; i < 10; ++i) moved |= s.Random(-1) != 0;
    EXPECT_TRUE(moved);
}

// A median of -4 gives 1/4, without the sign. The default median is 0, which has no reciprocal,
// and gives 100.
TEST(GaussParamsExtended, VisualisableValue) {
    GaussParamsExtended p;
    EXPECT_FLOAT_EQ(p.visualisableValue(), 100);
    p.median = -4;
    EXPECT_FLOAT_EQ(p.visualisableValue(), 0.25f);
}

TEST(GaussDistribution, OneSharedInstance) {
    EXPECT_EQ(&GaussDistribution::instance(), &GaussDistribution::instance());
}

}  // namespace
