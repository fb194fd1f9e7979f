/*
 * Checks the small maths helpers against values worked out by hand: scalar functions, ranges,
 * curves, vectors, matrices and the game's time scale. Most helpers depend on their arguments
 * alone, so their tests need no setup. Where shared state is involved, the test seeds the random
 * generator, installs a camera projection for its own scope, or resets the engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/FloatRange.h"
#include "foundation/MathEx.h"
#include "foundation/Matrix4x4Ex.h"
#include "foundation/QZGameTime.h"
#include "foundation/QuaternionHelpers.h"
#include "foundation/RandomEx.h"
#include "foundation/SplineVector3.h"
#include "foundation/Vector3Ex.h"
#include "tests/support/TestSupport.h"

using engine::Vector3;
using engine::Vector4;

namespace {

// Compares each component on its own, so a failure shows which one is off. The failure is reported
// at these lines and not at the caller's, and the expected value comes first.
void ExpectVec(Vector3 expected, Vector3 actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-5f);
    EXPECT_NEAR(expected.y, actual.y, 1e-5f);
    EXPECT_NEAR(expected.z, actual.z, 1e-5f);
}

// PingPong repeats every 1: it climbs to 1 at 0.5 and goes on from -1, so 0.75 gives 2 * 0.75 - 2
// = -0.5. Hermite is 3t² - 2t³ with t clamped to 0..1. SubstractAngle takes the shorter way round:
// 10 - 350 = -340, plus 360 is 20. ArithmeticSum takes the first term, the step and the count: 2 +
// 5 + 8 + 11 + 14 = 40.
TEST(MathEx, ScalarExamples) {
    struct Case {
        const char* what;
        float actual;
        float expected;
    } cases[] = {
        {"PingPong 0.25", MathEx::PingPong(0.25f), 0.5f},
        {"PingPong 0.75", MathEx::PingPong(0.75f), -0.5f},
        {"PingPong 1.25", MathEx::PingPong(1.25f), 0.5f},
        {"PingPong 0.5", MathEx::PingPong(0.5f), 1.0f},
        {"PingPong -0.25", MathEx::PingPong(-0.25f), -0.5f},
        {"Hermite -1", MathEx::Hermite(-1), 0},
        {"Hermite 0.5", MathEx::Hermite(0.5f), 0.5f},
        {"Hermite 0.25", MathEx::Hermite(0.25f), 0.15625f},
        {"Hermite 2", MathEx::Hermite(2), 1},
        {"SubstractAngle 10 350", MathEx::SubstractAngle(10, 350), 20},
        {"SubstractAngle 350 10", MathEx::SubstractAngle(350, 10), -20},
        {"SubstractAngle 30 10", MathEx::SubstractAngle(30, 10), 20},
        // A tie between D and P goes to D.
        {"SubstractAngle 180 0", MathEx::SubstractAngle(180, 0), 180},
        {"Map clamped above", MathEx::MapFromRangeToRange(0, 10, 100, 200, 15), 200},
        {"Map clamped below", MathEx::MapFromRangeToRange(0, 10, 100, 200, -3), 100},
        {"Map middle", MathEx::MapFromRangeToRange(0, 10, 100, 200, 2.5f), 125},
        {"Map reversed target", MathEx::MapFromRangeToRange(0, 10, 200, 100, 2.5f), 175},
        {"Map equal from ends", MathEx::MapFromRangeToRange(5, 5, 100, 200, 7), 100},
        {"ArithmeticSum 1 1 4", static_cast<float>(MathEx::ArithmeticSum(1, 1, 4)), 10},
        {"ArithmeticSum 2 3 5", static_cast<float>(MathEx::ArithmeticSum(2, 3, 5)), 40},
        {"AbsMin 2", MathEx::AbsMin(-1, 2), -1},
        {"AbsMin tie", MathEx::AbsMin(-2, 2), 2},
        {"AbsMin 3", MathEx::AbsMin(3, -2, 5), -2},
        {"AbsMin 3 last", MathEx::AbsMin(3, -4, 1), 1},
        {"Min 3", MathEx::Min(3.0f, -2.0f, 5.0f), -2},
        {"Max 3", MathEx::Max(3.0f, -2.0f, 5.0f), 5},
        {"SignZeroPositive 0", MathEx::SignZeroPositive(0), 1},
        {"SignZeroPositive -3", MathEx::SignZeroPositive(-3), -1},
        {"SignWithZero 0", MathEx::SignWithZero(0), 0},
        {"SignWithZero -3", MathEx::SignWithZero(-3), -1},
        {"SignWithZero 2", MathEx::SignWithZero(2), 1},
        {"Avg", MathEx::Avg({1, 2, 6}), 3},
        {"Avg empty", MathEx::Avg({}), 0},
    };
    // The row's name is printed on failure, as the loop gives the same line for all rows.
    for (const auto& c : cases) EXPECT_NEAR(c.expected, c.actual, 1e-5f) << c.what;
    EXPECT_EQ(MathEx::Max(3, 7), 7);
    EXPECT_EQ(MathEx::Min(3, 7), 3);
}

TEST(MathEx, CatmullRomHitsInnerPointsAndInverts) {
    // The curve runs between the second and the third point. The outer two only shape it.
    EXPECT_FLOAT_EQ(MathEx::CatmullRomLerp(0, 1, 3, 4, 0), 1);
    EXPECT_FLOAT_EQ(MathEx::CatmullRomLerp(0, 1, 3, 4, 1), 3);
    // Evenly spaced points make the segment a straight line.
    EXPECT_FLOAT_EQ(MathEx::CatmullRomLerp(0, 1, 2, 3, 0.25f), 1.25f);
    // t is not clamped.
    EXPECT_GT(MathEx::CatmullRomLerp(0, 1, 2, 3, 1.5f), 2.0f);

    // The derivative against a central difference.
    const float h = 1e-3f;
    for (float t : {0.1f, 0.5f, 0.9f}) {
        // The step is a compromise: a larger one follows the curve less closely, a smaller one
        // loses digits in float subtraction. That is why the tolerance is as wide as 0.01.
        float numeric =
            (MathEx::CatmullRomLerp(0, 1, 4, 2, t + h) - MathEx::CatmullRomLerp(0, 1, 4, 2, t - h)) / (2 * h);
        EXPECT_NEAR(MathEx::CatmullRomLerpDerivative(0, 1, 4, 2, t), numeric, 1e-2f) << t;
    }

    float t = MathEx::CatmullRomInverseLerp(0, 1, 4, 2, 2.5f, 0.5f);
    // The found t is checked by sending it through the curve again, which must give the wanted
    // 2.5.
    EXPECT_NEAR(MathEx::CatmullRomLerp(0, 1, 4, 2, t), 2.5f, 1e-4f);
    // A value beyond the segment ends at the clamp.
    EXPECT_FLOAT_EQ(MathEx::CatmullRomInverseLerp(0, 1, 2, 3, 10, 0.5f), 1);
}

TEST(MathEx, ParabolaNullPoints) {
    auto twice = MathEx::FindParabolaNullPoints(1, -2, 1);
    // A double root is listed twice, so the size of the list does not tell how many different
    // roots there are.
    EXPECT_EQ(twice.nullPts, (std::vector<float>{1, 1}));
    EXPECT_TRUE(MathEx::FindParabolaNullPoints(1, 0, 1).nullPts.empty());

    // x^2 - x - 6 = (x - 3)(x + 2): the + root first.
    auto two = MathEx::FindParabolaNullPoints(1, -1, -6);
    EXPECT_EQ(two.nullPts, (std::vector<float>{3, -2}));
    EXPECT_EQ(two.Min(), -2);
    EXPECT_EQ(two.Max(), 3);
    EXPECT_EQ(two.onlyPositive().nullPts, (std::vector<float>{3}));
    // Clamp drops the roots outside the limits and does not move them: 3 disappears instead of
    // becoming 2.
    EXPECT_EQ(two.Clamp(-2, 2).nullPts, (std::vector<float>{-2}));
    // An empty list answers 0, which looks the same as a root at 0, so callers that care have to
    // look at nullPts first.
    EXPECT_EQ(MathEx::NullPoints{}.Min(), 0);
    EXPECT_EQ(MathEx::NullPoints{}.Max(), 0);

    // Without the square term the equation is solved as a line: 2x - 4 = 0 gives 2.
    EXPECT_EQ(MathEx::FindParabolaNullPoints(0, 2, -4).nullPts, (std::vector<float>{2}));
    // With neither x² nor x there is nothing to solve, yet the list holds one infinite value. A
    // list that isn't empty is therefore no promise of a finite root.
    auto degenerate = MathEx::FindParabolaNullPoints(0, 0, 1);
    ASSERT_EQ(degenerate.nullPts.size(), 1u);
    EXPECT_TRUE(std::isinf(degenerate.nullPts[0]));
}

TEST(MathEx, Range) {
    MathEx::Range r(2, 6);
    EXPECT_FLOAT_EQ(r.Lerp(1.5f), 8);  // not clamped
    // The inverse is clamped although Lerp is not: 8 lies at 1.5 but gives 1, so the two undo each
    // other only inside the range.
    EXPECT_FLOAT_EQ(r.InverseLerp(8), 1);
    EXPECT_FLOAT_EQ(r.InverseLerp(3), 0.25f);
    // A range without width gives 0, where the plain formula would divide by zero.
    EXPECT_FLOAT_EQ(MathEx::Range(3, 3).InverseLerp(5), 0);
    EXPECT_FLOAT_EQ(r.avg(), 4);
    MathEx::Range c = r.Clone();
    EXPECT_EQ(c.min, 2);
    EXPECT_EQ(c.max, 6);
    engine::Random::Seed(3);
    for (int i = 0; i < 100; ++i) {
        float v = r.Random();
        EXPECT_GE(v, 2);
        EXPECT_LE(v, 6);
    }
}

TEST(FloatRange, Examples) {
    EXPECT_FLOAT_EQ(FloatRange(2, 4).InverseLerp(5), 1);
    EXPECT_FLOAT_EQ(FloatRange(2, 2).InverseLerp(5), 0);
    // LerpMinMax has its centre at 0: a negative t scales the lower end and a positive t the upper
    // one. On (-1, 2), -0.5 gives -0.5 and 0.5 gives 1, and a t beyond the ends is clamped.
    EXPECT_FLOAT_EQ(FloatRange(-1, 2).LerpMinMax(-0.5f), -0.5f);
    EXPECT_FLOAT_EQ(FloatRange(-1, 2).LerpMinMax(0.5f), 1);
    EXPECT_FLOAT_EQ(FloatRange(-1, 2).LerpMinMax(3), 2);
    // Unlike MathEx::Range, this type clamps in Lerp, so the two can't be swapped freely.
    EXPECT_FLOAT_EQ(FloatRange(2, 4).Lerp(2), 4);  // clamped
    EXPECT_FLOAT_EQ(FloatRange(2, 4).Clamp(1), 2);
    EXPECT_FLOAT_EQ(FloatRange(2, 4).Clamp(5), 4);
    EXPECT_FLOAT_EQ(FloatRange(2, 4).avg(), 3);
    EXPECT_TRUE(FloatRange(2, 4).isIncluding(4));
    EXPECT_FALSE(FloatRange(2, 4).isIncluding(4.01f));

    // InverseLerpZeroCenter undoes LerpMinMax on both sides.
    FloatRange r(-2, 4);
    // -0.5 on (-2, 4) gives -1, and dividing by the end on that side, -2, gives the share 0.5,
    // which gets its negative sign back.
    EXPECT_FLOAT_EQ(r.InverseLerpZeroCenter(r.LerpMinMax(-0.5f)), -0.5f);
    EXPECT_FLOAT_EQ(r.InverseLerpZeroCenter(r.LerpMinMax(0.75f)), 0.75f);
    EXPECT_FLOAT_EQ(r.InverseLerpZeroCenter(10), 1);
    EXPECT_FLOAT_EQ(FloatRange(0, 4).InverseLerpZeroCenter(-1), 0);  // e is 0
    EXPECT_FLOAT_EQ(FloatRange(1, 4).InverseLerpZeroCenter(-1), 0);  // value / e < 0

    EXPECT_TRUE(FloatRange(0, 2).IsIntersecting(FloatRange(1, 3)));
    EXPECT_TRUE(FloatRange(1, 2).IsIntersecting(FloatRange(0, 3)));  // inside the other
    EXPECT_TRUE(FloatRange(0, 3).IsIntersecting(FloatRange(1, 2)));
    EXPECT_FALSE(FloatRange(0, 1).IsIntersecting(FloatRange(2, 3)));

    FloatRange a(1, 2);
    // Add and Sub change the range in place, the lower end by the other's lower end and the upper
    // by its upper.
    a.Add(FloatRange(10, 20));
    EXPECT_EQ(a, FloatRange(11, 22));
    a.Sub(FloatRange(1, 2));
    EXPECT_EQ(a, FloatRange(10, 20));
    // The ends are printed in the order given. A reversed range is not sorted.
    EXPECT_EQ(FloatRange(2, 0.5f).ToString(), "[2,0.5]");
}

TEST(Vector3Ex, Helpers) {
    ExpectVec({1, 2, 3}, Vector3Ex::Abs({-1, 2, -3}));
    // The sign of 0 counts as 1, so the result has no zero component.
    ExpectVec({1, -1, 1}, Vector3Ex::Sign({0, -2, 3}));
    ExpectVec({-1, 2, 0}, Vector3Ex::Min({-1, 5, 0}, {3, 2, 0}));
    // The value nearer to 0 wins for each component, with its sign kept. In z, -2 and 2 are
    // equally near, and the second one is taken.
    ExpectVec({-1, 2, 2}, Vector3Ex::AbsMin({-1, 5, -2}, {3, 2, 2}));
    ExpectVec({-1, 2, -3}, Vector3Ex::Mirror({1, 2, 3}));
    ExpectVec({1, 7, 3}, Vector3Ex::OnGround({1, 2, 3}, 7));
    // Height is left out: only the sides 3 and 4 count, which gives 5.
    EXPECT_FLOAT_EQ(Vector3Ex::HorizontalDistance({0, 100, 0}, {3, -5, 4}), 5);
    ExpectVec({3, 0, 0}, Vector3Ex::LerpNotClamped({1, 0, 0}, {2, 0, 0}, 2));
    ExpectVec({1, 2, -3}, Vector3Ex::GetReverseHandedVector({1, 2, 3}));
    // x cross y is z in the right-handed form, -z here.
    ExpectVec({0, 0, -1}, Vector3Ex::LeftHandCross({1, 0, 0}, {0, 1, 0}));
    // t is clamped.
    ExpectVec({2, 4, 6}, Vector3Ex::CatmullRomLerp({0, 0, 0}, {1, 2, 3}, {2, 4, 6}, {3, 6, 9}, 5));
}

// Scales by 100 into the screen and by 1/50 out of it.
class ScalingProjection : public CameraProjection {
public:
    Vector3 MainCameraWorldToScreen(Vector3 world) override { return world * 100.0f; }
    Vector3 UICameraScreenToWorld(Vector3 screen) override { return screen / 50.0f; }
};

TEST(Vector3Ex, MainCameraWorldToUICameraWorldGoesThroughBothProjections) {
    // Without cameras in the scene start-up's projection passes the point through.
    ExpectVec({1, 2, 9}, Vector3Ex::MainCameraWorldToUICameraWorld({1, 2, 3}, {0, 0, 9}));
    ScalingProjection scaling;
    // The double stands in for the projection service while this object lives. The projection is
    // declared before it, so it is destroyed after it.
    testsupport::ServiceDouble<CameraProjection> installed(scaling);
    // (1, 2, 3) times 100 and divided by 50 is (2, 4, 6). The depth is then replaced with the 9 of
    // the second argument.
    ExpectVec({2, 4, 9}, Vector3Ex::MainCameraWorldToUICameraWorld({1, 2, 3}, {0, 0, 9}));
}

TEST(Vector3Range, ClampAndLerpZeroCenter) {
    Vector3Range r{{-1, -2, -3}, {1, 2, 3}};
    ExpectVec({-1, 2, 0}, r.Clamp({-5, 5, 0}));
    // The second argument is the result for t = 0. From there, -0.5 goes half the way to the lower
    // corner, and a t of 4 is clamped and stops at the upper one.
    ExpectVec({-0.5f, -1, -1.5f}, r.LerpZeroCenter(-0.5f, {0, 0, 0}));
    ExpectVec({1, 2, 3}, r.LerpZeroCenter(4, {0, 0, 0}));
    ExpectVec({1, 1, 1}, r.LerpZeroCenter(0, {1, 1, 1}));
}

TEST(SplineVector3, ValuesAndReuse) {
    SplineVector3 s;
    s.Add({0, 0, 0}, 0);
    s.Add({1, 2, 0}, 1);
    s.Add({2, 0, 0}, 2);
    // -1 means that the time lies before the first point. A time that falls exactly on a point
    // belongs to that point.
    EXPECT_EQ(s.ClosestIndexBeforeTime(-1), -1);
    EXPECT_EQ(s.ClosestIndexBeforeTime(0.5f), 0);
    EXPECT_EQ(s.ClosestIndexBeforeTime(1), 1);
    EXPECT_EQ(s.ClosestIndexBeforeTime(9), 2);
    EXPECT_EQ(s.Bounds(-3), 0);
    EXPECT_EQ(s.Bounds(7), 2);
    ExpectVec({1, 2, 0}, s.ValueAtTime(1));
    // Outside the stored times the spline holds its first or last point and does not run on.
    ExpectVec({0, 0, 0}, s.ValueAtTime(-5));
    ExpectVec({2, 0, 0}, s.ValueAtTime(50));
    // The first segment has no point before it, so the first point is passed twice.
    ExpectVec(Vector3Ex::CatmullRomLerp({0, 0, 0}, {0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f),
              s.ValueAtTime(0.5f));

    // With this flag set, the index stays within the stored points: a time before the start gives
    // 0 and not -1. A time of 1e30 is far beyond what an int can hold, so an index computed from
    // it has to be limited before it is converted.
    s.isDeltaTimeBetweenAllSplinePointsConstant = true;
    EXPECT_EQ(s.ClosestIndexBeforeTime(1.5f), 1);
    EXPECT_EQ(s.ClosestIndexBeforeTime(-1), 0);
    EXPECT_EQ(s.ClosestIndexBeforeTime(1e30f), 2);
    s.isDeltaTimeBetweenAllSplinePointsConstant = false;

    s.Clear();
    EXPECT_EQ(s.pointsCount, 0);
    // Clear only sets the count to 0 and keeps the storage. Code that walks the points must go by
    // pointsCount, as points.size() still includes old entries.
    EXPECT_EQ(s.points.size(), 3u);
    s.Add({5, 5, 5}, 10);
    EXPECT_EQ(s.points.size(), 3u);  // the old slot is reused
    // A single point has no segment, so its value holds for all times.
    ExpectVec({5, 5, 5}, s.ValueAtTime(0));
    ExpectVec({5, 5, 5}, s.ValueAtTime(20));
}

TEST(SmallHelpers, MatrixQuaternionRandomSign) {
    auto m = Matrix4x4Ex::GetNewMatrix4x4({1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16});
    // The four vectors are rows: row 1, column 2, both counted from 0, holds 7.
    EXPECT_EQ(m(1, 2), 7);
    EXPECT_EQ(Matrix4x4Ex::MultiplyByVector({1, 0, 0, 0}, m), Vector4(1, 2, 3, 4));
    // The vector is multiplied from the left as a row, so (1, 1, 0, 0) adds the first two rows.
    EXPECT_EQ(Matrix4x4Ex::MultiplyByVector({1, 1, 0, 0}, m), Vector4(6, 8, 10, 12));
    EXPECT_EQ(Matrix4x4Ex::MultiplyByVector({1, 2, 3, 4}, engine::Matrix4x4::identity()),
              Vector4(1, 2, 3, 4));

    EXPECT_EQ(QuaternionHelpers::ConvertOrientationBetweenHandedSystems({1, 2, 3, 4}),
              engine::Quaternion(1, 2, -3, -4));
    EXPECT_EQ(QuaternionHelpers::GetRotFix(3), engine::Quaternion::identity());

    engine::Random::Seed(11);
    int minus = 0, plus = 0;
    // The conditional picks which counter to raise, so each draw counts once.
    for (int i = 0; i < 1000; ++i) (RandomEx::Sign() < 0 ? minus : plus)++;
    EXPECT_EQ(minus + plus, 1000);
    EXPECT_GT(minus, 400);
    EXPECT_GT(plus, 400);
}

TEST(QZGameTime, TimescaleHasAFloorAndScalesTheFrameTime) {
    engine::Engine::Reset();
    EXPECT_FLOAT_EQ(QZGameTime::gameTimescale(), 1);
    QZGameTime::SetGameTimescale(0);
    // The floor keeps the scale above 0, so game time never stands still entirely and dividing by
    // the scale stays possible.
    EXPECT_FLOAT_EQ(QZGameTime::gameTimescale(), 0.02f);
    QZGameTime::SetGameTimescale(-4);
    EXPECT_FLOAT_EQ(QZGameTime::gameTimescale(), 0.02f);
    QZGameTime::SetGameTimescale(0.5f);
    engine::Engine::Step(0.1f);
    EXPECT_FLOAT_EQ(QZGameTime::deltaTime(), engine::Time::DeltaTime() * 0.5f);
    EXPECT_FLOAT_EQ(QZGameTime::deltaTime(), 0.05f);
    // Puts the scale back to the 1 that is expected at the start of this test, so no slowed time
    // is left behind.
    QZGameTime::SetGameTimescale(1);
    engine::Engine::Reset();
}

}  // namespace
