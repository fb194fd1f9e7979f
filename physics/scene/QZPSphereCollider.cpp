/*
 * Keeps a ball for the object, makes separate engine copies of it, fits it to a mesh and draws it.
 */
#include "physics/scene/QZPSphereCollider.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "physics/scene/PhysicsGizmos.h"
#include "physics/scene/ScenePose.h"

using ScenePose::ToPhysics;
using ScenePose::ToScene;

std::shared_ptr<QZPhysics::Shape> QZPSphereCollider::CreateShapeForEngine() {
    auto made = std::make_shared<QZPhysics::SphereShape>();
    const engine::Transform& t = transform();
    // The scale reaches the centre's offset only, while the radius is copied as it stands: scale 2
    // turns the offset (1, 0, 0) into (2, 0, 0) and leaves a radius of 0.5 alone.
    made->position =
        ToPhysics(t.InverseTransformDirection(t.TransformPoint(ToScene(sphere->position)) - t.position()));
    made->radius = sphere->radius;
    made->mass = sphere->mass;
    made->isTrigger = sphere->isTrigger;
    return made;
}

void QZPSphereCollider::SetParamsFromMesh() {
    const auto* mesh = GetComponent<engine::MeshRenderer>();
    if (!mesh) return;
    const engine::Transform& t = transform();
    sphere->position = ToPhysics(t.InverseTransformDirection(mesh->bounds.center - t.position()));
    const engine::Vector3 e = mesh->bounds.extents;
    // Extents of (1, 2, 0.5) give radius 2.
    sphere->radius = std::max({e.x, e.y, e.z});
}

void QZPSphereCollider::OnDrawGizmos() {
    const engine::Color previous = PhysicsGizmos::color();
    PhysicsGizmos::SetColor(engine::Color::green());
    const engine::Transform& t = transform();
    // The scale is left out, which matches the offset as SetParamsFromMesh stores it.
    PhysicsGizmos::DrawWireSphere(t.rotation() * ToScene(sphere->position) + t.position(), sphere->radius);
    PhysicsGizmos::SetColor(previous);
}
