/*
 * Turns a camera-facing marker at a rate set by the strength of the spin, mirrored by its sign,
 * and hides it when the spin is weak.
 */
#include "match/SpinMarker.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace {
// Below this the spin does not show.
constexpr float kVisibleSpin = 5;
}  // namespace

void SpinMarker::Awake() {
    cachedTransform = &transform();
    if (engine::TrailRenderer* trail = myTrailRenderer.get()) {
        trailTime = trail->time();
        trail->SetEnabled(false);
    }
    Turn();
}

void SpinMarker::Update() {
    Turn();
}

void SpinMarker::Turn() {
    if (!camera || !cachedTransform) return;
    if (std::fabs(spin) < kVisibleSpin) {
        // Zero scale hides the marker while Update keeps running, so it can reappear; `angle` is
        // kept meanwhile.
        cachedTransform->SetLocalScale(engine::Vector3::zero());
        return;
    }
    cachedTransform->SetLocalScale(scale);
    // The angle accumulates in a field because LookAt overwrites the rotation each frame. With
    // spinSpeed 2, spin -10 and a 0.02 s frame it grows by 0.4.
    angle += spinSpeed * engine::Time::DeltaTime() * std::fabs(spin);
    cachedTransform->LookAt(camera->position());
    engine::Vector3 axis = spin >= 0 ? cachedTransform->forward() : -cachedTransform->forward();
    cachedTransform->SetRotation(engine::Quaternion::AngleAxis(angle, axis) * cachedTransform->rotation());
    engine::Vector3 shown = scale;
    if (spin >= 0) shown.x = -shown.x;
    cachedTransform->SetLocalScale(shown);
}

void SpinMarker::SetColor(engine::Color color) {
    if (engine::TrailRenderer* trail = myTrailRenderer.get()) trail->material().SetColor("_Color", color);
}
