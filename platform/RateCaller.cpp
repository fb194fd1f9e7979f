/*
 * Coming back from a pause compares the top layer with noShowLayers, and only without a match does
 * control pass to ShowRate. That method makes its own checks on the profile and the dialog
 * service, so a direct call to it skips the layer check.
 */
#include "platform/RateCaller.h"

#include <algorithm>

#include "platform/Analytics.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/records/PlayerModel.h"
#include "ui/services/DialogService.h"
#include "ui/services/NavigationService.h"

void RateCaller::OnApplicationPause(bool paused) {
    NavigationService& navigation = Service<NavigationService>::Get();
    if (paused || !navigation.HasStack()) return;
    const engine::SceneObject* top = navigation.TopLayer();
    // The test for a set reference keeps an empty list entry from matching a null top layer.
    const bool blocked = std::any_of(
        noShowLayers.begin(), noShowLayers.end(),
        [top](const engine::Ref<engine::SceneObject>& layer) { return layer && layer.get() == top; });
    if (!blocked) ShowRate();
}

void RateCaller::ShowRate() {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    DialogService& dialog = Service<DialogService>::Get();
    if (profile.Model().version < 2 || !dialog.HasDialog() || !profile.CanUseRate()) return;
    dialog.ShowRate();
    if (Analytics* analytics = Analytics::instance()) analytics->rateAppRateShow();
}
