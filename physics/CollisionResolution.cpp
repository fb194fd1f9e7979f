#include "physics/CollisionResolution.h"

#include <cmath>
#include <utility>

#include "physics/MathEx.h"
#include "physics/Shape.h"

namespace QZPhysics {

using Internal::MathEx;
using Internal::RadiusDown;

namespace {

// a / b where b is a positive mass or inertia; a body without one takes no share.
float Per(float a, float b) {
    return b > 0 ? a / b : 0;
}

void Resolve(Collision& col) {
    PhysicsBody& b1 = *col.body1.body;
    PhysicsBody& b2 = *col.body2.body;
    bool dyn1 = b1.isDynamic();
    bool dyn2 = b2.isDynamic();

    Vector3 n = (col.collisionPoint - col.body1.transformAtCollision.position).normalized();
    Vector3 t = Cross(n, Vector3::up());

    // Every input is read before any output is written.
    PhysicsBody::MotionParams motion1 = b1.myMotion;
    PhysicsBody::MotionParams motion2 = b2.myMotion;
    Vector3 w1 = motion1.angularVelocity;
    Vector3 w2 = motion2.angularVelocity;
    float m1 = col.body1.mass();
    float m2 = col.body2.mass();
    float un1 = Dot(n, motion1.velocity);
    float ut1 = Dot(t, motion1.velocity);
    float un2 = Dot(n, motion2.velocity);
    float ut2 = Dot(t, motion2.velocity);

    col.body1.transformResolution = b1.currentTransform;
    col.body2.transformResolution = b2.currentTransform;
    if (dyn1) {
        auto impulse = CollisionResolution::ResolveLinearImpulse(col.body1, col.body2, un1, un2);
        col.body1.motionResolution.velocity = t * ut1 + n * impulse.vn1;
        col.body1.motionResolution.angularVelocity = w1 + impulse.GetAngularVelocityChange(n);
        col.body1.transformResolution = col.body1.transformAtCollision;
    }
    if (dyn2) {
        auto impulse = CollisionResolution::ResolveLinearImpulse(col.body2, col.body1, un2, un1);
        col.body2.motionResolution.velocity = t * ut2 + n * impulse.vn1;
        col.body2.motionResolution.angularVelocity = w2 + impulse.GetAngularVelocityChange(n);
        col.body2.transformResolution = col.body2.transformAtCollision;
    }

    // Throw: the tangential friction impulse, with body 1's radius as both lever arms.
    float r = b1.shape->GetDistanceToSurface(n);
    float i1 = b1.shape->MomentOfInertia();
    float i2 = b2.shape->MomentOfInertia();
    float e = PhysicsBody::Restitution(b1, b2);
    float j = dyn2 ? std::fabs(un2 * m2 - m1 * un1) : std::fabs(m1 * un1 * (e + 1));
    float mu = PhysicsBody::DynamicFriction(b1, b2, un2 - un1);
    float sliding = (ut2 - r * w2.y) - (ut1 - r * w1.y);
    float k = (dyn1 ? Per(1, m1) + Per(r * r, i1) : 0) + (dyn2 ? Per(1, m2) + Per(r * r, i2) : 0);
    float f = (sliding >= 0 ? 1.0f : -1.0f) * MathEx::Min(j * mu, Per(std::fabs(sliding), k));
    if (dyn1 && b1.physicsDefinitions->applyThrow) {
        col.body1.motionResolution.velocity += t * Per(f, m1);
        col.body1.motionResolution.angularVelocity += Vector3{0, -Per(r * f, i1), 0};
    }
    if (dyn2 && b2.physicsDefinitions->applyThrow) {
        col.body2.motionResolution.velocity += t * Per(f, m2);
        col.body2.motionResolution.angularVelocity += Vector3{0, -Per(r * f, i2), 0};
    }
    if (!dyn1 && !dyn2) return;

    // The rolling spins meet through the two floor contact points.
    Vector3 w1h{w1.x, 0, w1.z};
    Vector3 w2h{w2.x, 0, w2.z};
    float d1 = RadiusDown(b1);
    float d2 = RadiusDown(b2);
    float w = Dot(n, Cross(w1h, Vector3{0, -d1, 0})) - Dot(n, Cross(w2h, Vector3{0, -d2, 0}));
    float k2 = (dyn1 ? Per(r * r, i1) : 0) + (dyn2 ? Per(r * r, i2) : 0);
    float g = MathEx::Min(std::fabs(j) * mu, Per(std::fabs(w), k2));
    float s2 = w >= 0 ? -1.0f : 1.0f;
    if (dyn1) col.body1.motionResolution.angularVelocity += t * Per(r * s2 * g, i1);
    if (dyn2) col.body2.motionResolution.angularVelocity += t * Per(r * s2 * g, i2);
}

}  // namespace

CollisionResolution::LinearImpulseResult CollisionResolution::ResolveLinearImpulse(const CollidingBody& cb1,
                                                                                   const CollidingBody& cb2,
                                                                                   float un1, float un2) {
    float e = PhysicsBody::Restitution(*cb1.body, *cb2.body);
    float m1 = cb1.mass();
    float m2 = cb2.mass();
    LinearImpulseResult result;
    if (!cb1.body->isDynamic()) return result;
    if (cb2.body->isDynamic()) {
        float total = m1 + m2;
        result.vn1 = total > 0 ? (m1 * un1 + m2 * un2 + e * m2 * (un2 - un1)) / total : un1;
        return result;
    }
    result.vn1 = -e * un1;
    const PhysicsBodyDefinition& wall = *cb2.body->physicsDefinitions;
    if (wall.useHeightOffsetInCollision) {
        // The wall meets the ball above its centre, which turns the ball as it bounces.
        float h = RadiusDown(*cb1.body) * wall.heightOffsetRadiusFactor;
        result.angularSpeedChange =
            Per((result.vn1 - un1) * h, cb1.body->shape->MomentOfInertiaWithoutMass());
    }
    return result;
}

void CollisionResolution::ResolveCollision3(Collision& collision) {
    // A static ball met by a dynamic one, listed first by the broad phase, is an immovable obstacle: resolve
    // with the dynamic ball first (the other order gives it no motion at all, and a throw of 0 / 0), then
    // put the sides back.
    bool swap = !collision.body1.body->isDynamic() && collision.body2.body->isDynamic();
    if (swap) std::swap(collision.body1, collision.body2);
    Resolve(collision);
    if (swap) std::swap(collision.body1, collision.body2);
}

void Collision::ResolveCollision() {
    CollisionResolution::ResolveCollision3(*this);
}

void Collision::ResolveCollisionAndApply() {
    CollisionResolution::ResolveCollision3(*this);
    body1.ApplyResolution();
    body2.ApplyResolution();
}

}  // namespace QZPhysics
