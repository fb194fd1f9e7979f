#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // from the other body towards the receiver
};

// What a component hears in OnCollisionEnter/OnCollisionExit: the other side of the contact. The pointers
// are valid during the callback.
struct Collision {
    SceneObject* gameObject = nullptr;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // null for a static collider
    Vector3 relativeVelocity;        // the receiver's velocity minus the other's
    std::vector<ContactPoint> contacts;
};

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    SceneObject* gameObject() const;
};

enum class QueryTriggerInteraction { Ignore, Collide };

// The rigid-body world: one Bullet step per engine fixed step (Engine::PhysicsStep), with the fixed step
// length. Bodies do not sleep, and no damping or rolling friction is added beyond what bodies ask for.
// The world joins Engine::PhysicsStep when the first body or collider appears, so handlers added before
// that run before the world step; per-step work that must come first belongs in FixedUpdate.
// Colliders take part with the Rigidbody on their own object (not on a parent).
class Physics {
public:
    static Vector3 Gravity();
    // A non-finite gravity is refused.
    static void SetGravity(Vector3 gravity);

    // The nearest collider along the ray within maxDistance (triggers only when asked).
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // The first collider that a sphere of `radius` swept along the ray touches within maxDistance.
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

    // Bodies and colliders currently in the world (tests, diagnostics).
    static int BodyCount();
};

}  // namespace engine
