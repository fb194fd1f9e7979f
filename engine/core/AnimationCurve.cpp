/*
 * Samples a curve whose keys are a public vector, used in the order given: nothing here sorts
 * them.
 */
#include "engine/core/AnimationCurve.h"

#include <cstddef>

namespace engine {

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Time lies strictly between the end keys here, so the scan can start at the second key and
    // stops at the last one at the latest.
    std::size_t i = 1;
    while (keys[i].time < time) ++i;
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // EaseInOut(0, 0, 2, 8) at 0.5 gives t = 0.25 and the value 1.25.
    float t = (time - a.time) / dt;
    float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * dt * a.outTangent +
           (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * dt * b.inTangent;
}

}  // namespace engine
