/*
 * Play restarts a routine that sets the scale once a frame until duration has passed, then calls
 * OnEnd.
 */
#include "ui/UIScaleFromToAnimation.h"

#include "engine/ui/RealTime.h"

void UIScaleFromToAnimation::Play() {
    Stop();
    m_isPlaying = true;
    StartAnimationRoutine(Run());
}

void UIScaleFromToAnimation::Stop() {
    m_isPlaying = false;
    // No handle is kept, so this ends every routine running on this component, not just the
    // scaling.
    StopAllRoutines();
}

engine::Routine UIScaleFromToAnimation::Run() {
    const engine::Vector3 from = scaleFrom;
    const engine::Vector3 to = scaleTo;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine::RealTime::DeltaTime();
        float f = CurveValue(useCurve, curve, elapsed / duration);
        // Not clamped, so a curve may overshoot; the last Apply still ends exactly on the target
        // scale.
        Apply(from + (to - from) * f);
        co_yield engine::NextFrame{};
    }
    Apply(to);
    OnEnd();
}

void UIScaleFromToAnimation::Apply(engine::Vector3 scale) {
    if (engine::SceneObject* target = TargetOf(transformToChange)) target->transform().SetLocalScale(scale);
}
