#include "foundation/FloatRange.h"

#include <charconv>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

using engine::Mathf;

namespace {
std::string ShortestText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

float FloatRange::Clamp(float value) const {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float FloatRange::InverseLerp(float value) const {
    if (min == max) return 0;
    return Mathf::Clamp01((value - min) / (max - min));
}

float FloatRange::Random() const {
    return engine::Random::Range(min, max);
}

float FloatRange::Lerp(float value) const {
    return min + Mathf::Clamp01(value) * (max - min);
}

bool FloatRange::IsIntersecting(const FloatRange& range) const {
    return isIncluding(range.min) || isIncluding(range.max) || (range.min <= min && min <= range.max) ||
           (range.min <= max && max <= range.max);
}

float FloatRange::LerpMinMax(float value) const {
    float v = Mathf::Clamp(value, -1.0f, 1.0f);
    return std::fabs(v) * (v >= 0 ? max : min);
}

float FloatRange::InverseLerpZeroCenter(float value) const {
    // A NaN value takes the max end, like a non-negative one.
    float e = !(value < 0) ? max : min;
    float q = 0;
    if (e != 0 && !(value / e < 0)) q = std::fmin(value / e, 1.0f);
    return value < 0 ? -q : q;
}

void FloatRange::Add(const FloatRange& range) {
    min += range.min;
    max += range.max;
}

void FloatRange::Sub(const FloatRange& range) {
    min -= range.min;
    max -= range.max;
}

std::string FloatRange::ToString() const {
    return "[" + ShortestText(min) + "," + ShortestText(max) + "]";
}
