/*
 * Builds keyframed curves and samples them. The constructor, and through it each factory, passes
 * its keys one by one to AddKey, which keeps them finite, sorted and distinct in time; Evaluate
 * needs that order for its binary search and the distinct times for its division.
 */
#include "engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const auto& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({{t0, v0, 0, 0}});
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({{t0, v0, 0, 0}});
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    // A NaN time would break the ordering lower_bound relies on. Tangents go unchecked because an
    // infinite one marks a step.
    if (!std::isfinite(key.time) || !std::isfinite(key.value)) return;
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time)
        *it = key;
    else
        keys_.insert(it, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // NaN compares false with everything, so without this test upper_bound would return end() and
    // b would be read past the last key.
    if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    float dt = b.time - a.time;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // EaseInOut(0, 0, 1, 10) at 0.25: the weight of b.value is 0.15625, giving 1.5625.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * dt * b.inTangent;
}

}  // namespace engine
