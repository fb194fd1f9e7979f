#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsMaterial.h"

class btCollisionShape;

namespace engine {

class Rigidbody;

// A collision shape on a scene object. With an active Rigidbody on the same object a solid collider is
// part of that body; otherwise it is a static collider placed by its transform (moving the transform moves
// it at the next step). A trigger reports bodies that enter and leave it and stops nothing; it reports
// only bodies with a Rigidbody (or any collider, when the trigger's own object has one). A body or collider
// that leaves the world (deactivated, disabled or destroyed) ends its contacts without exit callbacks.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Offset of the shape from the object's origin, in the object's local space.
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    const PhysicsMaterial& material() const { return material_; }
    void SetMaterial(const PhysicsMaterial& material);

    // The Rigidbody this collider belongs to, or null.
    Rigidbody* attachedRigidbody() const;
    // Taking part in the world now (active, enabled, not being destroyed).
    bool InWorld() const;

protected:
    Collider();
    Collider(const Collider& other);

    void OnEnable() override;
    void OnDisable() override;

    // The shape for the object's world scale, centred on its own origin.
    virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const = 0;
    // The radius of the largest sphere inside the shape (for fast-motion sweeps).
    virtual float InnerRadius(Vector3 scale) const = 0;
    // Call after a size changes.
    void ShapeChanged();

private:
    friend class Rigidbody;
    friend class PhysicsWorld;
    struct Impl;

    void Refresh();
    void LeaveWorld();
    bool PartOfBody() const;

    bool isTrigger_ = false;
    Vector3 center_;
    PhysicsMaterial material_;
    bool participating_ = false;  // between OnEnable and OnDisable
    std::unique_ptr<Impl> impl_;  // the collider's own world object, when it is not part of a body
};

class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius) : radius_(radius) {}

    float radius() const { return radius_; }
    // Refused (logged) unless positive and finite.
    void SetRadius(float radius);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<SphereCollider>(*this); }

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    float InnerRadius(Vector3 scale) const override;

private:
    float radius_ = 0.5f;
};

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vector3 size) : size_(size) {}

    // Full edge lengths in local space.
    Vector3 size() const { return size_; }
    // Refused (logged) unless every edge is positive and finite.
    void SetSize(Vector3 size);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider>(*this); }

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    float InnerRadius(Vector3 scale) const override;

private:
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
