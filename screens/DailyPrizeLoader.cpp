#include "screens/DailyPrizeLoader.h"

#include "profile/QZPlayerSettings.h"
#include "screens/DailyPrizeWithImage.h"
#include "ui/MainNavigationManager.h"

void DailyPrizeLoader::OnApplicationPause(bool paused) {
    if (paused) return;
    // Only the menu's stack: a resume in the match leaves the prize for the next menu.
    auto* menu = dynamic_cast<MainNavigationManager*>(NavigationManager::instance.get());
    if (!menu || !menu->dailyPrize) return;
    engine::SceneObject* prize = menu->dailyPrize->gameObject();
    if (QZPlayerSettings::instance().isDailyCoinsActive() && menu->loadingOver() &&
        !menu->ContainsLayer(prize))
        menu->Push(prize, true);
}
