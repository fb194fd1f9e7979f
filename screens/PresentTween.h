#pragma once
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

// The present button's pulse: a swell from minSize to maxSize and back over tweenCycleTime, then a
// random pause of 0.5 to 3 s.
class PresentTween : public engine::Component {
public:
    engine::Transform* myTransform = nullptr;
    float minSize = 1;
    float maxSize = 1.25f;
    float tweenCycleTime = 1;
    float timeBetweenCycles = 0;
    float timer = 0;

protected:
    void OnEnable() override;
    void Update() override;
};
