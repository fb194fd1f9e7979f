/*
 * Looks the container up through the current navigation manager on each call and keeps no pointer
 * of its own; without a manager the lookup gives null.
 */
#include "ui/BackgroundContainer.h"

#include "foundation/QZ.h"
#include "ui/NavigationManager.h"

BackgroundContainer* BackgroundContainer::instance() {
    return NavigationManager::instance ? NavigationManager::instance->GetObject<BackgroundContainer>()
                                       : nullptr;
}

void BackgroundContainer::Show() {
    QZ::Show(engine::Ref<engine::Component>(instance()));
}

void BackgroundContainer::Hide() {
    QZ::Hide(engine::Ref<engine::Component>(instance()));
}
