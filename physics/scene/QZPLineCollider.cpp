/*
 * Keeps a segment in the object's local frame, makes scaled engine copies of it, fits it to a mesh
 * and draws it.
 */
#include "physics/scene/QZPLineCollider.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "physics/scene/PhysicsGizmos.h"
#include "physics/scene/ScenePose.h"

using ScenePose::ToPhysics;
using ScenePose::ToScene;

std::shared_ptr<QZPhysics::Shape> QZPLineCollider::CreateShapeForEngine() {
    return std::make_shared<QZPhysics::LineShape>(ToPhysics(TransformLinePoint(ToScene(line->point1))),
                                                  ToPhysics(TransformLinePoint(ToScene(line->point2))));
}

// The way through world space brings in the scale, and then position and rotation are taken off
// again. With scale 2, (1, 0, 0) becomes (2, 0, 0) wherever the object stands.
engine::Vector3 QZPLineCollider::TransformLinePoint(engine::Vector3 linePoint) const {
    const engine::Transform& t = transform();
    return t.InverseTransformDirection(t.TransformPoint(linePoint) - t.position());
}

void QZPLineCollider::SetParamsFromMesh() {
    const auto* mesh = GetComponent<engine::MeshRenderer>();
    if (!mesh) return;
    const engine::Transform& t = transform();
    engine::Vector3 e = t.InverseTransformDirection(mesh->bounds.extents);
    engine::Vector3 n = t.InverseTransformDirection(-mesh->bounds.extents);
    // The longest axis; a tie goes to x, then y.
    int axis = 0;
    // Sizes are compared without sign, because turning the extents can make components negative.
    if (std::fabs(e.y) > std::fabs(e.x)) axis = 1;
    if (std::fabs(e.z) > std::fabs(axis == 0 ? e.x : e.y)) axis = 2;
    auto keep = [axis](engine::Vector3 v) {
        return engine::Vector3{axis == 0 ? v.x : 0.0f, axis == 1 ? v.y : 0.0f, axis == 2 ? v.z : 0.0f};
    };
    // Extents are half sizes, so the two ends are opposite. An e of (1, -3, 2) picks y and gives
    // (0, 3, 0) and (0, -3, 0) before ToPhysics.
    line->point1 = ToPhysics(keep(n));
    line->point2 = ToPhysics(keep(e));
}

void QZPLineCollider::OnDrawGizmos() {
    const engine::Color previous = PhysicsGizmos::color();
    PhysicsGizmos::SetColor(engine::Color::green());
    PhysicsGizmos::DrawLine(transform().TransformPoint(ToScene(line->point1)),
                            transform().TransformPoint(ToScene(line->point2)));
    PhysicsGizmos::SetColor(previous);
}
