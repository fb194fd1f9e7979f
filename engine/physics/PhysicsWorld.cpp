#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EngineWorld.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

constexpr float kDefaultGravityY = -9.81f;
// Solid bodies closer than this count as touching (Bullet keeps contacts a little apart).
constexpr float kTouchDistance = 0.01f;
constexpr float kMaxQueryDistance = 1e6f;

bool gWorldAlive = false;
int gLastOwnerId = 0;

const PhysicsOwner* OwnerOf(const btCollisionObject* object) {
    return object ? static_cast<const PhysicsOwner*>(object->getUserPointer()) : nullptr;
}

// Which pairs Bullet looks at: a trigger with anything moved by a body, and solid pairs with at least one
// dynamic body. Parts of the same object never meet.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        auto* a = OwnerOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
        auto* b = OwnerOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
        if (!a || !b || a->object == b->object) return false;
        if (a->trigger && b->trigger) return false;
        if (a->trigger || b->trigger) return a->hasBody || b->hasBody;
        return a->dynamic || b->dynamic;
    }
};

btScalar MaxRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

template <class Base>
struct QueryCallback : Base {
    using Base::Base;
    bool triggers = false;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!Base::needsCollision(proxy)) return false;
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return OwnerOf(object) && (triggers || object->hasContactResponse());
    }
};

struct RayCallback : QueryCallback<btCollisionWorld::ClosestRayResultCallback> {
    using QueryCallback::QueryCallback;
    int part = -1;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        btScalar before = m_closestHitFraction;
        btScalar r = ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
        if (m_closestHitFraction < before)
            part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return r;
    }
};

struct SweepCallback : QueryCallback<btCollisionWorld::ClosestConvexResultCallback> {
    using QueryCallback::QueryCallback;
    int part = -1;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        btScalar before = m_closestHitFraction;
        btScalar r = ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
        if (m_closestHitFraction < before)
            part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return r;
    }
};

}  // namespace

int NextPhysicsOwnerId() {
    return ++gLastOwnerId;
}

Vector3 AbsoluteScale(const Transform& t) {
    Vector3 s = t.lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

bool IsFinite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

bool IsLeaving(const Component& component) {
    SceneObject* object = component.gameObject();
    return !component.IsAlive() || component.IsDestroyQueued() || !object || object->IsDestroyQueued();
}

Collider* PhysicsOwner::PartAt(int index) const {
    if (collider) return collider;
    if (parts.empty()) return nullptr;
    return index >= 0 && index < static_cast<int>(parts.size()) ? parts[index] : parts[0];
}

Rigidbody* PhysicsOwner::AttachedBody() const {
    if (body) return body;
    return collider ? collider->attachedRigidbody() : nullptr;
}

// ---- world --------------------------------------------------------------------------------------------

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

bool PhysicsWorld::Alive() {
    return gWorldAlive;
}

PhysicsWorld::PhysicsWorld()
    : sphereBox_(std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>()),
      boxSphere_(std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>()),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())),
      gravity_(0, kDefaultGravityY, 0) {
    // A sphere against a box in closed form: the same rounded box (the inner box grown by its margin) that
    // the general convex test finds by iterating, at a tenth of the cost. Balls rest on boxes every step.
    boxSphere_->m_swapped = true;
    dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox_.get());
    dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere_.get());
    gCalculateCombinedRestitutionCallback = &MaxRestitution;
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(ToBullet(gravity_));
    gWorldAlive = true;
    Engine::PhysicsStep().Add([](float dt) {
        if (gWorldAlive) Get().Step(dt);
    });
    // The engine's reset knows nothing of physics; the world puts its own settings back.
    Engine::AfterReset().Add([] {
        if (gWorldAlive) Get().Reset();
    });
}

PhysicsWorld::~PhysicsWorld() {
    gWorldAlive = false;
    // Objects still in the world belong to components; only let go of them.
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i)
        world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    gravity_ = gravity;
    world_->setGravity(ToBullet(gravity));
}

void PhysicsWorld::AddObject(btRigidBody& object) {
    if (!object.isInWorld())
        world_->addRigidBody(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::RemoveObject(btRigidBody& object) {
    if (object.isInWorld()) world_->removeRigidBody(&object);
}

void PhysicsWorld::Track(Rigidbody* body, PhysicsOwner* owner) {
    if (std::find(bodies_.begin(), bodies_.end(), body) == bodies_.end()) bodies_.push_back(body);
    live_[owner->id] = owner;
}

void PhysicsWorld::Track(Collider* collider, PhysicsOwner* owner) {
    if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end())
        colliders_.push_back(collider);
    live_[owner->id] = owner;
}

void PhysicsWorld::Forget(Rigidbody* body, int ownerId) {
    std::erase(bodies_, body);
    ForgetId(ownerId);
}

void PhysicsWorld::Forget(Collider* collider, int ownerId) {
    std::erase(colliders_, collider);
    ForgetId(ownerId);
}

void PhysicsWorld::ForgetId(int id) {
    live_.erase(id);
    std::erase_if(touching_, [id](const Touch& touch) { return touch.idA == id || touch.idB == id; });
}

PhysicsOwner* PhysicsWorld::Live(int id) const {
    auto it = live_.find(id);
    return it == live_.end() ? nullptr : it->second;
}

void PhysicsWorld::Reset() {
    SetGravity({0, kDefaultGravityY, 0});
    touching_.clear();
}

// ---- stepping -----------------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    // What was destroyed or deactivated since the last step leaves before this one.
    // Over copies of the lists, which these calls may change; the copies keep their storage between steps.
    bodiesCopy_.assign(bodies_.begin(), bodies_.end());
    for (auto* body : bodiesCopy_)
        if (IsLeaving(*body)) body->LeaveWorld();
    collidersCopy_.assign(colliders_.begin(), colliders_.end());
    for (auto* collider : collidersCopy_)
        if (IsLeaving(*collider)) collider->LeaveWorld();

    bodiesCopy_.assign(bodies_.begin(), bodies_.end());
    for (auto* body : bodiesCopy_) PreStep(*body, dt);
    collidersCopy_.assign(colliders_.begin(), colliders_.end());
    for (auto* collider : collidersCopy_) SyncCollider(*collider);
    // One step of exactly dt (no sub-stepping, no interpolation).
    world_->stepSimulation(dt, 0);
    for (auto* body : bodies_) PostStep(*body);

    CollectTouches();
    std::vector<Event> events;
    for (const Touch& touch : now_) {
        bool was = Touches(touching_, touch);
        if (touch.trigger)
            events.push_back({was ? EventKind::TriggerStay : EventKind::TriggerEnter, touch});
        else if (!was)
            events.push_back({EventKind::CollisionEnter, touch});
    }
    for (const Touch& touch : touching_)
        if (!Touches(now_, touch))
            events.push_back({touch.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, touch});
    std::swap(touching_, now_);
    for (const auto& event : events) Dispatch(event);
}

void PhysicsWorld::PreStep(Rigidbody& rb, float dt) {
    auto& impl = *rb.impl_;
    Transform& t = rb.transform();
    btRigidBody& body = *impl.body;
    if (t.ChangeStamp() != impl.syncedStamp) {
        Vector3 position = t.position();
        Quaternion rotation = t.rotation();
        if (!position.IsFinite() || !IsFinite(rotation)) {
            Log::Error("Transform of " + rb.name() + " is not finite; the body stays where it was");
            t.SetPosition(impl.syncedPosition);
            t.SetRotation(impl.syncedRotation);
            position = t.position();
            rotation = t.rotation();
        }
        if (!(AbsoluteScale(t) == impl.syncedScale)) rb.RebuildShape();
        if (rb.isKinematic_ || !(position == impl.syncedPosition) || !(rotation == impl.syncedRotation)) {
            btTransform pose(ToBullet(rotation), ToBullet(position));
            body.setWorldTransform(pose);
            body.setInterpolationWorldTransform(pose);
            impl.syncedPosition = position;
            impl.syncedRotation = rotation;
        }
        impl.syncedStamp = t.ChangeStamp();
    } else if (rb.isKinematic_) {
        // Untouched since it was last found in sync: the transform is still the synced pose.
        btTransform pose(ToBullet(impl.syncedRotation), ToBullet(impl.syncedPosition));
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
    }
    if (!rb.isKinematic_) {
        Vector3 v = FromBullet(body.getLinearVelocity()) + impl.velocityChange;
        Vector3 w = FromBullet(body.getAngularVelocity()) + impl.angularVelocityChange;
        if (rb.drag_ > 0) v *= 1.0f / (1.0f + rb.drag_ * dt);
        if (rb.angularDrag_ > 0) w *= 1.0f / (1.0f + rb.angularDrag_ * dt);
        body.setLinearVelocity(ToBullet(v));
        body.setAngularVelocity(ToBullet(w));
        body.applyCentralForce(ToBullet(impl.force));
        body.applyTorque(ToBullet(impl.torque));
    }
    impl.force = impl.torque = impl.velocityChange = impl.angularVelocityChange = Vector3::zero();
}

void PhysicsWorld::PostStep(Rigidbody& rb) {
    if (rb.isKinematic_) return;
    auto& impl = *rb.impl_;
    const btTransform& pose = impl.body->getWorldTransform();
    Transform& t = rb.transform();
    t.SetPosition(FromBullet(pose.getOrigin()));
    t.SetRotation(FromBullet(pose.getRotation()));
    impl.syncedPosition = t.position();
    impl.syncedRotation = t.rotation();
    // As written back: the next step reads the transform again only once something else moved it.
    impl.syncedStamp = impl.syncedPosition.IsFinite() && IsFinite(impl.syncedRotation) ? t.ChangeStamp() : 0;
}

void PhysicsWorld::SyncCollider(Collider& collider) {
    auto& impl = *collider.impl_;
    if (!impl.inWorld) return;
    const Transform& t = collider.transform();
    // Court walls and floors stay put: their pose is worked out again only once something above moved.
    const uint64_t stamp = t.ChangeStamp();
    if (stamp == impl.syncedStamp) return;
    Vector3 position = t.position();
    Quaternion rotation = t.rotation();
    if (!position.IsFinite() || !IsFinite(rotation)) return;
    if (!(AbsoluteScale(t) == impl.syncedScale)) {
        collider.Refresh();
        return;
    }
    if (!(position == impl.syncedPosition && rotation == impl.syncedRotation)) {
        Vector3 offset = rotation * Vector3::Scale(collider.center_, impl.syncedScale);
        impl.object->setWorldTransform(btTransform(ToBullet(rotation), ToBullet(position + offset)));
        impl.syncedPosition = position;
        impl.syncedRotation = rotation;
    }
    impl.syncedStamp = stamp;
}

void PhysicsWorld::SyncTransforms() {
    for (auto* body : std::vector<Rigidbody*>(bodies_)) {
        auto& impl = *body->impl_;
        Vector3 position = body->transform().position();
        Quaternion rotation = body->transform().rotation();
        if (!position.IsFinite() || !IsFinite(rotation)) continue;
        if (position == impl.syncedPosition && rotation == impl.syncedRotation) continue;
        btTransform pose(ToBullet(rotation), ToBullet(position));
        impl.body->setWorldTransform(pose);
        impl.body->setInterpolationWorldTransform(pose);
        impl.syncedPosition = position;
        impl.syncedRotation = rotation;
    }
    for (auto* collider : std::vector<Collider*>(colliders_)) SyncCollider(*collider);
    world_->updateAabbs();
}

// ---- contacts -----------------------------------------------------------------------------------------

namespace {
template <class T>
bool KeyBefore(const T& a, const T& b) {
    return a.idA != b.idA ? a.idA < b.idA : a.idB < b.idB;
}
}  // namespace

bool PhysicsWorld::Touches(const std::vector<Touch>& touches, const Touch& touch) {
    auto at = std::lower_bound(touches.begin(), touches.end(), touch, KeyBefore<Touch>);
    return at != touches.end() && at->idA == touch.idA && at->idB == touch.idB;
}

void PhysicsWorld::CollectTouches() {
    // The touches of the last step but one lend their storage: most steps allocate nothing.
    size_t used = 0;
    int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        auto* o0 = OwnerOf(m->getBody0());
        auto* o1 = OwnerOf(m->getBody1());
        if (!o0 || !o1 || !Live(o0->id) || !Live(o1->id)) continue;
        bool trigger = o0->trigger || o1->trigger;
        float threshold = trigger ? 0.0f : kTouchDistance;
        bool swap = o0->id > o1->id;
        if (used == now_.size()) now_.emplace_back();
        Touch& touch = now_[used];
        touch.idA = swap ? o1->id : o0->id;
        touch.idB = swap ? o0->id : o1->id;
        touch.partA = touch.partB = -1;
        touch.trigger = trigger;
        touch.contacts.clear();
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (pt.getDistance() >= threshold) continue;
            if (touch.contacts.empty()) {
                touch.partA = swap ? pt.m_index1 : pt.m_index0;
                touch.partB = swap ? pt.m_index0 : pt.m_index1;
            }
            // Bullet's normal points from body 1 towards body 0.
            Vector3 normal = FromBullet(pt.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
            Vector3 point =
                (FromBullet(pt.getPositionWorldOnA()) + FromBullet(pt.getPositionWorldOnB())) * 0.5f;
            touch.contacts.push_back({point, normal});
        }
        if (!touch.contacts.empty()) ++used;
    }
    // In the order of the ids, a pair met in several manifolds keeping the first one's parts and every
    // contact in manifold order: an insertion sort, stable and without allocation (a handful of touches).
    for (size_t i = 1; i < used; ++i)
        for (size_t j = i; j > 0 && KeyBefore(now_[j], now_[j - 1]); --j) std::swap(now_[j], now_[j - 1]);
    size_t unique = 0;
    for (size_t i = 0; i < used; ++i) {
        if (unique > 0 && now_[unique - 1].idA == now_[i].idA && now_[unique - 1].idB == now_[i].idB) {
            auto& into = now_[unique - 1].contacts;
            into.insert(into.end(), now_[i].contacts.begin(), now_[i].contacts.end());
            continue;
        }
        if (unique != i) std::swap(now_[unique], now_[i]);
        ++unique;
    }
    now_.resize(unique);
}

void PhysicsWorld::Dispatch(const Event& event) {
    const Touch& t = event.touch;
    Deliver(event.kind, t.idA, t.idB, t.partB, t, false);
    Deliver(event.kind, t.idB, t.idA, t.partA, t, true);
}

void PhysicsWorld::Deliver(EventKind kind, int receiverId, int otherId, int otherPart, const Touch& touch,
                           bool flip) {
    PhysicsOwner* receiver = Live(receiverId);
    PhysicsOwner* other = Live(otherId);
    if (!receiver || !other || !receiver->object) return;
    SceneObject* object = receiver->object;
    std::vector<Ref<Component>> targets;
    for (auto& c : object->Components()) targets.emplace_back(c.get());
    auto& engineWorld = EngineWorld::Get();
    for (auto& ref : targets) {
        // Anything that left the world or is on its way out hears nothing more.
        receiver = Live(receiverId);
        other = Live(otherId);
        if (!receiver || !other) return;
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled() || IsLeaving(*c)) continue;
        Component* otherSide = other->body ? static_cast<Component*>(other->body) : other->collider;
        if (!otherSide || IsLeaving(*otherSide)) return;
        Collider* otherCollider = other->PartAt(otherPart);
        if (!otherCollider) return;
        switch (kind) {
            case EventKind::TriggerEnter:
                engineWorld.Call(c, "OnTriggerEnter", [&] { c->OnTriggerEnter(*otherCollider); });
                break;
            case EventKind::TriggerStay:
                engineWorld.Call(c, "OnTriggerStay", [&] { c->OnTriggerStay(*otherCollider); });
                break;
            case EventKind::TriggerExit:
                engineWorld.Call(c, "OnTriggerExit", [&] { c->OnTriggerExit(*otherCollider); });
                break;
            case EventKind::CollisionEnter:
            case EventKind::CollisionExit: {
                Collision collision;
                collision.gameObject = other->object;
                collision.collider = otherCollider;
                collision.rigidbody = other->AttachedBody();
                Rigidbody* mine = receiver->AttachedBody();
                Vector3 vMine = mine ? mine->velocity() : Vector3::zero();
                Vector3 vOther = collision.rigidbody ? collision.rigidbody->velocity() : Vector3::zero();
                collision.relativeVelocity = vMine - vOther;
                for (const auto& cp : touch.contacts)
                    collision.contacts.push_back({cp.point, flip ? -cp.normal : cp.normal});
                if (kind == EventKind::CollisionEnter)
                    engineWorld.Call(c, "OnCollisionEnter", [&] { c->OnCollisionEnter(collision); });
                else
                    engineWorld.Call(c, "OnCollisionExit", [&] { c->OnCollisionExit(collision); });
                break;
            }
        }
    }
}

// ---- queries ------------------------------------------------------------------------------------------

void PhysicsWorld::FillHit(const btCollisionObject* object, int part, RaycastHit& hit) const {
    auto* owner = OwnerOf(object);
    hit.collider = owner ? owner->PartAt(part) : nullptr;
    hit.rigidbody = owner ? owner->AttachedBody() : nullptr;
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, bool triggers) {
    if (!ray.origin.IsFinite() || !ray.direction.IsFinite() || ray.direction == Vector3::zero()) return false;
    SyncTransforms();
    float length = std::min(std::isfinite(maxDistance) ? maxDistance : kMaxQueryDistance, kMaxQueryDistance);
    if (!(length > 0)) return false;
    btVector3 from = ToBullet(ray.origin);
    btVector3 to = ToBullet(ray.GetPoint(length));
    RayCallback callback(from, to);
    callback.triggers = triggers;
    world_->rayTest(from, to, callback);
    if (!callback.hasHit()) return false;
    hit.point = FromBullet(callback.m_hitPointWorld);
    hit.normal = FromBullet(callback.m_hitNormalWorld).Normalized();
    hit.distance = callback.m_closestHitFraction * length;
    FillHit(callback.m_collisionObject, callback.part, hit);
    return true;
}

bool PhysicsWorld::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                              bool triggers) {
    if (!ray.origin.IsFinite() || !ray.direction.IsFinite() || ray.direction == Vector3::zero()) return false;
    if (!(radius > 0) || !std::isfinite(radius)) return false;
    SyncTransforms();
    float length = std::min(std::isfinite(maxDistance) ? maxDistance : kMaxQueryDistance, kMaxQueryDistance);
    if (!(length > 0)) return false;
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBullet(ray.origin));
    btTransform to(btQuaternion::getIdentity(), ToBullet(ray.GetPoint(length)));
    SweepCallback callback(from.getOrigin(), to.getOrigin());
    callback.triggers = triggers;
    world_->convexSweepTest(&sphere, from, to, callback);
    if (!callback.hasHit()) return false;
    hit.point = FromBullet(callback.m_hitPointWorld);
    hit.normal = FromBullet(callback.m_hitNormalWorld).Normalized();
    hit.distance = callback.m_closestHitFraction * length;
    FillHit(callback.m_hitCollisionObject, callback.part, hit);
    return true;
}

// ---- public face --------------------------------------------------------------------------------------

SceneObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

Vector3 Physics::Gravity() {
    return PhysicsWorld::Get().Gravity();
}

void Physics::SetGravity(Vector3 gravity) {
    if (!gravity.IsFinite()) {
        Log::Error("Gravity refused: not finite");
        return;
    }
    PhysicsWorld::Get().SetGravity(gravity);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().Raycast(ray, hit, maxDistance, triggers == QueryTriggerInteraction::Collide);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                         QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().SphereCast(ray, radius, hit, maxDistance,
                                          triggers == QueryTriggerInteraction::Collide);
}

int Physics::BodyCount() {
    return PhysicsWorld::Alive() ? PhysicsWorld::Get().ObjectCount() : 0;
}

}  // namespace engine
