/*
 * Registers one handler with two delegates and keeps both tokens for Stop; a second Start must
 * follow a Stop, because it overwrites them.
 */
#include "ui/ScreenChangeWatch.h"

#include "engine/ui/UIRoot.h"
#include "ui/NavigationManager.h"

void ScreenChangeWatch::Start(const std::function<void()>& handler) {
    resizeToken_ = engine::UIRoot::onScreenResize().Add(handler);
    layerToken_ = NavigationManager::onLayerChanged.Add(handler);
}

void ScreenChangeWatch::Stop() {
    engine::UIRoot::onScreenResize().Remove(resizeToken_);
    NavigationManager::onLayerChanged.Remove(layerToken_);
}
