/*
 * One clock drives each cycle, and both alphas are computed from it, so they sum to 1. With the
 * default times the fade runs from 0.5 s to 0.75 s and the roles swap after 1.75 s.
 */
#include "ui/CrossFade.h"

#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void CrossFade::Update() {
    if (!fadeIn || !fadeOut) return;
    // The clock is 0 at the start of a cycle; after a swap the incoming widget has alpha 0 then,
    // so the text changes unseen.
    if (time == 0 && fadeIn.get() == changeTextLabel.get() && !texts.empty())
        changeTextLabel->SetText(
            texts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(texts.size())))]);
    time += engine::Time::DeltaTime();
    float t = crossFadeDuration > 0 ? (time - initialDelay) / crossFadeDuration
                                    : (time >= initialDelay ? 1.0f : 0.0f);
    float a = engine::Mathf::Clamp01(t);
    fadeIn->SetAlpha(a);
    fadeOut->SetAlpha(1 - a);
    if (time > initialDelay + crossFadeDuration + delay) {
        time = 0;
        std::swap(fadeIn, fadeOut);
    }
}
