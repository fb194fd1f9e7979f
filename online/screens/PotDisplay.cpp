/*
 * Plays the coin pot as routines stepped by hand, where each co_yield gives up one frame. The two
 * Show routines step the shorter ones (scale, wait, count) with MoveNext until they end, so one
 * outer step runs one inner step. They write the label through SetCount, which remembers the last
 * number shown.
 */
#include "online/screens/PotDisplay.h"

#include <cmath>
#include <string>

#include "engine/core/Easing.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "foundation/QZFormat.h"
#include "online/screens/RewardCoinsAnimation.h"

namespace {
// Yields before adding time, so 0.25 s at 0.1 s a frame takes three frames, and zero seconds takes
// none.
engine::Routine Wait(float seconds) {
    for (float t = 0; t < seconds; t += engine::Time::DeltaTime()) co_yield nullptr;
}

// A duration of zero or less gives 0 and avoids the division; the callers set their final value
// after the loop anyway.
float Progress(float elapsed, float duration) {
    return duration <= 0 ? 0 : engine::Mathf::Clamp01(elapsed / duration);
}
}  // namespace

void PotDisplay::ShowCoinEffects(bool show) {
    for (const auto& ref : coinsAnimations)
        if (RewardCoinsAnimation* effect = ref.get()) effect->gameObject()->SetActive(show);
}

void PotDisplay::Hide() {
    ShowCoinEffects(false);
    gameObject()->SetActive(false);
}

// Leaves the label alone when the number is unchanged. Clearing hasShownCount_ forces the next
// write, which is needed once the label's text was set directly.
void PotDisplay::SetCount(int count) {
    if (hasShownCount_ && shownCount_ == count) return;
    hasShownCount_ = true;
    shownCount_ = count;
    if (engine::Label* label = coinsCountLabel.get())
        label->SetText(QZFormat::FormatScore(count) + " (coins)");
}

engine::Routine PotDisplay::Count(int from, int to, float duration) {
    hasShownCount_ = false;
    float elapsed = 0;
    while (elapsed <= duration) {
        elapsed += engine::Time::DeltaTime();
        const float value =
            static_cast<float>(from) + Progress(elapsed, duration) * static_cast<float>(to - from);
        // Rounds towards the target, so the number leaves its start at once: from 0 to 3 at
        // progress 0.1 the value 0.3 shows 1, and from 3 to 0 the value 2.7 shows 2.
        SetCount(static_cast<int>(to >= from ? std::ceil(value) : std::floor(value)));
        if (elapsed > duration) break;
        co_yield nullptr;
    }
    // Sets the exact integer, as float arithmetic can miss a large amount.
    SetCount(to);
}

engine::Routine PotDisplay::ScaleIn(float duration, float startScale) {
    engine::Transform& pot = transform();
    float elapsed = 0;
    while (elapsed <= duration) {
        elapsed += engine::Time::DeltaTime();
        const float eased = engine::Easing::OutBounce(Progress(elapsed, duration));
        // From a startScale of 2, an eased value of 0.5 gives 2 + 0.5 * (1 - 2) = 1.5.
        pot.SetLocalScale(engine::Vector3::one() * (startScale + eased * (1 - startScale)));
        if (elapsed > duration) break;
        co_yield nullptr;
    }
    pot.SetLocalScale(engine::Vector3::one());
}

engine::Routine PotDisplay::ScaleOut(float duration) {
    engine::Transform& pot = transform();
    const engine::Vector3 from = pot.localScale();
    float elapsed = 0;
    while (elapsed <= duration) {
        elapsed += engine::Time::DeltaTime();
        pot.SetLocalScale(from * (1 - Progress(elapsed, duration)));
        if (elapsed > duration) break;
        co_yield nullptr;
    }
    pot.SetLocalScale(engine::Vector3::zero());
}

engine::Routine PotDisplay::ShowPrizeAnimation(int prize) {
    ShowCoinEffects(false);
    hasShownCount_ = false;
    if (engine::Label* label = coinsCountLabel.get()) label->SetText("");
    gameObject()->SetActive(true);
    for (engine::Routine step = ScaleIn(kScaleInTime, kStartScale); step.MoveNext();) co_yield nullptr;
    ShowCoinEffects(true);
    for (engine::Routine step = Wait(kCountDelay); step.MoveNext();) co_yield nullptr;
    for (engine::Routine step = Count(0, prize, kCountTime); step.MoveNext();) co_yield nullptr;
    for (engine::Routine step = Wait(kPrizeHoldTime); step.MoveNext();) co_yield nullptr;
}

engine::Routine PotDisplay::ShowGivePrizeAnimation(int prize, engine::Transform* playerToGetPrize) {
    // Held as a Ref and tested again after the scale-in, because the winner's object may go away
    // in the frames between.
    engine::Ref<engine::SceneObject> winner(playerToGetPrize ? playerToGetPrize->gameObject() : nullptr);
    ShowCoinEffects(false);
    hasShownCount_ = false;
    SetCount(prize);
    gameObject()->SetActive(true);
    for (engine::Routine step = ScaleIn(kScaleInTime, kStartScale); step.MoveNext();) co_yield nullptr;
    for (const auto& ref : coinsAnimations) {
        RewardCoinsAnimation* effect = ref.get();
        if (!effect) continue;
        effect->gameObject()->SetActive(true);
        // The winner's position is read once; without a winner the target stays where it was.
        if (engine::SceneObject* target = effect->target.get(); target && winner)
            target->transform().SetPosition(winner->transform().position());
    }
    for (engine::Routine step = Wait(kCountDelay); step.MoveNext();) co_yield nullptr;
    for (engine::Routine step = Count(prize, 0, kCountTime); step.MoveNext();) co_yield nullptr;
    for (engine::Routine step = Wait(kGiveHoldTime); step.MoveNext();) co_yield nullptr;
    for (engine::Routine step = ScaleOut(kScaleOutTime); step.MoveNext();) co_yield nullptr;
    Hide();
}
