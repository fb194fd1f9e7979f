/*
 * Runs an endless scale animation as a routine that Update steps once per frame. Each enabling
 * replaces the routine, so the cycle starts over at the resting scale.
 */
#include "ui/BounceEvery.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "foundation/QZ.h"

void BounceEvery::OnEnable() {
    action = DoBounce();
}

void BounceEvery::Update() {
    QZ::UpdateEnumerator(action);
}

engine::Routine BounceEvery::DoBounce() {
    while (true) {
        QZ::SetLocalScale(&transform(), toScale);
        float wait = waitRange.Random();
        // The test comes before the frame's time is added, so even a wait of 0 yields one frame.
        // With a duration of 0 the loop below is skipped, and this yield is what keeps the outer
        // loop from spinning within one frame.
        for (float w = 0; wait >= w;) {
            w += engine::Time::DeltaTime();
            co_yield engine::NextFrame{};
        }
        for (float b = 0; b < duration;) {
            b += engine::Time::DeltaTime();
            float p = duration > 0 ? engine::Mathf::Clamp01(b / duration) : 0;
            float e = engine::Easing::Evaluate(easing, p);
            QZ::SetLocalScale(&transform(), fromScale + e * (toScale - fromScale));
            co_yield engine::NextFrame{};
        }
    }
}
