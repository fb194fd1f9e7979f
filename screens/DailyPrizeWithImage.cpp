#include "screens/DailyPrizeWithImage.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "foundation/QZ.h"
#include "profile/QZPlayerSettings.h"
#include "ui/NavigationManager.h"

void DailyPrizeWithImage::OnEnable() {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    if (!profile.isDailyCoinsActive()) {
        NavigationManager::PopIfOnTop(gameObject());
        return;
    }
    const std::optional<DailyPrizesConfig::Prize> prize = profile.CurrentPrize();
    QZ::ChangeText(prizeLabel, std::to_string(prize ? prize->prize : 0) + " (Coin)");
    isClicked = false;
}

void DailyPrizeWithImage::OnClick() {
    if (isClicked) return;
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    if (profile.isDailyCoinsActive()) profile.CollectDailyCoins();
    isClicked = true;
    NavigationManager::PopIfOnTop(gameObject());
}
