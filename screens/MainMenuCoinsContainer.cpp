/*
 * Shows on a button either the free coins on offer or the time until the next ones, and handles
 * the tap on it; the player's profile decides which state applies.
 */
#include "screens/MainMenuCoinsContainer.h"

#include <string>

#include "engine/core/Time.h"
#include "foundation/QZFormat.h"
#include "profile/QZPlayerSettings.h"
#include "ui/UIDialog.h"
#include "ui/UITools.h"

void MainMenuCoinsContainer::Update() {
    time += engine::Time::DeltaTime();
    if (time < updateTime) return;
    // Starts again from zero and drops the excess: with an updateTime of 1 and frames of 0.4, the
    // refresh comes at 1.2.
    time = 0;
    Refresh();
}

void MainMenuCoinsContainer::Refresh() {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    if (profile.isNextCoinsActive()) {
        UITools::ChangeText(label.get(), "Free $" + std::to_string(profile.FreeCoins()) + "(Coin)");
        UITools::ChangeSprite(button.get(), "btn-green");
    } else {
        UITools::ChangeText(label.get(), QZFormat::FormatTimeSpan(profile.TimeTillNextCoinsActive()));
        UITools::ChangeSprite(button.get(), "btn-red");
    }
}

void MainMenuCoinsContainer::OnClick() {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    // Asked anew at the tap, since the label may be up to one interval old.
    if (profile.isNextCoinsActive()) {
        profile.CollectFreeCoins();
        // Shows the countdown at once instead of at the next interval.
        Refresh();
        return;
    }
    if (UIDialog* dialog = UIDialog::instance.get())
        dialog->ShowOk("Not Available",
                       "Free coins available in " +
                           QZFormat::FormatTimeSpan(profile.TimeTillNextCoinsActive()) + "! Return than!",
                       "Ok");
}
