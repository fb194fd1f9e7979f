/*
 * Runs the result dialog: it fills and shows its parts, counts the experience up and then fades
 * between score and leaderboard prompt. animateScore stores the range and starts a delayed routine
 * that raises a flag; from then on Update advances the count and, when it ends, starts the
 * cross-fade, which repeats from there. ShowStars is a separate routine with its own waits. The
 * share texts are kept by ShowShareButton until OnShare sends them.
 */
#include "match/UIWinDialog.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "foundation/ConfigBase.h"
#include "foundation/QZFormat.h"
#include "platform/QZFacebook.h"
#include "platform/QZSupportMenu.h"
#include "ui/UITools.h"

using engine::Vector3;

namespace {
constexpr float kStarStep = 0.15f;
constexpr float kWinStarDelay = 0.3f;
constexpr float kLossStarDelay = 0.05f;
constexpr int kLossStars = 3;
constexpr float kScorePop = 1.5f;
constexpr float kPopDuration = 0.2f;
constexpr float kCrossDelay = 1.5f;
constexpr float kCrossFadeDuration = 0.5f;
constexpr float kCrossInitialDelay = 0.5f;

std::string Exp(int score) {
    return std::to_string(score) + " Exp";
}
}  // namespace

void UIWinDialog::Show(const engine::SceneObject* variant) {
    UITools::SetActive(dialog.get(), true);
    // A variant that is neither of the two leaves both hidden.
    UITools::SetActive(winDialogCareer.get(), winDialogCareer.get() == variant);
    UITools::SetActive(winDialogLeague.get(), winDialogLeague.get() == variant);
}

void UIWinDialog::HideShareButton() {
    UITools::SetActive(shareButton.get(), false);
}

void UIWinDialog::ShowShareButton(const std::string& title, const std::string& subtitle,
                                  const std::string& text, bool groupPassed) {
    QZFacebook* social = QZFacebook::instance();
    if (!social || !social->IsAvailable()) {
        HideShareButton();
        return;
    }
    // Kept in the fields because OnShare, bound to the button, gets no arguments.
    shareTitle = title;
    shareSubtitle = subtitle;
    shareText = text;
    shareIsGroupPassed = groupPassed;
    if (shareLabel)
        shareLabel->SetText(
            QZFormat::RandomFrom({"Share This!", "Let Friends Know!", "Brag!", "Share"}).value_or("Share"));
    UITools::SetActive(shareButton.get(), true);
}

void UIWinDialog::ShowCountryScore(int points) {
    if (points <= 0) {
        UITools::SetActive(countryPointsPanel.get(), false);
        return;
    }
    UITools::SetActive(countryPointsPanel.get(), true);
    if (countryPoints) countryPoints->SetText("Country Points: +" + std::to_string(points));
}

void UIWinDialog::animateScore(int from, int to, float seconds, float delay) {
    duration = seconds;
    startScore = from;
    endScore = to;
    if (leadScore) leadScore->SetText(Exp(from));
    StartRoutine(StartCountUp(delay));
}

engine::Routine UIWinDialog::StartCountUp(float delay) {
    co_yield engine::WaitForSeconds{delay};
    // Equal scores leave the count-up off, and with it the cross-fade that follows its end.
    animateScoreActive = startScore != endScore;
}

// For a count of 2, two white stars shrink from double size, the first after 0.3 seconds and the
// next 0.45 later. For 0, three black stars drop in from 1.3 times their size, after 0.05 seconds
// and then every 0.2.
engine::Routine UIWinDialog::ShowStars(int count) {
    for (const auto& star : stars)
        if (star) star->SetColor(engine::Color::black());
    const bool win = count > 0;
    const float delay = win ? kWinStarDelay : kLossStarDelay;
    co_yield engine::WaitForSeconds{delay};
    const int shown = win ? count : kLossStars;
    for (int i = 0; i < shown && i < static_cast<int>(stars.size()); ++i) {
        if (engine::Sprite* star = stars[static_cast<size_t>(i)].get()) {
            const bool lit = i < count;
            star->SetColor(lit ? engine::Color::white() : engine::Color::black());
            star->gameObject()->transform().SetLocalScale(lit ? Vector3(2, 2, 1) : Vector3(1.3f, 1.3f, 1));
            engine::TweenScale::Begin(star->gameObject(), kStarStep, Vector3::one());
        }
        // The wait covers the star's own tween plus the pause, so one star has settled before the
        // next begins. It also runs for an empty entry, which keeps the rhythm.
        co_yield engine::WaitForSeconds{kStarStep + delay};
    }
    if (count >= 3 && dominate) {
        engine::SceneObject* label = dominate->gameObject();
        label->SetActive(true);
        label->transform().SetLocalScale({2, 2, 1});
        // The alpha tween below runs to 1, so the label has to start transparent to fade in.
        dominate->SetAlpha(0);
        engine::TweenScale::Begin(label, kStarStep, Vector3::one());
        engine::TweenAlpha::Begin(label, kStarStep, 1);
    }
}

void UIWinDialog::OnShare() {
    QZFacebook* social = QZFacebook::instance();
    if (!social) return;
    const ConfigBase* config = ConfigBase::TryInstance();
    social->showShareDialog("Bocce", shareTitle, shareSubtitle, shareText,
                            QZSupportMenu::instance().appUrl(config ? config->rateProvider : "", true));
}

void UIWinDialog::OnOk() {
    // Closed before the callback runs, so a callback that shows the dialog again is not undone.
    UITools::SetActive(dialog.get(), false);
    if (onOk) onOk();
}

void UIWinDialog::Update() {
    if (animateScoreActive) {
        time += engine::Time::DeltaTime();
        // Without a duration the 2 counts as past the end, and the first frame shows the final
        // score.
        const float t = duration > 0 ? time / duration : 2;
        // From 100 to 200 over 2 seconds, a clock at 0.5 gives a quarter and the label reads 125.
        // The clamp stops the count at the end score when a frame overshoots.
        const float counted = static_cast<float>(startScore) +
                              static_cast<float>(endScore - startScore) * std::clamp(t, 0.0f, 1.0f);
        if (leadScore) leadScore->SetText(Exp(static_cast<int>(std::floor(counted))));
        if (t > 1) {
            animateScoreActive = false;
            if (leadScore) {
                leadScore->gameObject()->transform().SetLocalScale({kScorePop, kScorePop, 1});
                engine::TweenScale::Begin(leadScore->gameObject(), kPopDuration, Vector3::one());
            }
            StartCrossFade();
        }
    }
    if (activateCrossFadeLabels) CrossFade();
}

void UIWinDialog::StartCrossFade() {
    crossDelay = kCrossDelay;
    crossFadeDuration = kCrossFadeDuration;
    crossInitialDelay = kCrossInitialDelay;
    crossTime = 0;
    // The score is what stands on screen after the count-up, so it is the first to fade out.
    fadeInLabel = leadMessage;
    fadeOutLabel = leadScore;
    activateCrossFadeLabels = true;
}

void UIWinDialog::CrossFade() {
    // A new prompt is picked only at the start of a round in which the message fades in, while it
    // is still transparent.
    if (fadeInLabel && fadeInLabel == leadMessage && crossTime == 0)
        fadeInLabel->SetText(
            QZFormat::RandomFrom({"Leaderboards", "World Rank", "World Position", "Compare your Score!"})
                .value_or("Leaderboards"));
    crossTime += engine::Time::DeltaTime();
    // With the constants above, nothing changes for 0.5 seconds, the labels are half faded at 0.75
    // and done at 1.
    const float a = crossFadeDuration > 0
                        ? std::clamp((crossTime - crossInitialDelay) / crossFadeDuration, 0.0f, 1.0f)
                        : 1.0f;
    if (fadeInLabel) fadeInLabel->SetAlpha(a);
    if (fadeOutLabel) fadeOutLabel->SetAlpha(1 - a);
    // The finished state holds for crossDelay more, so a round lasts 2.5 seconds; the swap then
    // makes the next one fade the other way.
    if (crossTime > crossInitialDelay + crossFadeDuration + crossDelay) {
        crossTime = 0;
        std::swap(fadeInLabel, fadeOutLabel);
    }
}
