#pragma once
#include "engine/core/Component.h"
#include "engine/core/Easing.h"
#include "engine/core/Routine.h"
#include "foundation/FloatRange.h"

// Brings its object from `fromScale` to `toScale` along the easing curve, rests a random time of
// `waitRange` and does it again, for as long as it is enabled (scaled time).
class BounceEvery : public engine::Component {
public:
    float fromScale = 2;
    float toScale = 1;
    float duration = 1;
    engine::EaseType easing = engine::EaseType::OutBounce;
    FloatRange waitRange{1, 2};
    engine::Routine action;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine DoBounce();
};
