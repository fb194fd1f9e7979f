#include "match/ArrowController.h"

#include <cmath>

#include "engine/core/SceneObject.h"

using engine::Vector3;

namespace {
constexpr float kTiny = 1e-5f;

Vector3 Horizontal(Vector3 v) {
    return {v.x, 0, v.z};
}
}  // namespace

ArrowController* ArrowController::Instance() {
    engine::SceneObject* object = engine::SceneObject::Find("Arrow");
    return object ? object->GetComponent<ArrowController>() : nullptr;
}

void ArrowController::Awake() {
    if (const BocceShopConfig* shop = BocceShopConfig::instance()) bocce = shop->GetUsedBocce();
    origin = transform().position();
    PointToIdle();
    Hide(true);
}

float ArrowController::realMaxDistance() const {
    return bocce ? maxDistance * (1 + bocce->powerExtend) : maxDistance;
}

float ArrowController::magnitude() const {
    const float longest = realMaxDistance();
    float length = engine::Mathf::Clamp((pointingTo - origin).Magnitude(), minDistance, longest);
    return (length - minDistance) / (longest - minDistance);
}

void ArrowController::SetOrigin(Vector3 point) {
    origin = point;
    PointTo(pointingTo);
    transform().SetPosition(point);
}

void ArrowController::PointTo(Vector3 point) {
    pointingTo = point;
    // The yaw from +z, positive towards +x.
    Vector3 dir = Horizontal(point - origin);
    float lengths = dir.Magnitude();
    float yaw = 0;
    if (lengths >= 1e-15f) {
        float cosine = engine::Mathf::Clamp(dir.z / lengths, -1.0f, 1.0f);
        yaw = std::acos(cosine) * engine::Mathf::Rad2Deg;
        if (dir.x < 0) yaw = -yaw;
    }
    transform().SetRotation(engine::Quaternion::Euler(0, yaw, 0));
}

void ArrowController::PointToIdle() {
    PointTo(IdlePosition());
}

Vector3 ArrowController::IdlePosition() const {
    return origin - Vector3(0, 0, minDistance);
}

Vector3 ArrowController::worldPosition(float shortest, float longest) const {
    Vector3 offset = pointingTo - origin;
    float distance = offset.Magnitude();
    Vector3 u = distance <= kTiny ? Vector3::zero() : offset / distance;
    return origin + u * (shortest + magnitude() * (longest - shortest));
}

Vector3 ArrowController::worldPositionToArrowPosition(Vector3 target, float shortest, float longest) const {
    Vector3 flat = Horizontal(target - origin);
    float h = flat.Magnitude();
    Vector3 u = h <= kTiny ? Vector3::zero() : flat / h;
    float d = minDistance + (h - shortest) / (longest - shortest) * (realMaxDistance() - minDistance);
    return origin + u * d;
}

void ArrowController::Hide(bool hide) {
    hidden_ = hide;
}

void ArrowController::Show() {
    gameObject()->SetActive(true);
    Hide(false);
}
