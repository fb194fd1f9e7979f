#pragma once
// Internal to the engine: the Bullet world behind Rigidbody, Collider and Physics.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class Collider;
class Component;
class Rigidbody;
class SceneObject;

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

// What a world object stands for; Bullet objects point at it through their user pointer.
struct PhysicsOwner {
    int id = 0;
    SceneObject* object = nullptr;
    Rigidbody* body = nullptr;     // a rigid body, made of `parts`
    Collider* collider = nullptr;  // a collider in the world on its own (static or trigger)
    std::vector<Collider*> parts;  // compound child index -> collider
    bool trigger = false;
    bool dynamic = false;
    bool hasBody = false;      // moved by a Rigidbody
    bool meetsItself = false;  // could meet another part of its object (as it was put in the world)

    Collider* PartAt(int index) const;
    Rigidbody* AttachedBody() const;
};

int NextPhysicsOwnerId();
// The size of an object's shapes: its scale in the world, without the sign of a mirroring.
Vector3 AbsoluteScale(const Transform& t);
bool IsFinite(Quaternion q);
// A component that is going away at the end of this frame, or already is.
bool IsLeaving(const Component& component);

class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    // False once the process-wide world is gone (static destruction at exit).
    static bool Alive();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    btDiscreteDynamicsWorld& World() { return *world_; }
    Vector3 Gravity() const { return gravity_; }
    void SetGravity(Vector3 gravity);

    // Bullet objects in and out of the world; Track/Forget say what takes part in events. What the owner of
    // an object says of it must not change while the object is in the world (take it out and back in).
    void AddObject(btRigidBody& object);
    void RemoveObject(btRigidBody& object);
    void Track(Rigidbody* body, PhysicsOwner* owner);
    void Track(Collider* collider, PhysicsOwner* owner);
    // Drops the owner's contacts without exit events.
    void Forget(Rigidbody* body, int ownerId);
    void Forget(Collider* collider, int ownerId);

    void Step(float dt);
    // Moves bodies and static colliders to their transforms, for queries between steps.
    void SyncTransforms();
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, bool triggers);
    bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, bool triggers);
    int ObjectCount() const { return static_cast<int>(live_.size()); }
    void Reset();

private:
    struct Touch {
        int idA = 0, idB = 0;  // idA < idB
        int partA = -1, partB = -1;
        bool trigger = false;
        // Its contacts in the contact list beside it, normals towards A (none kept for a trigger).
        uint32_t first = 0, count = 0;
    };
    // One step's touches in the order of their ids, one per pair.
    struct TouchList {
        std::vector<Touch> touches;
        std::vector<ContactPoint> contacts;
    };
    enum class EventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
    struct Event {
        EventKind kind;
        Touch touch;  // its contacts copied into the events' own list
    };
    // A manifold in which two objects touch, by the ids of the pair, and its touch as first gathered.
    struct ManifoldKey {
        int idA, idB;
        int manifold;
        int staged;
    };

    // A new dispatcher, broadphase, solver and world with the engine's settings.
    void Build();
    void PreStep(Rigidbody& body, float dt);
    void PostStep(Rigidbody& body);
    void SyncCollider(Collider& collider);
    // Fills now_ with this step's touches.
    void CollectTouches();
    // The events of the step from the touches before it (touching_) and after it (now_).
    void FindEvents();
    void AddEvent(EventKind kind, const Touch& touch, const TouchList& from);
    void Dispatch(const Event& event, const std::vector<ContactPoint>& contacts);
    // The engine's own physics components (final types) hear none of the callbacks: they are not called.
    template <class T>
    static constexpr bool OverridesNoCallback();
    static bool HearsNothing(const Component& c);
    void Deliver(EventKind kind, int receiverId, int otherId, int otherPart, const ContactPoint* contacts,
                 uint32_t count, bool flip);
    PhysicsOwner* Live(int id) const;
    void ForgetId(int id);
    void FillHit(const btCollisionObject* object, int part, RaycastHit& hit) const;

    // Declared so that the world goes first.
    std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox_, boxSphere_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    int selfMeeting_ = 0;  // objects in the world whose owners meet themselves: the pair filter is on
    Vector3 gravity_;

    std::vector<Rigidbody*> bodies_;    // in the world, in the order they entered
    std::vector<Collider*> colliders_;  // in the world on their own
    std::unordered_map<int, PhysicsOwner*> live_;
    TouchList touching_;             // after the last step
    TouchList now_;                  // this step's, kept between steps for its storage
    TouchList staged_;               // this step's in manifold order, likewise
    std::vector<ManifoldKey> keys_;  // likewise
    std::vector<Event> events_;      // likewise
    std::vector<ContactPoint> eventContacts_;
    std::vector<Rigidbody*> bodiesCopy_;  // what a step walks over while the lists may change
    std::vector<Collider*> collidersCopy_;
};

// What a step reads and writes of every body comes first, on as few cache lines as it takes.
struct alignas(64) Rigidbody::Impl {
    Impl();
    ~Impl();  // the body goes before the shapes it points at
    std::unique_ptr<btRigidBody> body;
    uint64_t syncedStamp = 0;  // the transform's change stamp when it last matched the synced pose
    Vector3 syncedPosition;
    Quaternion syncedRotation;
    // Applied at the next step.
    Vector3 force, torque, velocityChange, angularVelocityChange;
    Vector3 syncedScale;
    bool inWorld = false;
    btEmptyShape empty;
    std::unique_ptr<btCollisionShape> shape;  // one collider's shape or a compound of them
    std::vector<std::unique_ptr<btCollisionShape>> children;
    PhysicsOwner owner;
};

struct Collider::Impl {
    Impl();
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> object;
    PhysicsOwner owner;
    bool inWorld = false;
    Vector3 syncedPosition;
    Quaternion syncedRotation;
    Vector3 syncedScale;
    uint64_t syncedStamp = 0;  // the transform's change stamp when the pose above was last found in sync
};

}  // namespace engine
