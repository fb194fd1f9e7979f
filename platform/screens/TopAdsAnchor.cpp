/*
 * Moves a widget's top anchor down by a strip height that Start settles from the ad state and the
 * screen size. Anchor does its work once per reset of maxCount, and the following Update disables
 * the component. A screen or layer change resets the count and anchors again directly, which also
 * works while disabled.
 */
#include "platform/screens/TopAdsAnchor.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/ui/UIRoot.h"
#include "platform/Ads.h"
#include "ui/NavigationManager.h"

void TopAdsAnchor::Awake() {
    // Through a reference, in case the component goes without being destroyed (an engine reset).
    auto handler = [self = engine::Ref<TopAdsAnchor>(this)] {
        if (TopAdsAnchor* live = self.get()) live->ScreenSizeChanged();
    };
    resizeToken_ = engine::UIRoot::onScreenResize().Add(handler);
    layerToken_ = NavigationManager::onLayerChanged.Add(handler);
}

void TopAdsAnchor::OnDestroy() {
    engine::UIRoot::onScreenResize().Remove(resizeToken_);
    NavigationManager::onLayerChanged.Remove(layerToken_);
}

void TopAdsAnchor::Start() {
    maxCount = 0;
    if (!mWidget) mWidget = GetComponent<engine::Widget>();
    started = true;
    usedAdHeight = adHeight;
    if (checkInGameAds && !Ads::instance().shouldShowAds()) {
        usedAdHeight = noAdHeight;
        Ads::instance().hideBanner(true);
    }
    if (std::max(engine::Screen::width(), engine::Screen::height()) >= screenDimensionFor2x)
        usedAdHeight *= 2;
    Anchor();
}

void TopAdsAnchor::Update() {
    Anchor();
}

void TopAdsAnchor::ScreenSizeChanged() {
    // Without the reset, Anchor would take its early return and only disable the component.
    maxCount = 0;
    // Also after per-frame anchoring was switched off.
    if (started) Anchor();
}

void TopAdsAnchor::Anchor() {
    if (maxCount > 0) {
        SetEnabled(false);
        return;
    }
    ++maxCount;
    const int screenHeight = engine::Screen::height();
    if (screenHeight <= 0) return;
    // Converts screen pixels to interface units: a strip of 120 on a screen 1080 high, with a root
    // height of 720, gives 120 * 720 / 1080 = 80.
    const int offset = static_cast<int>(usedAdHeight * static_cast<float>(rootManualHeight) /
                                        static_cast<float>(screenHeight));
    if (offset != 0) {
        const int top = topAnchorAbsolute;
        const int bottom = bottomAnchorAbsolute;
        topAnchorAbsolute = -offset;
        // The bottom moves by the same distance as the top, so repeating it is harmless: with
        // offset 60, top 0 and bottom -50 become -60 and -110, and a second pass gives -110 - 60 +
        // 60 = -110 again.
        if (!onlyIncludeTopAnchor) bottomAnchorAbsolute = bottom - offset - top;
    }
    if (engine::Widget* widget = mWidget.get()) widget->MarkAsChanged();
}
