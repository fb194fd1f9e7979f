/*
 * Turns linear progress into eased progress, with Evaluate choosing the curve by type. Each family
 * has one formula, its out form; In mirrors it and InOut joins a mirrored and a plain half, so
 * changing an out curve changes all three forms. No state is kept.
 */
#include "engine/core/Easing.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {
using Curve = float (*)(float);
float In(Curve out, float t) {
    return 1 - out(1 - t);
}
// Each half runs the curve at double speed and half height. With OutQuad, t = 0.25 gives In(0.5) *
// 0.5 = 0.125 and t = 0.75 gives 0.5 + 0.75 * 0.5 = 0.875.
float InOut(Curve out, float t) {
    return t < 0.5f ? In(out, 2 * t) * 0.5f : 0.5f + out(2 * t - 1) * 0.5f;
}
}  // namespace

float Easing::OutSine(float t) {
    return std::sin(t * Mathf::PI / 2);
}

float Easing::OutCirc(float t) {
    // The radicand is negative for t below 0 or above 2, where sqrt would return NaN; such t
    // yields 0 instead.
    return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
}

float Easing::OutElastic(float t) {
    // The formula alone would end at about 1.0005, since the sine is 0.5 there and 2^-10 is not
    // yet 0.
    if (t == 1) return 1;
    constexpr float period = 0.3f;
    return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * (2 * Mathf::PI) / period) + 1;
}

float Easing::OutBounce(float t) {
    constexpr float k = 7.5625f;
    if (t < 1 / 2.75f) return k * t * t;
    if (t < 2 / 2.75f) {
        // Moves t to the centre of this arc. At t = 2 / 2.75 the offset is 0.5 / 2.75, so k * t *
        // t is 0.25 and the arc ends at 1, where the next one begins.
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

float Easing::Evaluate(EaseType type, float t) {
    switch (type) {
        case EaseType::Linear:
            return t;
        case EaseType::InQuad:
            return In(&OutQuad, t);
        case EaseType::OutQuad:
            return OutQuad(t);
        case EaseType::InOutQuad:
            return InOut(&OutQuad, t);
        case EaseType::InCubic:
            return In(&OutCubic, t);
        case EaseType::OutCubic:
            return OutCubic(t);
        case EaseType::InOutCubic:
            return InOut(&OutCubic, t);
        case EaseType::InSine:
            return In(&OutSine, t);
        case EaseType::OutSine:
            return OutSine(t);
        case EaseType::InOutSine:
            return InOut(&OutSine, t);
        case EaseType::InCirc:
            return In(&OutCirc, t);
        case EaseType::OutCirc:
            return OutCirc(t);
        case EaseType::InOutCirc:
            return InOut(&OutCirc, t);
        case EaseType::InElastic:
            return In(&OutElastic, t);
        case EaseType::OutElastic:
            return OutElastic(t);
        case EaseType::InOutElastic:
            return InOut(&OutElastic, t);
        case EaseType::InBounce:
            return In(&OutBounce, t);
        case EaseType::OutBounce:
            return OutBounce(t);
        case EaseType::InOutBounce:
            return InOut(&OutBounce, t);
    }
    // Reached only by a value that matches no enumerator, which then behaves as Linear.
    return t;
}

}  // namespace engine
