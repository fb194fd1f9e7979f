/*
 * Copies the player's profile into the tab on activation only, so a change made while it stays
 * active shows next time.
 */
#include "screens/PlayerButtonMain.h"

#include "foundation/GameConstants.h"
#include "profile/QZPlayerSettings.h"
#include "ui/UITools.h"

void PlayerButtonMain::OnEnable() {
    const QZPlayerSettings& profile = QZPlayerSettings::instance();
    UITools::ChangeText(name.get(), profile.GetName());
    GameConstants::SetFlag(flag, profile.Model().flag);
    UITools::ChangeText(stars.get(), profile.Level());
}
