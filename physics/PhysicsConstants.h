#pragma once
#include <memory>

#include "physics/PhysicsBodyDefinition.h"
#include "physics/PhysicsMath.h"

namespace QZPhysics {

// Gravity and the table's material; a world holds one (PhysicsWorld::PhysicsConstants).
class PhysicsConstants {
public:
    float airDensity = 1.2f;
    // Only the size of its y component is used.
    Vector3 gravity{0, -9.81f, 0};
    // Its sliding and rolling coefficients drive the floor friction.
    std::shared_ptr<PhysicsBodyDefinition> floorPhysicsDefinitions =
        std::make_shared<PhysicsBodyDefinition>();
};

}  // namespace QZPhysics
