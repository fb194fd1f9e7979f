#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "physics/scene/QZPShape.h"

// A wall segment: `line`'s two points in the object's frame.
class QZPLineCollider : public QZPShape {
public:
    std::shared_ptr<QZPhysics::LineShape> line = std::make_shared<QZPhysics::LineShape>();

    // The component's own line: a body made from it shares it.
    std::shared_ptr<QZPhysics::Shape> shape() override { return line; }
    std::shared_ptr<QZPhysics::Shape> CreateShapeForEngine() override;
    // The point in the object's axes, scaled by the object's scale.
    engine::Vector3 TransformLinePoint(engine::Vector3 linePoint) const;
    // Lays the segment along the longest axis of the mesh's bounds, centred on the object's origin. Without
    // a mesh renderer nothing changes.
    void SetParamsFromMesh();
    void OnDrawGizmos() override;
};
