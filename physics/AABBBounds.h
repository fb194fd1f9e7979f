#pragma once
#include "physics/PhysicsMath.h"

namespace QZPhysics {

// A box of the ground plane: (minimum x, minimum z) and (maximum x, maximum z). Boxes that only touch
// overlap.
struct AABBBounds {
    Vector2 bottomLeftBound;
    Vector2 topRightBound;

    AABBBounds() = default;
    AABBBounds(Vector3 lineStart, Vector3 lineEnd);
    // The box swept by a disc of the radius whose centre moves from sphereStart to sphereEnd.
    AABBBounds(Vector3 sphereStart, Vector3 sphereEnd, float radius);

    static bool CanCollide(const AABBBounds& bounds1, const AABBBounds& bounds2) {
        if (bounds1.bottomLeftBound.x > bounds2.topRightBound.x ||
            bounds2.bottomLeftBound.x > bounds1.topRightBound.x)
            return false;
        return CanCollideY(bounds1, bounds2);
    }
    // The z ranges alone.
    static bool CanCollideY(const AABBBounds& bounds1, const AABBBounds& bounds2) {
        if (bounds1.bottomLeftBound.y > bounds2.topRightBound.y) return false;
        return bounds2.bottomLeftBound.y <= bounds1.topRightBound.y;
    }

    bool operator==(const AABBBounds&) const = default;
};

}  // namespace QZPhysics
