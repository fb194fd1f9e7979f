/*
 * Connects collision records to their bodies: bounds and mass are read from the shape, results are
 * written back, and sides are found by tag.
 */
#include "physics/Collision.h"

#include "physics/Shape.h"

namespace QZPhysics {

AABBBounds ColliderBody::bounds() const {
    return body->shape->GetBounds(body->currentTransform, nextTransform);
}

float CollidingBody::mass() const {
    float m = body->shape->mass;
    return useMassMult ? m * massMult : m;
}

void CollidingBody::ApplyResolution() {
    body->currentTransform = transformResolution;
    body->myMotion = motionResolution;
}

// Falls back to body2 even when neither side matches, so check ContainsTag first.
CollidingBody& Collision::CollidingBodyForTag(const std::optional<std::string>& tag) {
    return body1.body && body1.body->tag == tag ? body1 : body2;
}

bool Collision::ContainsTag(const std::optional<std::string>& tag) const {
    return (body1.body && body1.body->tag == tag) || (body2.body && body2.body->tag == tag);
}

}  // namespace QZPhysics
