#pragma once
#include <utility>
#include <vector>

namespace engine {

// A keyframed curve: cubic Hermite segments between keys, held flat before the first and after the last.
class AnimationCurve {
public:
    struct Keyframe {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    std::vector<Keyframe> keys;  // in rising time

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
};

}  // namespace engine
