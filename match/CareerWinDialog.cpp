/*
 * Fills the career result dialog, hides what is to be revealed, and plays the reveal as a chain of
 * routines. Show does the preparation at once and then starts ShowRoutine, whose handle
 * IsAnimating asks about; text, stars and prizes all end in Appearance, which grows and fades a
 * widget in. CareerWinDialogDisplay::Show is the entry from a match. OnContinue leaves for the
 * menu, once for each Show.
 */
#include "match/CareerWinDialog.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "match/MatchController.h"
#include "match/MatchUI.h"
#include "ui/NavigationManager.h"
#include "ui/ScreenNavigation.h"
#include "ui/UIStyledItem.h"
#include "ui/UITools.h"

using engine::Vector3;

namespace {
constexpr float kStepWait = 0.25f;

// A widget at a uniform scale and an alpha.
void Appear(engine::Widget* widget, float scale, float alpha) {
    if (!widget) return;
    widget->gameObject()->transform().SetLocalScale(Vector3::one() * scale);
    widget->SetAlpha(alpha);
}

// A duration of zero or less counts as finished, which also avoids the division.
float Progress(float clock, float duration) {
    return duration > 0 ? std::clamp(clock / duration, 0.0f, 1.0f) : 1.0f;
}
}  // namespace

void CareerWinDialog::Init() {
    // Both Awake and Show come here. If Show is first, an Awake triggered by the activation would
    // otherwise hide the dialog that is just opening.
    if (initialized_) return;
    initialized_ = true;
    gameObject()->SetActive(false);
}

void CareerWinDialog::Show(const std::string& title, const std::string& subtitle, const std::string& text,
                           int activeStars, int coins, int newStars) {
    // Must come before the push: the first call deactivates the object, which would undo the
    // opening.
    Init();
    // Lets a dialog that is shown again be left again.
    continued_ = false;
    // On the screen stack, where the back key and the display find it.
    NavigationManager::PushIfAbsent(gameObject());
    if (titleLabel) titleLabel->SetText(title);
    if (subtitleLabel) subtitleLabel->SetText(subtitle);
    if (textLabel) {
        textLabel->SetText(text);
        UITools::SetActive(textLabel->gameObject(), newStars == 0);
    }
    // Both prize labels start hidden and are activated by ShowPrize. ShowRoutine skips a prize of
    // 0, so its "+0" stays out of sight.
    for (auto [label, amount] : {std::pair{coinsLabel, coins}, std::pair{starsLabel, newStars}})
        if (label) {
            UITools::SetActive(label->gameObject(), false);
            label->SetText("+" + std::to_string(amount));
        }
    UITools::SetActive(dominatedLabel.get(), false);
    for (const auto& star : stars) SetStarActive(star.get(), false);
    // Stops a sequence left from an earlier Show together with the star routines it started
    // separately, so old steps cannot change the labels just reset.
    StopAllRoutines();
    show_ = StartRoutine(ShowRoutine(activeStars, coins, newStars));
    for (const auto& object : objectsToHideWhenVisible) UITools::SetActive(object.get(), false);
}

void CareerWinDialog::SetStarActive(engine::Sprite* star, bool active) {
    if (!star) return;
    if (auto* styled = star->gameObject()->GetComponent<UIStyledItem>()) {
        styled->SetStyle(active ? "Star.Active" : "Star.NotActive");
        return;
    }
    star->SetColor(active ? engine::Color::white() : engine::Color::black());
}

void CareerWinDialog::OnContinue() {
    // Once: a second tap would start the fade to the menu over again.
    if (continued_) return;
    continued_ = true;
    ScreenNavigation::ReturnToMenu();
}

// The handle is 0 until the first Show. The stars' own routines are not tracked, only the sequence
// that starts them.
bool CareerWinDialog::IsAnimating() const {
    return show_ != 0 && IsRoutineRunning(show_);
}

engine::Routine CareerWinDialog::ShowRoutine(int activeStars, int coins, int newStars) {
    // Yielding a routine waits for its end, so the steps run strictly one after another. A match
    // without new stars or coins ends after the stars and their wait.
    co_yield SlideIn();
    co_yield engine::WaitForSeconds{kStepWait};
    co_yield ShowText(textLabel, textStartScale, textAppearDuration);
    co_yield engine::WaitForSeconds{kStepWait};
    co_yield ShowStars(activeStars);
    co_yield engine::WaitForSeconds{kStepWait};
    if (newStars > 0) {
        co_yield ShowPrize(starsLabel, newStars, prizeStartScale, prizeAppearDuration);
        co_yield engine::WaitForSeconds{prizeDelayBetween};
    }
    if (coins > 0) {
        co_yield ShowPrize(coinsLabel, coins, prizeStartScale, prizeAppearDuration);
        co_yield engine::WaitForSeconds{prizeDelayBetween};
    }
}

engine::Routine CareerWinDialog::SlideIn() {
    engine::Ref<engine::Panel> shown = panel;
    if (!shown) co_return;
    // This reference is valid only while the panel lives, hence the check after each yield before
    // it is used again.
    engine::Transform& moved = shown->gameObject()->transform();
    const Vector3 startScale = Vector3::one() * initialScale;
    moved.SetLocalPosition(initialPanelOffset);
    moved.SetLocalScale(startScale);
    shown->SetAlpha(initialAlpha);
    for (float clock = 0; clock < slideInDuration;) {
        clock += engine::Time::UnscaledDeltaTime();
        const float e = easeCurve.Evaluate(clock / slideInDuration);
        // The curve may overshoot: from an offset of -100, a value of 1.1 gives -100 + 110 = 10,
        // beyond the resting place. Scale follows in the same way, while alpha is clamped.
        moved.SetLocalPosition(initialPanelOffset + (Vector3::zero() - initialPanelOffset) * e);
        moved.SetLocalScale(startScale + (Vector3::one() - startScale) * e);
        shown->SetAlpha(initialAlpha + (1 - initialAlpha) * std::clamp(e, 0.0f, 1.0f));
        co_yield nullptr;
        if (!shown) co_return;
    }
    // Sets the exact resting pose whatever the curve ended on, and is the only placement at rest
    // when slideInDuration is 0 and the loop is skipped.
    moved.SetLocalPosition(Vector3::zero());
    moved.SetLocalScale(Vector3::one());
    shown->SetAlpha(1);
}

engine::Routine CareerWinDialog::Appearance(engine::Ref<engine::Widget> widget, float startScale,
                                            float duration, bool unscaled, std::function<void(float)> step) {
    if (!widget) co_return;
    widget->gameObject()->SetActive(true);
    // The clock advances after the yield, so the first frame is drawn at progress 0 and the widget
    // does not flash up in full.
    for (float clock = 0; clock < duration;
         clock += unscaled ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime()) {
        const float t = Progress(clock, duration);
        // From a start scale of 1.2 over 0.2 s, a clock of 0.1 gives t = 0.5, scale 1.1 and alpha
        // 0.5.
        Appear(widget.get(), startScale + (1 - startScale) * t, t);
        if (step) step(t);
        co_yield nullptr;
        // The widget may have been destroyed during the yielded frame; the loop must not touch it
        // then.
        if (!widget) co_return;
    }
    // The loop stops short of progress 1, so the final state and the last step are applied here.
    Appear(widget.get(), 1, 1);
    if (step) step(1);
}

engine::Routine CareerWinDialog::ShowText(engine::Ref<engine::Label> label, float startScale,
                                          float duration) {
    return Appearance(label, startScale, duration, false, nullptr);
}

engine::Routine CareerWinDialog::ShowPrize(engine::Ref<engine::Label> label, int amount, float startScale,
                                           float duration) {
    // Counts up while the label grows: a prize of 5 reads "+2" at t = 0.5, since 2.5 is floored,
    // and the closing step at 1 gives the full "+5". The label and amount are captured by copy
    // because the routine runs on after this call returns.
    return Appearance(label, startScale, duration, false, [label, amount](float t) {
        if (label)
            label->SetText("+" +
                           std::to_string(static_cast<int>(std::floor(t * static_cast<float>(amount)))));
    });
}

engine::Routine CareerWinDialog::ShowStars(int activeStars) {
    for (size_t i = 0; i < stars.size(); ++i) {
        engine::Sprite* star = stars[i].get();
        // Stars that were not won appear too, in the inactive look: with 2 active of 3, indices 0
        // and 1 are lit and index 2 is not.
        SetStarActive(star, static_cast<int>(i) < activeStars);
        // The stars overlap: each starts without waiting for the one before.
        if (star) StartRoutine(ShowStar(engine::Ref<engine::Widget>(star)));
        // Also waited for an empty slot, so the remaining stars keep their rhythm.
        co_yield engine::WaitForSeconds{starDelayBetween};
    }
    if (activeStars >= 3 && dominatedLabel) {
        dominatedLabel->gameObject()->SetActive(true);
        // Unlike the stars, this one is waited for, so the prizes start after the label has fully
        // appeared.
        co_yield ShowStar(engine::Ref<engine::Widget>(dominatedLabel.get()));
    }
}

engine::Routine CareerWinDialog::ShowStar(engine::Ref<engine::Widget> widget) {
    return Appearance(widget, starStartScale, starAppearDuration, true, nullptr);
}

void CareerWinDialogDisplay::Show(MatchController& match, const CareerResult& result) {
    // A match without its UI and a UI without the dialog both end in the same fallback.
    MatchUI* hud = match.ui.get();
    CareerWinDialog* dialog = hud ? hud->careerWinDialog.get() : nullptr;
    if (!dialog) {
        engine::Log::Error("No career dialog in the match scene: back to the menu");
        match.OnGameWonComplete();
        return;
    }
    hud->SetPauseActive(false);
    dialog->Show(result.title, result.subtitle, result.text, result.activeStars, result.coins,
                 result.newStars);
}
