/*
 * Runs a spring that moves an object towards its target and switches itself off on arrival. Begin
 * reuses the object's spring if it has one, so a second call only changes target and strength.
 */
#include "engine/ui/SpringPanel.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RealTime.h"

namespace engine {

namespace {
// Closer than this the spring snaps onto its target and ends.
constexpr float kSettleDistance = 0.001f;
}  // namespace

SpringPanel* SpringPanel::Begin(SceneObject* object, Vector3 position, float strength) {
    if (!object || !object->IsAlive()) return nullptr;
    auto* spring = object->GetComponent<SpringPanel>();
    if (!spring) spring = object->AddComponent<SpringPanel>();
    spring->target = position;
    spring->strength = strength;
    spring->SetEnabled(true);
    return spring;
}

void SpringPanel::Update() {
    Advance(RealTime::DeltaTime());
}

void SpringPanel::Advance(float delta) {
    Vector3 before = transform().localPosition();
    // The exponential makes the path independent of frame rate: at strength 10, one step of 0.1 s
    // covers about 63% of the way, as do two of 0.05 s.
    Vector3 after = Vector3::LerpUnclamped(before, target, 1 - std::exp(-strength * delta));
    bool settled = (after - target).SqrMagnitude() < kSettleDistance * kSettleDistance;
    // Snapping comes before the move is measured, so the clip offset also takes in the last small
    // step.
    if (settled) after = target;
    transform().SetLocalPosition(after);
    if (auto* panel = GetComponent<Panel>()) {
        Vector3 moved = after - before;
        panel->clipOffset -= Vector2{moved.x, moved.y};
    }
    if (!settled) return;
    // Disabled before the callbacks, so one of them can call Begin and keep the spring running.
    SetEnabled(false);
    Delegate<void()> callbacks = onFinished;
    callbacks.Invoke();
}

}  // namespace engine
