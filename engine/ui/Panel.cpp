#include "engine/ui/Panel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"

namespace engine {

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
    SceneObject* parent = gameObject() ? gameObject()->parent() : nullptr;
    Panel* above = parent ? parent->GetComponentInParent<Panel>() : nullptr;
    return above ? alpha_ * above->finalAlpha() : alpha_;
}

std::array<Vector3, 4> Panel::worldCorners() const {
    float cx = baseClipRegion.x + clipOffset.x;
    float cy = baseClipRegion.y + clipOffset.y;
    float hw = baseClipRegion.z * 0.5f;
    float hh = baseClipRegion.w * 0.5f;
    std::array<Vector3, 4> corners{Vector3{cx - hw, cy - hh, 0}, Vector3{cx - hw, cy + hh, 0},
                                   Vector3{cx + hw, cy + hh, 0}, Vector3{cx + hw, cy - hh, 0}};
    if (!gameObject()) return corners;
    for (auto& c : corners) c = transform().TransformPoint(c);
    return corners;
}

Vector2 Panel::GetViewSize() const {
    if (clipping != Clipping::None) return {baseClipRegion.z, baseClipRegion.w};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace engine
