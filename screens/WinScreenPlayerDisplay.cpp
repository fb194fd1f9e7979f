/*
 * Fills one player's bar and supplies the coroutines that scale it. ShowProfile puts back the
 * scale that an earlier animation left, so it has to come before ShowAsWinner or ShowAsLost when a
 * bar is reused; both of those pass their constants to ScaleTo.
 */
#include "screens/WinScreenPlayerDisplay.h"

#include <string>

#include "engine/core/Easing.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/GameConstants.h"
#include "foundation/QZ.h"

void WinScreenPlayerDisplay::ShowProfile(const QZBoccePlayer::PlayerData* profile) {
    if (engine::SceneObject* scaler = scalerContainer.get())
        scaler->transform().SetLocalScale(engine::Vector3::one());
    gameObject()->SetActive(true);
    if (!profile) {
        QZ::ChangeText(nameLabel, std::string());
        QZ::ChangeText(starLevelLabel, std::string("0"));
        return;
    }
    QZ::ChangeText(nameLabel, profile->Name);
    // The stored count starts one below the level shown: 0 stars reads as level 1.
    QZ::ChangeText(starLevelLabel, profile->Stars + 1);
    // An unknown country leaves the flag as it was.
    GameConstants::SetFlag(flagSprite, std::string_view(profile->Country));
}

engine::Routine WinScreenPlayerDisplay::ShowAsWinner() {
    return ScaleTo(kWinnerScale, kWinnerTime, true);
}

engine::Routine WinScreenPlayerDisplay::ShowAsLost() {
    return ScaleTo(kLoserScale, kLoserTime, false);
}

engine::Routine WinScreenPlayerDisplay::ScaleTo(float to, float duration, bool elastic) {
    // The routine keeps its own reference and tests it at each step, so a scaler that is gone is
    // skipped.
    engine::Ref<engine::SceneObject> scaler = scalerContainer;
    constexpr float from = 1;
    float t = 0;
    for (;;) {
        t += engine::Time::DeltaTime();
        const float p = engine::Mathf::Clamp01(t / duration);
        const float e = elastic ? engine::Easing::OutElastic(p) : p;
        // Halfway through, the loser is at 1 + 0.5 * (0.75 - 1) = 0.875. The elastic curve passes
        // 1 on its way, so the winner swells beyond 1.5 before it settles.
        if (engine::SceneObject* object = scaler.get())
            object->transform().SetLocalScale(engine::Vector3::one() * (from + e * (to - from)));
        co_yield nullptr;
        // The step after the one that passed the duration ends it; the target was the last scale set.
        if (t > duration) break;
    }
}
