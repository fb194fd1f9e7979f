#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"

// Keeps a strip at the top of a screen free for a banner: moves the widget's top edge (and, unless told
// otherwise, its bottom edge with it) down by the banner's height, a thinner strip when no ads are shown.
class TopAdsAnchor : public engine::Component {
public:
    engine::Ref<engine::Widget> mWidget;
    // The widget's top and bottom anchors, as absolute offsets in interface pixels from the screen's top;
    // the toolkit's widgets hold no anchors of their own.
    int topAnchorAbsolute = 0;
    int bottomAnchorAbsolute = 0;
    // The height the interface is laid out for (the interface root's manual height).
    int rootManualHeight = 720;

    bool onlyIncludeTopAnchor = false;
    bool checkInGameAds = false;
    float adHeight = 60;
    float noAdHeight = 10;
    // Screens whose larger side has at least this many pixels get a strip of twice the height.
    float screenDimensionFor2x = 800;
    float usedAdHeight = 0;
    bool started = false;
    int32_t maxCount = 0;

    // Re-anchors once; on every screen-size change and every change of the screen stack.
    void ScreenSizeChanged();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Anchor();

    engine::Delegate<void()>::Token resizeToken_ = 0;
    engine::Delegate<void()>::Token layerToken_ = 0;
};
