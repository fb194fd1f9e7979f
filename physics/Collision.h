#pragma once
#include <optional>
#include <string>

#include "physics/AABBBounds.h"
#include "physics/PhysicsBody.h"

namespace QZPhysics {

// A body with its predicted pose at the end of the step.
struct ColliderBody {
    PhysicsBody* body = nullptr;
    PhysicsBody::Transform nextTransform;

    ColliderBody() = default;
    ColliderBody(PhysicsBody* body_, const PhysicsBody::Transform& nextTransform_)
        : body(body_), nextTransform(nextTransform_) {}

    // The box the body's shape sweeps from its current pose to nextTransform.
    AABBBounds bounds() const;

    bool operator==(const ColliderBody&) const = default;
};

// One side of a collision: the detection fills the pose at impact and the motion before it, the
// resolution the motion and pose after it.
struct CollidingBody {
    PhysicsBody* body = nullptr;
    PhysicsBody::Transform transformAtCollision;
    PhysicsBody::MotionParams motionBeforeCollision;
    PhysicsBody::MotionParams motionResolution;
    PhysicsBody::Transform transformResolution;
    bool useMassMult = false;
    float massMult = 0;

    float mass() const;
    void ApplyResolution();
    void SetMotionBeforCollision() {
        if (body) motionBeforeCollision = body->myMotion;
    }
    static CollidingBody identity() { return {}; }

    bool operator==(const CollidingBody&) const = default;
};

// One detected collision, copied by value into the world's lists. body1 is a ball in every collision the
// tests produce.
struct Collision {
    CollidingBody body1;
    CollidingBody body2;
    bool isColliding = false;
    // The point of contact, on the table (y = 0).
    Vector3 collisionPoint;
    // The moment of impact as a fraction of the step, from 0 (bodies that already touch meet where they
    // are) to 1.
    float timeOfImpact = 0;
    // Set by a handler of the world's before-collision event to skip the resolution.
    bool isCanceled = false;

    static Collision indentity() {
        Collision c;
        c.isColliding = true;
        return c;
    }

    PhysicsBody*& collidingBody1() { return body1.body; }
    PhysicsBody*& collidingBody2() { return body2.body; }
    PhysicsBody* collidingBody1() const { return body1.body; }
    PhysicsBody* collidingBody2() const { return body2.body; }
    Vector3& collidingBody1PositionAtCollision() { return body1.transformAtCollision.position; }
    Vector3& collidingBody2PositionAtCollision() { return body2.transformAtCollision.position; }

    void SetMotionsBeforeCollisions() {
        body1.SetMotionBeforCollision();
        body2.SetMotionBeforCollision();
    }
    CollidingBody& CollidingBodyForTag(const std::optional<std::string>& tag);
    bool ContainsTag(const std::optional<std::string>& tag) const;
    CollidingBody& CollidingBodyForBody(const PhysicsBody* body) {
        return body == body1.body ? body1 : body2;
    }
    CollidingBody& OtherCollidingBody(const PhysicsBody* body) { return body == body1.body ? body2 : body1; }
    bool ContainsBody(const PhysicsBody* body) const { return body == body1.body || body == body2.body; }
    PhysicsBody* OtherBody(const PhysicsBody* body) const {
        return body == body1.body ? body2.body : body1.body;
    }

    // The impulse resolution into both sides' resolution fields; the second form applies it to the bodies.
    void ResolveCollision();
    void ResolveCollisionAndApply();

    bool operator==(const Collision&) const = default;
};

struct ContactBody {
    PhysicsBody* body = nullptr;
    bool operator==(const ContactBody&) const = default;
};

// Two dynamic balls that touch.
struct Contact {
    ContactBody body1;
    ContactBody body2;
    bool operator==(const Contact&) const = default;
};

}  // namespace QZPhysics
