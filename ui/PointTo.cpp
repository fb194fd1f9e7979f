#include "ui/PointTo.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RealTime.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "foundation/MathEx.h"
#include "ui/UITools.h"

using engine::Vector3;

namespace {
constexpr float kPulseSeconds = 0.5f;
}  // namespace

void PointTo::Awake() {
    transform_ = &transform();
    object_ = gameObject();
}

void PointTo::StartPointing(engine::SceneObject* pointTo, Vector3 displace) {
    // Also before the pointer's own first activation: its owner may point it from its own OnEnable.
    if (!object_) Awake();
    UITools::SetActive(object_.get(), true);
    UITools::SetActive(pointer.get(), true);
    pointToTransform = pointTo;
    displaceWorld = displace;
    time = 0;
    Place();
}

void PointTo::Hide() {
    if (!object_) Awake();
    UITools::SetActive(object_.get(), false);
    UITools::SetActive(pointer.get(), false);
}

void PointTo::Update() {
    time += engine::RealTime::DeltaTime() * static_cast<float>(direction);
    if (time > 1) {
        // Only on arrival: a frame that leaves the time beyond 1 (a zero frame time) starts no other pulse.
        if (direction > 0) StartRoutine(Pulse());
        direction = -1;
    } else if (time < 0) {
        direction = 1;
    }
    Place();
}

void PointTo::Place() {
    engine::SceneObject* target = pointToTransform.get();
    if (!target || !transform_) return;
    Vector3 p = target->transform().position();
    Vector3 from = p + displaceWorld;
    transform_->SetPosition(from + (p - from) * MathEx::Hermite(time));
    if (engine::Sprite* ring = pointer.get()) {
        ring->transform().SetPosition(p);
        // The pulse's tweens own the ring's scale and alpha while they play.
        if (!pulsing_) {
            ring->transform().SetLocalScale(Vector3::one());
            ring->SetAlpha(0);
        }
    }
}

engine::Routine PointTo::Pulse() {
    engine::Sprite* ring = pointer.get();
    if (!ring) co_return;
    pulsing_ = true;
    ring->SetAlpha(0.5f);
    engine::TweenScale::Begin(ring->gameObject(), kPulseSeconds, {4, 4, 1});
    engine::TweenAlpha::Begin(ring->gameObject(), kPulseSeconds, 0);
    co_yield engine::WaitForSeconds{kPulseSeconds};
    pulsing_ = false;
    if ((ring = pointer.get())) {
        ring->transform().SetLocalScale(Vector3::one());
        ring->SetAlpha(0);
    }
}
