#pragma once
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsMath.h"

// Between the scene's math and the physics engine's own: the same numbers in two types.
namespace ScenePose {

inline QZPhysics::Vector3 ToPhysics(engine::Vector3 v) {
    return {v.x, v.y, v.z};
}
inline engine::Vector3 ToScene(QZPhysics::Vector3 v) {
    return {v.x, v.y, v.z};
}
inline QZPhysics::Quaternion ToPhysics(engine::Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline engine::Quaternion ToScene(QZPhysics::Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
// A scene object's world pose as an engine transform.
inline QZPhysics::PhysicsBody::Transform WorldPose(const engine::Transform& transform) {
    return {ToPhysics(transform.position()), ToPhysics(transform.rotation())};
}

}  // namespace ScenePose
