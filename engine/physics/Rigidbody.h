#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class ForceMode {
    Force,           // continuous, for the next step: changes velocity by F dt / m
    Acceleration,    // continuous, mass ignored: F dt
    Impulse,         // at the next step: F / m
    VelocityChange,  // at the next step: F
};

// A simulated body on its object's colliders (sphere, box, several: one compound body). Its pose is the
// object's transform: the world writes the transform after every step, and a transform set from outside
// moves the body there (a teleport; the velocity is kept). Bodies never sleep and get continuous collision
// detection, so fast small bodies do not pass through thin walls. Non-finite input is refused (logged).
class Rigidbody final : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    // Refused unless positive and finite.
    void SetMass(float mass);

    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 angularVelocity);

    // Kinematic bodies are moved only through their transform and push dynamic bodies. Switching either
    // way keeps the position and clears the velocities.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    // Switching keeps the position and the velocity.
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);

    // Velocity loss per second: v *= 1 / (1 + drag dt) each step (0, the default, loses nothing).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    Vector3 position() const;
    // Teleports the body and its transform.
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);

    // In the world now (active, enabled, not being destroyed).
    bool InWorld() const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Rigidbody>(*this); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class PhysicsWorld;
    struct Impl;

    void RebuildShape();
    void ApplyMotionType();
    void EnterWorld();
    void LeaveWorld();
    void RefreshColliders();

    float mass_ = 1;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0;
    float angularDrag_ = 0;
    bool participating_ = false;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
