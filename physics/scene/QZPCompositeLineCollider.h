#pragma once
#include <memory>

#include "engine/core/Transform.h"
#include "physics/scene/QZPShape.h"

// A chain of wall segments: the line colliders below the object, which never become bodies themselves.
class QZPCompositeLineCollider : public QZPShape {
public:
    // Built anew on every access.
    std::shared_ptr<QZPhysics::Shape> shape() override { return CreateShapeForEngine(); }
    std::shared_ptr<QZPhysics::Shape> CreateShapeForEngine() override;
    // Appends the segments of the line colliders below `parent`, depth-first in child order, in this
    // object's axes and in world units. An inactive object hides its whole subtree.
    void InitializeWorldFromChildren(const engine::Transform& parent,
                                     QZPhysics::CompositeLineShape& composite);
    void OnDrawGizmos() override;
};
