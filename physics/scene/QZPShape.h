#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "physics/Shape.h"

// Supplies the engine shape of its scene object. The base supplies none.
class QZPShape : public engine::Component {
public:
    // The shape a body made from this object uses.
    virtual std::shared_ptr<QZPhysics::Shape> shape() { return nullptr; }
    // A newly made engine shape in the object's scaled frame.
    virtual std::shared_ptr<QZPhysics::Shape> CreateShapeForEngine() { return nullptr; }
    // Draws the shape with PhysicsGizmos; the previous drawing colour is kept.
    virtual void OnDrawGizmos() {}
};
