/*
 * Gathers the line colliders below this object into one shape. Each segment goes from its child's
 * frame to the world and from there to this object's axes, and the drawing takes it back to the
 * world.
 */
#include "physics/scene/QZPCompositeLineCollider.h"

#include "engine/core/SceneObject.h"
#include "physics/scene/PhysicsGizmos.h"
#include "physics/scene/QZPLineCollider.h"
#include "physics/scene/ScenePose.h"

using ScenePose::ToPhysics;
using ScenePose::ToScene;

std::shared_ptr<QZPhysics::Shape> QZPCompositeLineCollider::CreateShapeForEngine() {
    auto composite = std::make_shared<QZPhysics::CompositeLineShape>();
    InitializeWorldFromChildren(transform(), *composite);
    return composite;
}

void QZPCompositeLineCollider::InitializeWorldFromChildren(const engine::Transform& parent,
                                                           QZPhysics::CompositeLineShape& composite) {
    // The target frame stays this object's own at every depth of the recursion; only `parent`
    // changes.
    const engine::Transform& own = transform();
    // Transforming a direction undoes the rotation but not the scale. For an unrotated object at
    // (5, 0, 0) with scale 2, the world point (7, 0, 0) becomes (2, 0, 0), not (1, 0, 0), before
    // ToPhysics.
    auto toOwnAxes = [&own](engine::Vector3 world) {
        return ToPhysics(own.InverseTransformDirection(world - own.position()));
    };
    for (engine::SceneObject* child : parent.gameObject()->Children()) {
        if (!child->activeSelf()) continue;
        if (const auto* collider = child->GetComponent<QZPLineCollider>()) {
            const engine::Transform& t = child->transform();
            QZPhysics::LineShape segment;
            segment.point1 = toOwnAxes(t.TransformPoint(ToScene(collider->line->point1)));
            segment.point2 = toOwnAxes(t.TransformPoint(ToScene(collider->line->point2)));
            composite.lines.Add(segment);
        }
        InitializeWorldFromChildren(child->transform(), composite);
    }
}

void QZPCompositeLineCollider::OnDrawGizmos() {
    // The cast holds because shape() returns what CreateShapeForEngine has just made.
    auto composite = std::static_pointer_cast<QZPhysics::CompositeLineShape>(shape());
    const engine::Color previous = PhysicsGizmos::color();
    PhysicsGizmos::SetColor(engine::Color::blue());
    const engine::Transform& t = transform();
    for (int i = 0; i < composite->lines.Count(); ++i) {
        const QZPhysics::LineShape& segment = composite->lines[i];
        // Only rotation and position are applied: the points are in world units, and
        // TransformPoint would scale them again.
        PhysicsGizmos::DrawLine(t.rotation() * ToScene(segment.point1) + t.position(),
                                t.rotation() * ToScene(segment.point2) + t.position());
    }
    PhysicsGizmos::SetColor(previous);
}
