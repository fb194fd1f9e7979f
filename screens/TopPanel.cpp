/*
 * Looks the bar up through the navigation manager at each call, so hiding does nothing without a
 * manager.
 */
#include "screens/TopPanel.h"

#include "engine/core/SceneObject.h"
#include "ui/NavigationManager.h"

TopPanel* TopPanel::Default() {
    NavigationManager* nav = NavigationManager::instance.get();
    return nav ? nav->GetObject<TopPanel>() : nullptr;
}

void TopPanel::Hide() {
    if (TopPanel* panel = Default()) panel->SetActive(false);
}

void TopPanel::SetActive(bool active) {
    gameObject()->SetActive(active);
}
