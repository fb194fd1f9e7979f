/*
 * Pulses the object's scale in cycles, with one timer covering both the swell and the random pause
 * after it.
 */
#include "screens/PresentTween.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/MathEx.h"

void PresentTween::OnEnable() {
    if (!myTransform) myTransform = &transform();
    timer = 0;
    timeBetweenCycles = engine::Random::Range(0.5f, 3.0f);
}

void PresentTween::Update() {
    timer += engine::Time::DeltaTime();
    // With a cycle of 1 s and a pause of 2 s, the scale moves until 1, holds until 3, then the
    // timer restarts.
    if (timer >= timeBetweenCycles + tweenCycleTime) {
        timeBetweenCycles = engine::Random::Range(0.5f, 3.0f);
        timer = 0;
        return;
    }
    if (timer > tweenCycleTime) return;
    float w = MathEx::PingPong(tweenCycleTime > 0 ? timer / tweenCycleTime : 0);
    if (w < 0) w += 1;
    const float size = minSize + w * (maxSize - minSize);
    myTransform->SetLocalScale({size, size, size});
}
