/*
 * Computes the ground-plane boxes that stand in for shapes during pair finding, plus the zero
 * answers a shape without size gives. Balls cover their path between two poses, while walls are
 * boxed where they stand. A chain of walls merges the boxes of its segments, so it depends on the
 * single-segment case.
 */
#include "physics/Shape.h"

#include <numbers>

#include "physics/MathEx.h"

namespace QZPhysics {

using Internal::MathEx;

float Shape::SilhouetteArea(Vector3) const {
    return 0;
}

float Shape::MomentOfInertiaWithoutMass() const {
    return 0;
}

float Shape::GetDistanceToSurface(Vector3) const {
    return 0;
}

AABBBounds Shape::GetBounds(const PhysicsBody::Transform&, const PhysicsBody::Transform&) const {
    return {};
}

float SphereShape::SilhouetteArea(Vector3) const {
    return std::numbers::pi_v<float> * radius * radius;
}

AABBBounds SphereShape::GetBounds(const PhysicsBody::Transform& currentTransform,
                                  const PhysicsBody::Transform& nextTransform) const {
    return AABBBounds(currentTransform.position, nextTransform.position, radius);
}

AABBBounds LineShape::GetBounds(const PhysicsBody::Transform& currentTransform,
                                const PhysicsBody::Transform&) const {
    // The endpoints are in the body's frame, so both go through the current pose before they are
    // boxed.
    return AABBBounds(currentTransform.TransformLocalToWorld(point1),
                      currentTransform.TransformLocalToWorld(point2));
}

AABBBounds CompositeLineShape::GetBounds(const PhysicsBody::Transform& currentTransform,
                                         const PhysicsBody::Transform& nextTransform) const {
    AABBBounds box;
    for (int i = 0; i < lines.Count(); ++i) {
        AABBBounds line = lines[i].GetBounds(currentTransform, nextTransform);
        // The first segment replaces the default box, whose zeros would otherwise pull the origin
        // in: segments spanning x 2 to 3 and 4 to 6 must give 2 to 6, not 0 to 6. An empty chain
        // keeps the zero box.
        if (i == 0) {
            box = line;
            continue;
        }
        box.bottomLeftBound = {MathEx::Min(box.bottomLeftBound.x, line.bottomLeftBound.x),
                               MathEx::Min(box.bottomLeftBound.y, line.bottomLeftBound.y)};
        box.topRightBound = {MathEx::Max(box.topRightBound.x, line.topRightBound.x),
                             MathEx::Max(box.topRightBound.y, line.topRightBound.y)};
    }
    return box;
}

}  // namespace QZPhysics
