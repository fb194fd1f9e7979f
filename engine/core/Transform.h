#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object, local to its parent and in the world.
class Transform {
public:
    explicit Transform(SceneObject* owner) : owner_(owner) {}

    SceneObject* gameObject() const { return owner_; }
    Transform* parent() const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Touch();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q.Normalized();
        Touch();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        // Only a scale of nothing hides what is under it.
        if ((s.x == 0) != (localScale_.x == 0) || (s.y == 0) != (localScale_.y == 0)) NothingScaleTurned();
        localScale_ = s;
        Touch();
    }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 deg) { SetLocalRotation(Quaternion::Euler(deg)); }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 eulerDeg) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDeg)); }
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());

    // Unchanged as long as neither this transform nor any above it changes (its local pose, its parent):
    // a world pose read at one stamp still holds at the same stamp.
    uint64_t ChangeStamp() const;

private:
    friend class SceneObject;
    void Touch() { changed_ = ++lastChange_; }
    // The scale turned to or from nothing across or up: a scene change where viewers read what is under it.
    void NothingScaleTurned() const;

    static inline uint64_t lastChange_ = 0;
    uint64_t changed_ = ++lastChange_;
    SceneObject* owner_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace engine
