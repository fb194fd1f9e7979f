#pragma once

namespace engine {

enum class EaseType {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Robert Penner's easing equations on progress t: each maps 0 to 0 and 1 to 1. The "in" forms are the
// mirror of the "out" forms (in(t) = 1 - out(1 - t)); elastic curves use the period 0.3.
class Easing {
public:
    static float Evaluate(EaseType type, float t);

    static float Linear(float t) { return t; }
    static float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }
    static float OutCubic(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }
    static float OutSine(float t);
    // sqrt(1 - (t - 1)^2)
    static float OutCirc(float t);
    // 2^(-10 t) sin((t - 0.075) 2 pi / 0.3) + 1, exactly 1 at t = 1
    static float OutElastic(float t);
    static float OutBounce(float t);
};

}  // namespace engine
