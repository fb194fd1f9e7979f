/*
 * Works out what a panel shows: its combined alpha, its clipping window and which widgets touch
 * that window. The window is baseClipRegion shifted by clipOffset, held in the panel's local
 * space. worldCorners takes it out to world space, while IsVisible brings the widget into panel
 * space instead.
 */
#include "engine/ui/Panel.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Widget.h"

namespace engine {

// The base is default-constructed, not copied, so only the settings listed here pass to a clone. A
// new field has to be added to this list by hand.
Panel::Panel(const Panel& other)
    : Component(),
      clipping(other.clipping),
      baseClipRegion(other.baseClipRegion),
      clipOffset(other.clipOffset),
      clipSoftness(other.clipSoftness),
      depth(other.depth),
      alpha_(other.alpha_) {}

void Panel::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

float Panel::finalAlpha() const {
    // The search starts at the parent so that the panel does not find itself. Each panel above
    // multiplies in turn: 0.5 under a panel of 0.5 gives 0.25.
    SceneObject* parent = gameObject() ? gameObject()->parent() : nullptr;
    Panel* above = parent ? parent->GetComponentInParent<Panel>() : nullptr;
    return above ? alpha_ * above->finalAlpha() : alpha_;
}

std::array<Vector3, 4> Panel::worldCorners() const {
    float cx = baseClipRegion.x + clipOffset.x;
    float cy = baseClipRegion.y + clipOffset.y;
    float hw = baseClipRegion.z * 0.5f;
    float hh = baseClipRegion.w * 0.5f;
    // With the default 300 by 200 region and a clipOffset of (10, 0), x runs from -140 to 160 and
    // y from -100 to 100.
    std::array<Vector3, 4> corners{Vector3{cx - hw, cy - hh, 0}, Vector3{cx - hw, cy + hh, 0},
                                   Vector3{cx + hw, cy + hh, 0}, Vector3{cx + hw, cy - hh, 0}};
    if (!gameObject()) return corners;
    for (auto& c : corners) c = transform().TransformPoint(c);
    return corners;
}

bool Panel::IsVisible(const Widget& widget) const {
    if (!hasClipping()) return true;
    const float cx = baseClipRegion.x + clipOffset.x;
    const float cy = baseClipRegion.y + clipOffset.y;
    const float hw = baseClipRegion.z * 0.5f;
    const float hh = baseClipRegion.w * 0.5f;
    // The widget's box in the panel's own space, where the window is upright.
    const std::array<Vector3, 4> corners = widget.worldCorners();
    Vector3 low = gameObject() ? transform().InverseTransformPoint(corners[0]) : corners[0];
    Vector3 high = low;
    for (size_t i = 1; i < corners.size(); ++i) {
        const Vector3 local = gameObject() ? transform().InverseTransformPoint(corners[i]) : corners[i];
        low = {std::min(low.x, local.x), std::min(low.y, local.y), 0};
        high = {std::max(high.x, local.x), std::max(high.y, local.y), 0};
    }
    const float minX = low.x, minY = low.y, maxX = high.x, maxY = high.y;
    // Compares upright boxes, edges included: a widget that just touches the window counts as
    // visible, and so does a rotated one when only its enclosing box overlaps.
    return maxX >= cx - hw && minX <= cx + hw && maxY >= cy - hh && minY <= cy + hh;
}

Vector2 Panel::GetViewSize() const {
    // ConstrainButDontClip also gives the region's size here, although hasClipping is false for
    // it.
    if (clipping != Clipping::None) return {baseClipRegion.z, baseClipRegion.w};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace engine
