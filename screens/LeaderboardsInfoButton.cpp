/*
 * Keeps the button's caption in step with the competition by refreshing it on enabling, on each
 * prize refresh and, while a competition runs, every frame.
 */
#include "screens/LeaderboardsInfoButton.h"

#include "backend/QZPrizesBackend.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/GameConstants.h"
#include "foundation/QZFormat.h"
#include "profile/QZPlayerSettings.h"
#include "ui/UITools.h"

void LeaderboardsInfoButton::OnEnable() {
    UpdateView();
    GameConstants::SetFlag(flagSprite, QZPlayerSettings::instance().Model().flag);
    if (QZPrizesBackend* prizes = QZPrizesBackend::instance()) {
        // Removing first keeps a single registration even if one is still in place.
        prizes->onRefreshed.Remove(this, &LeaderboardsInfoButton::UpdateView);
        prizes->onRefreshed.Add(this, &LeaderboardsInfoButton::UpdateView);
    }
}

void LeaderboardsInfoButton::OnDisable() {
    if (QZPrizesBackend* prizes = QZPrizesBackend::instance())
        prizes->onRefreshed.Remove(this, &LeaderboardsInfoButton::UpdateView);
}

void LeaderboardsInfoButton::Update() {
    QZPrizesBackend* prizes = QZPrizesBackend::instance();
    // prevIsActive grants one more update after the competition ends, which changes the caption
    // from the countdown to "Leaderboards"; after that the idle button is no longer rewritten
    // every frame.
    if (prizes && (prizes->HasActiveCompTimestamp() || prevIsActive)) UpdateView();
}

void LeaderboardsInfoButton::UpdateView() {
    QZPrizesBackend* prizes = QZPrizesBackend::instance();
    const bool active = prizes && prizes->HasActiveCompTimestamp();
    if (active)
        UITools::ChangeText(leaderboardButtonLabel.get(),
                            "League: " + QZFormat::FormatTimeSpan(prizes->TimeToCompEnd()));
    else
        UITools::ChangeText(leaderboardButtonLabel.get(), "Leaderboards");
    prevIsActive = active;
}

void LeaderboardsInfoButton::Init() {
    UITools::ChangeText(nameLabel.get(), QZPlayerSettings::instance().GetName());
}
