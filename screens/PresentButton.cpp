/*
 * Shows the free gift's amount or a countdown, and collects the gift on a tap. Update compares the
 * profile with the state last seen and restyles the button only when that flips, so OnClick leaves
 * the look to the next Update.
 */
#include "screens/PresentButton.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/QZFormat.h"
#include "profile/QZPlayerSettings.h"
#include "ui/Particle2D.h"
#include "ui/UIDialog.h"
#include "ui/UITools.h"

void PresentButton::Update() {
    const bool due = QZPlayerSettings::instance().isNextCoinsActive();
    if (due != isButtonActive) UpdateButton();
    if (!isButtonActive) SetTimeToButton(false);
}

void PresentButton::UpdateButton() {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    isButtonActive = profile.isNextCoinsActive();
    if (isButtonActive) {
        active.Apply();
        UITools::ChangeText(coinText.get(), "+" + std::to_string(profile.FreeCoins()) + " (Coin)");
    } else {
        notActive.Apply();
        // Forced, since part of the last second may be left on the timer and the old text would
        // stay until it ran out.
        SetTimeToButton(true);
    }
}

void PresentButton::SetTimeToButton(bool force) {
    // Unscaled time keeps the countdown going while the game's time scale is 0.
    timeTillSetTime -= engine::Time::UnscaledDeltaTime();
    if (timeTillSetTime > 0 && !force) return;
    UITools::ChangeText(coinText.get(),
                        QZFormat::FormatTimeSpan(QZPlayerSettings::instance().TimeTillNextCoinsActive()));
    timeTillSetTime = 1;
}

void PresentButton::OnClick() {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    // isAlwaysActive lifts the check for the tap alone; the button's look still follows the
    // profile.
    if (!profile.isNextCoinsActive() && !isAlwaysActive) {
        if (UIDialog* dialog = UIDialog::instance.get())
            dialog->ShowOk("Not Available",
                           "Free coins available in " +
                               QZFormat::FormatTimeSpan(profile.TimeTillNextCoinsActive()) +
                               " minutes! Return then!",
                           "Ok");
        return;
    }
    profile.CollectFreeCoins();
    if (Particle2D* effect = particle.get()) {
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
}
