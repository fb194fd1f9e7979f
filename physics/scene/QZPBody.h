#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "physics/PhysicsBody.h"

namespace engine {
class SceneObject;
}

// Wraps one engine body and copies its simulated position and rotation back to the scene once per frame,
// after every component's per-frame work. The object keeps its own height: the simulation is on the table.
class QZPBody : public engine::Component {
public:
    std::unique_ptr<QZPhysics::PhysicsBody> body = std::make_unique<QZPhysics::PhysicsBody>();
    bool updateTransform = true;
    // The objects whose transforms receive the position and the rotation; this object's own when none.
    engine::Ref<engine::SceneObject> positionUpdateTransform;
    engine::Ref<engine::SceneObject> rotationUpdateTransform;
    // Skip the next copy once.
    bool skipUpdateForAFrame = false;

    // The body with the shape of this object's QZPShape; none, logged, without a shape.
    QZPhysics::PhysicsBody* GetBodyWithShape();
    void SyncKelvoTransform();
    // As SyncKelvoTransform, with the pose blended by t between the body's current pose and the one it
    // reaches after fixedDelta of free motion.
    void SyncKelvoTransformWithTime(float fixedDelta, float t);

    engine::Transform& positionTransform() const;
    engine::Transform& rotationTransform() const;

protected:
    void LateUpdate() override;

private:
    void WritePose(const QZPhysics::PhysicsBody::Transform& pose);
};
