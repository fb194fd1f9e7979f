/*
 * Hands the wrapped body to the world builder with its shape filled in, and later carries the
 * simulated pose back to the scene. Each copy goes through WritePose, with the current pose or one
 * blended ahead.
 */
#include "physics/scene/QZPBody.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/Vector3Ex.h"
#include "physics/scene/QZPShape.h"
#include "physics/scene/ScenePose.h"

QZPhysics::PhysicsBody* QZPBody::GetBodyWithShape() {
    auto* component = GetComponent<QZPShape>();
    std::shared_ptr<QZPhysics::Shape> shape = component ? component->shape() : nullptr;
    if (!shape) {
        engine::Log::Error(gameObject()->name() + " has not got any shape");
        return nullptr;
    }
    // The shape is fetched again on each call, so a rebuild picks up a replaced one. The caller
    // only borrows the body.
    body->shape = std::move(shape);
    return body.get();
}

engine::Transform& QZPBody::positionTransform() const {
    engine::SceneObject* target = positionUpdateTransform.get();
    return target ? target->transform() : transform();
}

engine::Transform& QZPBody::rotationTransform() const {
    engine::SceneObject* target = rotationUpdateTransform.get();
    return target ? target->transform() : transform();
}

void QZPBody::LateUpdate() {
    if (skipUpdateForAFrame) {
        skipUpdateForAFrame = false;
        return;
    }
    if (updateTransform) SyncKelvoTransform();
}

void QZPBody::SyncKelvoTransform() {
    WritePose(body->currentTransform);
}

// A t of 0 gives the current pose and 1 the pose a full fixedDelta ahead, which suits the fraction
// returned by QZPWorld::UpdateWithTimestep.
void QZPBody::SyncKelvoTransformWithTime(float fixedDelta, float t) {
    WritePose(QZPhysics::PhysicsBody::Transform::Lerp(body->currentTransform,
                                                      body->TransformAfterDelta(fixedDelta), t));
}

void QZPBody::WritePose(const QZPhysics::PhysicsBody::Transform& pose) {
    // The height comes from this object even when another one receives the position.
    const float height = transform().position().y;
    positionTransform().SetPosition(Vector3Ex::OnGround(ScenePose::ToScene(pose.position), height));
    rotationTransform().SetRotation(ScenePose::ToScene(pose.rotation));
}
