#pragma once
#include <vector>

// Float helpers shared by the UI, the physics and the match code.
class MathEx {
public:
    class Range {
    public:
        float min = 0;
        float max = 0;

        Range() = default;
        Range(float min_, float max_) : min(min_), max(max_) {}

        float Lerp(float value) const;
        float InverseLerp(float value) const;
        float Random() const;
        Range Clone() const { return Range(min, max); }
        float avg() const { return (min + max) / 2; }
    };

    // Real roots of a polynomial, in the order found.
    class NullPoints {
    public:
        std::vector<float> nullPts;

        NullPoints onlyPositive() const;
        // 0 when there is no root.
        float Min() const;
        float Max() const;
        NullPoints Clamp(float min, float max) const;
    };

    static float Min(float a, float b) { return a < b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Max(int a, int b) { return b < a ? a : b; }
    static float Min(float a, float b, float c) { return Min(Min(a, b), c); }
    static float Max(float a, float b, float c) { return Max(Max(a, b), c); }
    static float AbsMin(float a, float b);
    static float AbsMin(float a, float b, float c);
    static void Swap(float& a, float& b);

    static float MapFromRangeToRange(float fromRangeFrom, float fromRangeTo, float toRangeFrom,
                                     float toRangeTo, float value);
    // Signed difference angle1 - angle2 in degrees, taking the shortest way round.
    static float SubstractAngle(float angle1, float angle2);
    static int ArithmeticSum(int a, int d, int n);

    // t = 0 gives p2, t = 1 gives p3; t is not clamped.
    static float CatmullRomLerp(float p1, float p2, float p3, float p4, float t);
    static float CatmullRomLerpDerivative(float p1, float p2, float p3, float p4, float t);
    // The t in [0, 1] where the segment reaches searchedValue, by a fixed number of Newton steps.
    static float CatmullRomInverseLerp(float p1, float p2, float p3, float p4, float searchedValue,
                                       float guess);

    static float SignZeroPositive(float value) { return value < 0 ? -1.0f : 1.0f; }
    static float SignWithZero(float value);
    static float Hermite(float moveTime);
    // Rising half in [0, 1] for the first half of each unit, [-1, 0) for the second; callers shift it.
    static float PingPong(float val);
    static float Avg(const std::vector<float>& avg);
    static NullPoints FindParabolaNullPoints(float a, float b, float c);
};
