/*
 * Moves a body across the floor and turns shots into motion. Prediction and advance share one
 * path: TransformAndMotionAfterDelta alternates a straight pose step with the const AdvanceMotion
 * on local copies, and AdvanceTransformAndMotion stores that result in the body. Inside each
 * sub-step the pose moves first, with the motion from before friction. ApplyForce changes only
 * myMotion; the pose follows on the next advance.
 */
#include "physics/PhysicsBody.h"

#include <cmath>

#include "physics/MathEx.h"
#include "physics/Shape.h"

namespace QZPhysics {

using Internal::MathEx;
using Internal::RadiusDown;

namespace {

constexpr Vector3 kUp = Vector3::up();
constexpr Vector3 kDown = Vector3::down();

// Below this speed of the floor contact point a ball rolls instead of sliding.
constexpr float kSlidingSpeed = 0.001f;

}  // namespace

PhysicsBody::Transform PhysicsBody::Transform::Lerp(const Transform& a, const Transform& b, float t) {
    float clamped = t < 0 ? 0.0f : (t > 1 ? 1.0f : t);
    // Nlerp clamps t itself, so both parts stop at the ends: t = 1.5 gives b's position and b's
    // rotation.
    return {a.position + (b.position - a.position) * clamped, Nlerp(a.rotation, b.rotation, t)};
}

// Either part is enough: a ball spinning on the spot still counts as moving, so AdvanceMotion goes
// on slowing its spin.
bool PhysicsBody::MotionParams::isMoving() const {
    return velocity.sqrMagnitude() >= kSquaredThreshold ||
           angularVelocity.sqrMagnitude() >= kSquaredThreshold;
}

// The shape and material pointers are copied, not their objects, so changing the mass through one
// body shows in the other. isActive is not carried over; the new body starts with true.
std::unique_ptr<PhysicsBody> PhysicsBody::Clone() const {
    auto body = std::make_unique<PhysicsBody>();
    body->currentTransform = currentTransform;
    body->type = type;
    body->myMotion = myMotion;
    body->physicsDefinitions = physicsDefinitions;
    body->shape = shape;
    body->tag = tag;
    body->userData = userData;
    return body;
}

PhysicsBody::Transform PhysicsBody::TransformAfterDelta(float deltaTime, float integrationTime,
                                                        const PhysicsConstants& worldConstants) const {
    // A zero integration time selects the straight step without friction.
    if (integrationTime != 0)
        return TransformAndMotionAfterDelta(deltaTime, integrationTime, worldConstants).transform;
    return TransformAfterDelta(deltaTime);
}

PhysicsBody::Transform PhysicsBody::TransformAfterDelta(float deltaTime) const {
    return TransformAfterDelta(deltaTime, currentTransform, myMotion);
}

PhysicsBody::Transform PhysicsBody::TransformAfterDelta(float deltaTime, const Transform& fromTransform,
                                                        const MotionParams& withMotion) const {
    if (deltaTime == 0 || !withMotion.isMoving()) return fromTransform;
    Transform next;
    next.position = fromTransform.position + withMotion.velocity * deltaTime;
    // The spin is about world axes, so its small rotation multiplies from the left.
    Vector3 turn = withMotion.angularVelocity * deltaTime;
    float angle = turn.magnitude();
    // The guard avoids dividing by a zero angle; dq is then practically the identity. A spin of 10
    // about y for 0.1 s gives angle 1 and dq = (0, sin 0.5, 0, cos 0.5).
    Vector3 axis = angle > kUnitThreshold ? turn / angle : Vector3::zero();
    float s = std::sin(angle / 2);
    Quaternion dq{axis.x * s, axis.y * s, axis.z * s, std::cos(angle / 2)};
    next.rotation = dq * fromTransform.rotation;
    return next;
}

// Works in the ground plane: the vertical velocity is dropped. The ball either slides, with
// friction acting against the contact point's velocity, or rolls, with its spin tied to its speed.
// Both the floor's and the body's definitions must be set.
void PhysicsBody::AdvanceMotion(float deltaTime, const PhysicsConstants& worldConstants,
                                MotionParams& motion) const {
    if (deltaTime == 0 || !motion.isMoving()) return;
    float dt = deltaTime;
    float g = std::fabs(worldConstants.gravity.y);
    const PhysicsBodyDefinition& floor = *worldConstants.floorPhysicsDefinitions;
    float rd = shape ? RadiusDown(*shape) : 0;
    float i0 = shape ? shape->MomentOfInertiaWithoutMass() : 0;
    Vector3 toContact{0, -rd, 0};

    Vector3 v{motion.velocity.x, 0, motion.velocity.z};
    float speed = v.magnitude();
    Vector3 vUnit = v.normalized();
    Vector3 w0 = motion.angularVelocity;
    Vector3 wh{w0.x, 0, w0.z};

    // Velocity of the contact point: travel plus spin. With v = (1, 0, 0), rd = 0.5 and a z spin
    // of -2 the two cancel, which is pure rolling.
    Vector3 u = v + Cross(wh, toContact);
    float c = u.magnitude();
    Vector3 uUnit = u.normalized();

    bool rolls = true;
    if (c > kSlidingSpeed) {
        // The friction cannot do more in one step than stop the sliding.
        float mu = MathEx::Min(c / (g * dt), floor.dynamicFrictionCoefficient);
        Vector3 v1 = v - uUnit * (g * mu * dt);
        // A body without size cannot be spun by the floor.
        float k = i0 > 0 ? g * mu * dt * rd / i0 : 0;
        Vector3 w1 = wh - Cross(uUnit, kUp) * k;
        // The sliding result is kept only while the contact point still moves in its old
        // direction. Otherwise the step counts as rolling, computed from the speed at its start
        // and not from v1.
        if (Dot(uUnit, v1 + Cross(w1, toContact)) > 0) {
            motion.velocity = v1;
            motion.angularVelocity = w1;
            rolls = false;
        }
    }
    if (rolls) {
        // Clamped at zero so that friction stops the ball but never reverses it.
        float s = MathEx::Max(0.0f, speed - g * floor.rollingFrictionCoefficient * dt);
        motion.velocity = vUnit * s;
        // Pure rolling: the contact point rests. A body without a radius cannot roll.
        motion.angularVelocity = s > 0 && rd > 0 ? Cross(motion.velocity, kDown) * (1 / rd) : Vector3::zero();
    }

    // Both branches above overwrite the y spin, so it is rebuilt last from w0. With drag 10, a
    // spin of -3 becomes -2 after 0.1 s and stops within 0.5 s.
    float drag = physicsDefinitions->rotationAroundYAxisDragDeceleration;
    float sign = w0.y >= 0 ? 1.0f : -1.0f;
    motion.angularVelocity.y = sign * MathEx::Max(0.0f, std::fabs(w0.y) - drag * dt);
}

void PhysicsBody::AdvanceMotion(float deltaTime, const PhysicsConstants& worldConstants) {
    AdvanceMotion(deltaTime, worldConstants, myMotion);
}

void PhysicsBody::AdvanceTransformAndMotion(float deltaTime, float integrationDelta,
                                            const PhysicsConstants& worldConstants) {
    TransformAndMotion next = TransformAndMotionAfterDelta(deltaTime, integrationDelta, worldConstants);
    currentTransform = next.transform;
    myMotion = next.motion;
}

PhysicsBody::TransformAndMotion PhysicsBody::TransformAndMotionAfterDelta(
    float deltaTime, float integrationDelta, const PhysicsConstants& worldConstants) const {
    TransformAndMotion result{myMotion, currentTransform};
    if (deltaTime == 0 || !myMotion.isMoving()) return result;
    // Without a positive sub-step the span is one step: the remaining time would never shrink.
    float step = integrationDelta > 0 ? integrationDelta : deltaTime;
    // A span of 0.25 with step 0.1 runs sub-steps of 0.1, 0.1 and 0.05. A negative span runs none.
    for (float t = deltaTime; t > 0;) {
        float h = MathEx::Min(t, step);
        result.transform = TransformAfterDelta(h, result.transform, result.motion);
        AdvanceMotion(h, worldConstants, result.motion);
        float rest = t - step;
        // A sub-step too small to change the remaining time ends the prediction.
        t = rest < t ? rest : 0;
    }
    return result;
}

void PhysicsBody::AdvanceTransform(float deltaTime) {
    currentTransform = TransformAfterDelta(deltaTime);
}

bool PhysicsBody::isRolling() const {
    float rd = shape ? RadiusDown(*shape) : 0;
    Vector3 v = myMotion.velocity;
    float speed = v.magnitude();
    Vector3 w = Cross(myMotion.angularVelocity, Vector3{0, -rd, 0});
    // The spin's contact velocity along the travel; about -speed when rolling. A resting ball or a
    // body without a shape gives 0, hence false.
    float p = Dot(v.normalized(), w);
    return p < 0 && std::fabs(speed + p) < 0.01f;
}

// Settles the spin first, because the topspin push is measured against the spin the ball has after
// the shot.
void PhysicsBody::ApplyForce(Vector3 force, Vector3 radiusVectGlobal, float time, float torqueMultiplierXZ,
                             float torqueMultiplierY, float topspinForceMultiplier,
                             float backspinForceMultiplier, float topspinLinearAccelerationMultiplier,
                             float backspinLinearAccelerationMultiplier, float) {
    if (!isDynamic() || !shape) return;
    float t = time;
    float m = shape->mass;
    // A push over no time, or on a body without mass, has no defined effect.
    if (!(t > 0) || !(m > 0)) return;
    float inertia = shape->MomentOfInertia();
    float rd = RadiusDown(*shape);
    Vector3 toContact{0, -rd, 0};

    // The input gives the direction and the shape the distance. A zero direction leaves r zero: no
    // spin is added and the force acts unscaled.
    Vector3 r = radiusVectGlobal.normalized() * shape->GetDistanceToSurface(radiusVectGlobal);
    Vector3 torque = Cross(r, force);
    Vector3 forceUnit = force.normalized();
    Vector3 contactUnit;
    if (r.sqrMagnitude() >= kSquaredThreshold && inertia > 0) {
        float kxz = torqueMultiplierXZ;
        Vector3 dw{torque.x * kxz * t / inertia, torque.y * torqueMultiplierY * t / inertia,
                   torque.z * kxz * t / inertia};
        contactUnit = Cross(dw, toContact).normalized();
        // The contact point pushed against the shot is topspin.
        float k = Dot(contactUnit, forceUnit) < 0 ? topspinForceMultiplier : backspinForceMultiplier;
        myMotion.angularVelocity.x += torque.x * kxz * k * t / inertia;
        myMotion.angularVelocity.z += torque.z * kxz * k * t / inertia;
        myMotion.angularVelocity.y += dw.y;
    }

    // Negative for topspin, positive for backspin. A force along +x above the centre has a torque
    // about -z, which drives the contact point towards -x, so d is negative.
    float d = Dot(contactUnit, forceUnit);
    Vector3 push = force;
    if (d < 0) {
        // At least the force that gives the ball the linear speed of its new spin.
        Vector3 p = Cross(myMotion.angularVelocity, toContact) * (m / t);
        Vector3 torqueH{torque.x, 0, torque.z};
        float fm = force.magnitude();
        // The second term shrinks as the hit moves off centre: a horizontal torque of 0.4 from
        // force 1 at distance 0.5 leaves 0.2 of the force. Neither divisor is zero, since d < 0
        // needs both a force and a lever arm.
        float size = MathEx::Max(p.magnitude(), fm * (1 - torqueH.magnitude() / (fm * r.magnitude())));
        push = forceUnit * (size * topspinLinearAccelerationMultiplier);
    } else if (d > 0) {
        push = force * backspinLinearAccelerationMultiplier;
    }
    // The vertical part of the push is ignored, so a shot never lifts the ball.
    myMotion.velocity.x += push.x * t / m;
    myMotion.velocity.z += push.z * t / m;
}

}  // namespace QZPhysics
