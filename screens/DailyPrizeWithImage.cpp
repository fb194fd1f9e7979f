/*
 * Shows the day's prize when enabled, collects it on the first tap and leaves through a routine
 * that plays the closing animation. OnEnable clears isClicked and OnClick sets it, so one showing
 * starts Close only once. The top panel hidden by OnEnable comes back with the tap, before the
 * closing animation has run.
 */
#include "screens/DailyPrizeWithImage.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "foundation/QZ.h"
#include "platform/Ads.h"
#include "profile/QZPlayerSettings.h"
#include "screens/TopPanel.h"
#include "ui/NavigationManager.h"
#include "ui/Particle2D.h"
#include "ui/UIAnimationElement.h"

void DailyPrizeWithImage::OnEnable() {
    // A Close still waiting from an earlier showing could otherwise pop the screen just after it
    // was opened again.
    StopAllRoutines();
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    if (!profile.isDailyCoinsActive()) {
        NavigationManager::PopIfOnTop(gameObject());
        return;
    }
    Ads::instance().hideBanner(true);
    const std::optional<DailyPrizesConfig::Prize> prize = profile.CurrentPrize();
    QZ::ChangeText(prizeLabel, std::to_string(prize ? prize->prize : 0) + " (Coin)");
    isClicked = false;
    if (UIAnimationElement* out = outAnimation.get()) out->Stop();
    if (UIAnimationElement* in = inAnimation.get()) in->Play();
    TopPanel::Hide();
}

void DailyPrizeWithImage::OnDisable() {
    Ads::instance().hideBanner(false);
}

void DailyPrizeWithImage::OnClick() {
    if (isClicked) return;
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    // A prize no longer due closes the screen without paying.
    if (profile.isDailyCoinsActive()) profile.CollectDailyCoins();
    isClicked = true;
    if (Particle2D* effect = particle.get()) effect->Play();
    if (UIAnimationElement* in = inAnimation.get()) in->Stop();
    if (TopPanel* top = TopPanel::Default()) top->SetActive(true);
    StartRoutine(Close());
}

engine::Routine DailyPrizeWithImage::Close() {
    // The pop waits until the animation's routine has ended; without a closing animation it
    // follows at once.
    if (UIAnimationElement* out = outAnimation.get()) co_yield out->PlayRoutine(nullptr);
    NavigationManager::PopIfOnTop(gameObject());
}
