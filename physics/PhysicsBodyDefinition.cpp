/*
 * Chooses which of two materials speaks for a pair. The winner's coefficient is used as it is,
 * never blended with the other's, and restitution and friction have separate priorities, so they
 * may come from different bodies.
 */
#include "physics/PhysicsBodyDefinition.h"

#include <cmath>

namespace QZPhysics {

namespace {
const PhysicsBodyDefinition& ByFrictionPriority(const PhysicsBodyDefinition& a,
                                                const PhysicsBodyDefinition& b) {
    // The strict comparison makes argument order matter at equal priority: swapping a and b can
    // change the friction.
    return a.dynamicFrictionPriority > b.dynamicFrictionPriority ? a : b;
}
}  // namespace

std::shared_ptr<PhysicsBodyDefinition> PhysicsBodyDefinition::Clone() const {
    // Copying the whole object first means a newly added field is cloned without a change here.
    auto c = std::make_shared<PhysicsBodyDefinition>(*this);
    // A clone takes every value but this flag, which starts at its default.
    c->shouldRollAlongMotionAfterCollision = PhysicsBodyDefinition{}.shouldRollAlongMotionAfterCollision;
    return c;
}

float PhysicsBodyDefinition::Restitution(const PhysicsBodyDefinition& a, const PhysicsBodyDefinition& b) {
    return a.coefficientOfRestitutionPriority > b.coefficientOfRestitutionPriority ? a.restitutionCoefficient
                                                                                   : b.restitutionCoefficient;
}

float PhysicsBodyDefinition::DynamicFriction(const PhysicsBodyDefinition& a, const PhysicsBodyDefinition& b) {
    return ByFrictionPriority(a, b).dynamicFrictionCoefficient;
}

float PhysicsBodyDefinition::DynamicFriction(const PhysicsBodyDefinition& a, const PhysicsBodyDefinition& b,
                                             float v) {
    return ByFrictionPriority(a, b).FrictionForVelocity(std::fabs(v));
}

float PhysicsBodyDefinition::FrictionForVelocity(float v) const {
    if (!useVelocityFriction) return dynamicFrictionCoefficient;
    const Vector3& c = frictionCoefficients;
    // With c = (0.1, 0.2, 1) friction is 0.3 at rest and falls towards 0.1 at high speed.
    return c.x + c.y * std::pow(2.7182817f, -std::fabs(v) * c.z);
}

}  // namespace QZPhysics
