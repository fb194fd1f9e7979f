/*
 * Play restarts a routine that steps the alpha once a frame; Stop cancels it and leaves the alpha
 * where it was.
 */
#include "ui/UIFadeFromToAnimation.h"

#include "engine/core/Math.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RealTime.h"
#include "engine/ui/Widget.h"

void UIFadeFromToAnimation::Play() {
    Stop();
    m_isPlaying = true;
    routine_ = StartAnimationRoutine(Run());
}

void UIFadeFromToAnimation::Stop() {
    m_isPlaying = false;
    if (routine_) StopRoutine(routine_);
    routine_ = 0;
}

engine::Routine UIFadeFromToAnimation::Run() {
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine::RealTime::DeltaTime();
        // The last frame usually carries elapsed past duration, so the fraction can exceed 1; the
        // clamp below also flattens a curve's overshoot.
        float f = CurveValue(useCurve, curve, elapsed / duration);
        Apply(fadeFrom + (fadeTo - fadeFrom) * engine::Mathf::Clamp01(f));
        co_yield engine::NextFrame{};
    }
    // Lands exactly on fadeTo whatever the curve ends at; with a duration of 0 this is the only
    // step.
    Apply(fadeTo);
    OnEnd();
}

void UIFadeFromToAnimation::Apply(float alpha) {
    engine::SceneObject* target = TargetOf(transformToChange);
    if (!target) return;
    if (auto* widget = target->GetComponent<engine::Widget>())
        widget->SetAlpha(alpha);
    else if (auto* panel = target->GetComponent<engine::Panel>())
        panel->SetAlpha(alpha);
}
