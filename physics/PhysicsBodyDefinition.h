#pragma once
#include <memory>

#include "physics/PhysicsMath.h"

namespace QZPhysics {

// A body's material, shared by reference between bodies. Of two materials, the one with the higher
// priority gives the pair's friction or restitution; a tie takes the second.
class PhysicsBodyDefinition {
public:
    float dynamicFrictionCoefficient = 0;
    float rollingFrictionCoefficient = 0;
    float restitutionCoefficient = 0;
    float dynamicFrictionPriority = 0;
    float coefficientOfRestitutionPriority = 0;
    // Loss of spin about the vertical axis, radians per second per second.
    float rotationAroundYAxisDragDeceleration = 10;
    float maxFractionOfOriginallyDirectedSpinLeft = 1;
    int radiusFractionAboveCentreOfCollisionPriority = 0;
    bool shouldRollAlongMotionAfterCollision = false;
    // The body takes the tangential friction impulse of a collision.
    bool applyThrow = false;
    // A wall of this material meets balls above their centre, which adds spin.
    bool useHeightOffsetInCollision = false;
    float heightOffsetRadiusFactor = 0.4f;
    bool useVelocityFriction = false;
    Vector3 frictionCoefficients;

    std::shared_ptr<PhysicsBodyDefinition> Clone() const;

    static float Restitution(const PhysicsBodyDefinition& a, const PhysicsBodyDefinition& b);
    static float DynamicFriction(const PhysicsBodyDefinition& a, const PhysicsBodyDefinition& b);
    static float DynamicFriction(const PhysicsBodyDefinition& a, const PhysicsBodyDefinition& b, float v);
    // Without useVelocityFriction the sliding coefficient; with it c.x + c.y e^(-|v| c.z).
    float FrictionForVelocity(float v) const;
};

}  // namespace QZPhysics
