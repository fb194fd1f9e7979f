#include "platform/RateCaller.h"

#include <algorithm>

#include "platform/Analytics.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/records/PlayerModel.h"
#include "ui/NavigationManager.h"
#include "ui/UIDialog.h"

void RateCaller::OnApplicationPause(bool paused) {
    if (paused || !NavigationManager::instance) return;
    const engine::SceneObject* top = NavigationManager::instance->TopLayer();
    const bool blocked = std::any_of(
        noShowLayers.begin(), noShowLayers.end(),
        [top](const engine::Ref<engine::SceneObject>& layer) { return layer && layer.get() == top; });
    if (!blocked) ShowRate();
}

void RateCaller::ShowRate() {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    UIDialog* dialog = UIDialog::instance.get();
    if (profile.Model().version < 2 || !dialog || !profile.CanUseRate()) return;
    dialog->ShowRate();
    if (Analytics* analytics = Analytics::instance()) analytics->rateAppRateShow();
}
