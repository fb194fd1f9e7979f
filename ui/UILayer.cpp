#include "ui/UILayer.h"

#include "ui/NavigationManager.h"

bool UILayer::IsBackPressed() const {
    return isEntered && escActivatesPop && NavigationManager::instance &&
           NavigationManager::instance->shouldGoBack();
}

void UILayer::Update() {
    if (!IsBackPressed()) return;
    // One press goes back one layer: the layer entered by this pop must not see it again this frame.
    NavigationManager::instance->ConsumeGoBack();
    OnBackPressed();
}

void UILayer::OnBackPressed() {
    if (NavigationManager::instance) NavigationManager::instance->Pop(false, true);
}
