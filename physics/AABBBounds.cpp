/*
 * Builds ground-plane boxes, storing world z in the y of each Vector2, for the cheap overlap test
 * that comes before the exact ones.
 */
#include "physics/AABBBounds.h"

#include "physics/MathEx.h"

namespace QZPhysics {

using Internal::MathEx;

AABBBounds::AABBBounds(Vector3 lineStart, Vector3 lineEnd)
    : bottomLeftBound{MathEx::Min(lineStart.x, lineEnd.x), MathEx::Min(lineStart.z, lineEnd.z)},
      topRightBound{MathEx::Max(lineStart.x, lineEnd.x), MathEx::Max(lineStart.z, lineEnd.z)} {}

AABBBounds::AABBBounds(Vector3 sphereStart, Vector3 sphereEnd, float radius) {
    const Vector3& s = sphereStart;
    const Vector3& e = sphereEnd;
    float r = radius;
    // Both signs of the radius are tried at both ends, so direction does not matter: x from 4 to 1
    // with radius 0.5 gives 0.5 to 4.5.
    bottomLeftBound = {MathEx::Min(MathEx::Min(s.x - r, s.x + r, e.x - r), e.x + r),
                       MathEx::Min(MathEx::Min(s.z - r, s.z + r, e.z - r), e.z + r)};
    topRightBound = {MathEx::Max(MathEx::Max(s.x - r, s.x + r, e.x - r), e.x + r),
                     MathEx::Max(MathEx::Max(s.z - r, s.z + r, e.z - r), e.z + r)};
}

}  // namespace QZPhysics
