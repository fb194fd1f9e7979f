#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Label;
class Transform;
}  // namespace engine
class RewardCoinsAnimation;

// The coins at stake in an online room match: a count ("12,500 (coins)") with flying coin effects. The
// find-match screen fills it with the room's prize, the result screen empties it towards the winner. Its
// routines are stepped by hand, once a frame, and count the scaled frame time themselves.
class PotDisplay : public engine::Component {
public:
    static constexpr float kCountTime = 0.5f;
    static constexpr float kScaleInTime = 0.5f;
    static constexpr float kStartScale = 2;
    static constexpr float kCountDelay = 0.25f;
    static constexpr float kPrizeHoldTime = 1.5f;
    static constexpr float kGiveHoldTime = 1;
    static constexpr float kScaleOutTime = 0.25f;

    engine::Ref<engine::Label> coinsCountLabel;
    std::vector<engine::Ref<RewardCoinsAnimation>> coinsAnimations;

    // Hides the pot and every coin effect.
    void Hide();
    // Shows the pot, scales it in, counts up from 0 to the prize and holds; the pot stays shown.
    engine::Routine ShowPrizeAnimation(int prize);
    // Shows the full prize, scales in, sends the coins to the winner while counting down to 0, holds,
    // scales out and hides.
    engine::Routine ShowGivePrizeAnimation(int prize, engine::Transform* playerToGetPrize);
    // The pot's scale from startScale to 1 with a bounce.
    engine::Routine ScaleIn(float duration, float startScale);
    // The pot's scale from where it is to 0.
    engine::Routine ScaleOut(float duration);
    // The label's count from `from` to `to` over the duration (rounded towards the start value's side).
    engine::Routine Count(int from, int to, float duration);

    void SetCount(int count);

private:
    void ShowCoinEffects(bool show);
    int shownCount_ = 0;
    bool hasShownCount_ = false;
};
