#pragma once
#include "physics/Collision.h"

namespace QZPhysics {

// The impulse resolution of one collision: a one-dimensional impact along the line of centres with the
// pair's restitution, a tangential friction impulse for bodies that ask for it, a coupling of the balls'
// rolling spins through their contact, and spin from a wall that meets the ball above its centre.
class CollisionResolution {
public:
    struct LinearImpulseResult {
        float angularSpeedChange = 0;
        // The body's velocity along the normal after the impact.
        float vn1 = 0;

        Vector3 GetAngularVelocityChange(Vector3 normal) const {
            return Cross(normal, Vector3::down()) * angularSpeedChange;
        }
    };

    // Fills both sides' motionResolution and transformResolution; changes no body.
    static void ResolveCollision3(Collision& collision);
    // The normal impulse of side cb1; un1 and un2 are the two velocities along the normal.
    static LinearImpulseResult ResolveLinearImpulse(const CollidingBody& cb1, const CollidingBody& cb2,
                                                    float un1, float un2);
};

}  // namespace QZPhysics
