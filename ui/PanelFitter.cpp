/*
 * Measures the widgets' world bounds against one edge of the panel and derives a uniform scale and
 * a position along that axis. FitAlong runs Setup itself when it is called before Awake, and the
 * screen watch started there calls Fit again.
 */
#include "ui/PanelFitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace {
float& At(engine::Vector3& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

void PanelFitter::Setup() {
    mTransform = &transform();
    engine::Ref<PanelFitter> self = this;
    screenChanges_.Start([self] {
        if (self && self->started) self->Fit();
    });
    started = true;
}

void PanelFitter::OnDestroy() {
    screenChanges_.Stop();
}

bool PanelFitter::FitAlong(int axis, float space, bool center, float percent) {
    if (!started) Setup();
    if (!widget && !panel) panel = GetComponentInParent<engine::Panel>();
    if (!panel) return false;

    engine::WidgetBounds bounds = engine::Widget::CalculateAbsoluteWidgetBounds(gameObject());
    engine::Vector3 scale = mTransform->localScale();
    engine::Vector3 extent = bounds.size();
    // Dividing by the current scale gives the size at scale 1, so repeated fits do not compound.
    // An extent of 2 at scale 0.5 gives 4; with an edge of 8 and space 0.5, s is 0.5 * 8 / 4 = 1.
    float content = At(extent, axis) / std::max(At(scale, axis), 0.01f);
    if (content == 0) return false;

    auto corners = panel->worldCorners();
    engine::Vector3 edge = corners[axis == 0 ? 3 : 1];
    float s = space * std::fabs((At(corners[0], axis) - At(edge, axis)) / content);
    if (schrinkOnly) s = std::min(s, 1.0f);
    if (!center) return true;

    // A percent of 1 aims at corner 0, 0 at the other end of the edge, 0.5 at its middle.
    engine::Vector3 target = corners[0] * percent + edge * (1 - percent);
    engine::Vector3 offset = bounds.center() - mTransform->position();
    engine::Vector3 local = panel->transform().InverseTransformPoint(target - offset);
    engine::Vector3 position = mTransform->localPosition();
    // The other axis decides whether the scale changed: the scale is uniform in x and y.
    if (!std::isnan(s) && s != (axis == 0 ? scale.y : scale.x)) mTransform->SetLocalScale({s, s, scale.z});
    engine::Vector3 moved = position;
    At(moved, axis) = At(local, axis);
    // Moves shorter than 0.00001 are dropped, so a settled object is not written again every
    // frame.
    if ((moved - position).SqrMagnitude() >= 1e-10f) mTransform->SetLocalPosition(moved);
    return true;
}
