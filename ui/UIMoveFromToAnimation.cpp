/*
 * Play restarts a routine that places the target once a frame; Stop cancels it and leaves the
 * target where it stands, without calling OnEnd.
 */
#include "ui/UIMoveFromToAnimation.h"

#include "engine/ui/RealTime.h"

void UIMoveFromToAnimation::Play() {
    Stop();
    m_isPlaying = true;
    routine_ = StartAnimationRoutine(Run());
}

void UIMoveFromToAnimation::Stop() {
    m_isPlaying = false;
    if (routine_) StopRoutine(routine_);
    routine_ = 0;
}

engine::Routine UIMoveFromToAnimation::Run() {
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine::RealTime::DeltaTime();
        // Not clamped: a curve may overshoot.
        float f = CurveValue(useCurve, curve, elapsed / duration);
        Apply(moveFrom + (moveTo - moveFrom) * f);
        co_yield engine::NextFrame{};
    }
    // Ends exactly on moveTo, even after a curve that ends elsewhere; with a duration of 0 the
    // target jumps here at once.
    Apply(moveTo);
    OnEnd();
}

void UIMoveFromToAnimation::Apply(engine::Vector3 position) {
    if (engine::SceneObject* target = TargetOf(transformToChange))
        target->transform().SetLocalPosition(position);
}
