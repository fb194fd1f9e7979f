#include "foundation/MathEx.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

using engine::Mathf;

float MathEx::Range::Lerp(float value) const {
    return min + (max - min) * value;
}

float MathEx::Range::InverseLerp(float value) const {
    if (max - min == 0) return 0;
    return Mathf::Clamp01((value - min) / (max - min));
}

float MathEx::Range::Random() const {
    return engine::Random::Range(min, max);
}

MathEx::NullPoints MathEx::NullPoints::onlyPositive() const {
    NullPoints result;
    for (float p : nullPts)
        if (p >= 0) result.nullPts.push_back(p);
    return result;
}

float MathEx::NullPoints::Min() const {
    if (nullPts.empty()) return 0;
    return *std::min_element(nullPts.begin(), nullPts.end());
}

float MathEx::NullPoints::Max() const {
    if (nullPts.empty()) return 0;
    return *std::max_element(nullPts.begin(), nullPts.end());
}

MathEx::NullPoints MathEx::NullPoints::Clamp(float min, float max) const {
    NullPoints result;
    for (float p : nullPts)
        if (min <= p && p <= max) result.nullPts.push_back(p);
    return result;
}

float MathEx::AbsMin(float a, float b) {
    return std::fabs(a) < std::fabs(b) ? a : b;
}

float MathEx::AbsMin(float a, float b, float c) {
    float A = std::fabs(a), B = std::fabs(b), C = std::fabs(c);
    return A < B ? (A < C ? a : c) : (B < C ? b : c);
}

void MathEx::Swap(float& a, float& b) {
    std::swap(a, b);
}

float MathEx::MapFromRangeToRange(float fromRangeFrom, float fromRangeTo, float toRangeFrom, float toRangeTo,
                                  float value) {
    float u = 0;
    if (fromRangeFrom != fromRangeTo)
        u = Mathf::Clamp01((value - fromRangeFrom) / (fromRangeTo - fromRangeFrom));
    return toRangeFrom + (toRangeTo - toRangeFrom) * u;
}

float MathEx::SubstractAngle(float angle1, float angle2) {
    float p = angle1 + 360 - angle2;
    float n = angle1 - (angle2 + 360);
    float d = angle1 - angle2;
    float P = std::fabs(p), N = std::fabs(n), D = std::fabs(d);
    return P < N ? (P < D ? p : d) : (N < D ? n : d);
}

int MathEx::ArithmeticSum(int a, int d, int n) {
    return n * (2 * a + d * (n - 1)) / 2;
}

float MathEx::CatmullRomLerp(float p1, float p2, float p3, float p4, float t) {
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((-t + 2 * t2 - t3) * p1 + (2 - 5 * t2 + 3 * t3) * p2 + (t + 4 * t2 - 3 * t3) * p3 +
                   (t3 - t2) * p4);
}

float MathEx::CatmullRomLerpDerivative(float p1, float p2, float p3, float p4, float t) {
    float t2 = t * t;
    return 0.5f * ((-1 + 4 * t - 3 * t2) * p1 + (-10 * t + 9 * t2) * p2 + (1 + 8 * t - 9 * t2) * p3 +
                   (-2 * t + 3 * t2) * p4);
}

float MathEx::CatmullRomInverseLerp(float p1, float p2, float p3, float p4, float searchedValue,
                                    float guess) {
    float t = guess;
    for (int i = 0; i < 7; ++i) {
        t -=
            (CatmullRomLerp(p1, p2, p3, p4, t) - searchedValue) / CatmullRomLerpDerivative(p1, p2, p3, p4, t);
        t = Mathf::Clamp01(t);
    }
    return t;
}

float MathEx::SignWithZero(float value) {
    if (value == 0) return 0;
    return value < 0 ? -1.0f : 1.0f;
}

float MathEx::Hermite(float moveTime) {
    float t = Mathf::Clamp01(moveTime);
    return t * t * (3 - 2 * t);
}

float MathEx::PingPong(float val) {
    float f = val - std::floor(val);
    return f <= 0.5f ? 2 * f : 1 - 2 * f;
}

float MathEx::Avg(const std::vector<float>& avg) {
    if (avg.empty()) return 0;
    float sum = 0;
    for (float v : avg) sum += v;
    return sum / static_cast<float>(avg.size());
}

MathEx::NullPoints MathEx::FindParabolaNullPoints(float a, float b, float c) {
    NullPoints result;
    if (a != 0) {
        float d = b * b - 4 * a * c;
        if (d < 0) return result;
        float root = std::sqrt(d);
        result.nullPts.push_back((root - b) / (2 * a));
        result.nullPts.push_back((-b - root) / (2 * a));
    } else {
        result.nullPts.push_back(-c / b);
    }
    return result;
}
