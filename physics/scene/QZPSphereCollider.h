#pragma once
#include <memory>

#include "physics/scene/QZPShape.h"

// A ball: `sphere`'s radius and its centre's offset in the object's frame.
class QZPSphereCollider : public QZPShape {
public:
    std::shared_ptr<QZPhysics::SphereShape> sphere = std::make_shared<QZPhysics::SphereShape>();

    // The component's own sphere: a body made from it shares it.
    std::shared_ptr<QZPhysics::Shape> shape() override { return sphere; }
    std::shared_ptr<QZPhysics::Shape> CreateShapeForEngine() override;
    // Centres the sphere on the mesh's bounds, with the largest half size as its radius. Without a mesh
    // renderer nothing changes.
    void SetParamsFromMesh();
    void OnDrawGizmos() override;
};
