#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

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

// What the step needs of a world object is kept where Bullet's own passes have just been, not only with its
// owner: the pairs are filtered on the broadphase proxy's group and mask, the contacts read the object's user
// indices.
//
// Which pairs Bullet looks at: a trigger with anything moved by a body, and solid pairs with at least one
// dynamic body. Parts of the same object never meet. Each object is of one kind and its mask holds the kinds
// it meets, so that Bullet's own test of group against mask decides (in the broadphase and in continuous
// collision alike) without a call; only while the world holds objects that could meet another part of
// their own does the pair filter look at the objects too.
constexpr int kStaticGroup = 1 << 8;  // a solid collider of its own
constexpr int kDynamicGroup = 1 << 9;
constexpr int kKinematicGroup = 1 << 10;
constexpr int kTriggerGroup = 1 << 11;      // on an object without a body
constexpr int kBodyTriggerGroup = 1 << 12;  // on an object with a body
// Every mask holds it: casts pass the test as with Bullet's defaults.
constexpr int kQueryGroup = 1 << 7;
// Some bits of the scene object's address: objects whose tags differ are different objects.
constexpr int kTagShift = 13;
constexpr uintptr_t kTagBits = 0x3ffff;
// User index: the owner's id; user index 2: these.
constexpr int kTrackedIndex = 1;
constexpr int kTriggerIndex = 2;

int KindOf(const PhysicsOwner& owner) {
    if (owner.trigger) return owner.hasBody ? kBodyTriggerGroup : kTriggerGroup;
    if (owner.dynamic) return kDynamicGroup;
    return owner.hasBody ? kKinematicGroup : kStaticGroup;
}

int MaskOf(int kind) {
    switch (kind) {
        case kStaticGroup:
            return kQueryGroup | kDynamicGroup | kBodyTriggerGroup;
        case kDynamicGroup:
            return kQueryGroup | kStaticGroup | kDynamicGroup | kKinematicGroup | kTriggerGroup |
                   kBodyTriggerGroup;
        case kKinematicGroup:
            return kQueryGroup | kDynamicGroup | kTriggerGroup | kBodyTriggerGroup;
        case kTriggerGroup:
            return kQueryGroup | kDynamicGroup | kKinematicGroup;
        default:
            return kQueryGroup | kStaticGroup | kDynamicGroup | kKinematicGroup;
    }
}

int TagOf(const PhysicsOwner& owner) {
    return static_cast<int>((reinterpret_cast<uintptr_t>(owner.object) >> 4) & kTagBits) << kTagShift;
}

struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const int a = proxy0->m_collisionFilterGroup, b = proxy1->m_collisionFilterGroup;
        if (!(a & proxy1->m_collisionFilterMask) || !(b & proxy0->m_collisionFilterMask)) return false;
        if ((a ^ b) >> kTagShift) return true;
        auto* ownerA = OwnerOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
        auto* ownerB = OwnerOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
        return ownerA && ownerB && ownerA->object != ownerB->object;
    }
};

btScalar MaxRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

template <class Base>
struct QueryCallback : Base {
    template <class... Args>
    explicit QueryCallback(Args&&... args) : Base(std::forward<Args>(args)...) {
        this->m_collisionFilterGroup = kQueryGroup;
    }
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
      filter_(std::make_unique<PairFilter>()),
      gravity_(0, kDefaultGravityY, 0) {
    boxSphere_->m_swapped = true;
    gCalculateCombinedRestitutionCallback = &MaxRestitution;
    Build();
    gWorldAlive = true;
    Engine::PhysicsStep().Add([](float dt) {
        if (gWorldAlive) Get().Step(dt);
    });
    // The engine's reset knows nothing of physics; the world puts its own settings back.
    Engine::AfterReset().Add([] {
        if (gWorldAlive) Get().Reset();
    });
}

void PhysicsWorld::Build() {
    world_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    // A sphere against a box in closed form: the same rounded box (the inner box grown by its margin) that
    // the general convex test finds by iterating, at a tenth of the cost. Balls rest on boxes every step.
    dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox_.get());
    dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    selfMeeting_ = 0;
    world_->setGravity(ToBullet(gravity_));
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
    if (object.isInWorld()) return;
    auto* owner = static_cast<PhysicsOwner*>(object.getUserPointer());
    if (!owner) {
        world_->addRigidBody(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        return;
    }
    object.setUserIndex(owner->id);
    // A trigger on an object with a body could meet that body, two bodies on one object each other. The
    // filter is there before Bullet pairs the new object.
    owner->meetsItself =
        owner->trigger ? owner->hasBody
                       : owner->body && owner->object && owner->object->GetComponents<Rigidbody>().size() > 1;
    if (owner->meetsItself && selfMeeting_++ == 0)
        world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    const int kind = KindOf(*owner);
    world_->addRigidBody(&object, kind | TagOf(*owner), MaskOf(kind));
}

void PhysicsWorld::RemoveObject(btRigidBody& object) {
    if (!object.isInWorld()) return;
    world_->removeRigidBody(&object);
    auto* owner = static_cast<PhysicsOwner*>(object.getUserPointer());
    if (owner && owner->meetsItself && --selfMeeting_ == 0)
        world_->getPairCache()->setOverlapFilterCallback(nullptr);
}

void PhysicsWorld::Track(Rigidbody* body, PhysicsOwner* owner) {
    if (std::find(bodies_.begin(), bodies_.end(), body) == bodies_.end()) bodies_.push_back(body);
    live_[owner->id] = owner;
    body->impl_->body->setUserIndex2(kTrackedIndex);
}

void PhysicsWorld::Track(Collider* collider, PhysicsOwner* owner) {
    if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end())
        colliders_.push_back(collider);
    live_[owner->id] = owner;
    collider->impl_->object->setUserIndex2(kTrackedIndex | (owner->trigger ? kTriggerIndex : 0));
}

void PhysicsWorld::Forget(Rigidbody* body, int ownerId) {
    std::erase(bodies_, body);
    body->impl_->body->setUserIndex2(0);
    ForgetId(ownerId);
}

void PhysicsWorld::Forget(Collider* collider, int ownerId) {
    std::erase(colliders_, collider);
    if (collider->impl_->object) collider->impl_->object->setUserIndex2(0);
    ForgetId(ownerId);
}

void PhysicsWorld::ForgetId(int id) {
    live_.erase(id);
    // The contacts of the touches dropped stay where they are: the other touches' places in the list hold.
    std::erase_if(touching_.touches, [id](const Touch& touch) { return touch.idA == id || touch.idB == id; });
}

PhysicsOwner* PhysicsWorld::Live(int id) const {
    auto it = live_.find(id);
    return it == live_.end() ? nullptr : it->second;
}

void PhysicsWorld::Reset() {
    gravity_ = {0, kDefaultGravityY, 0};
    touching_.touches.clear();
    touching_.contacts.clear();
    // Bullet's broadphase tree and solver keep the shape of what they held: an empty world starts afresh, so
    // that what runs after a reset moves as it would in a new process.
    if (world_->getNumCollisionObjects() == 0)
        Build();
    else
        world_->setGravity(ToBullet(gravity_));
}

// ---- stepping -----------------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    // What was destroyed since the last step leaves before this one (what was deactivated left at once).
    // Nothing is on its way out while the engine's destroy queue is empty: bodies and colliders in the lists
    // are alive, as they leave the lists before their memory goes.
    // Over copies of the lists, which these calls may change; the copies keep their storage between steps.
    if (!EngineWorld::Get().destroyQueue.empty()) {
        bodiesCopy_.assign(bodies_.begin(), bodies_.end());
        for (auto* body : bodiesCopy_)
            if (IsLeaving(*body)) body->LeaveWorld();
        collidersCopy_.assign(colliders_.begin(), colliders_.end());
        for (auto* collider : collidersCopy_)
            if (IsLeaving(*collider)) collider->LeaveWorld();
    }

    bodiesCopy_.assign(bodies_.begin(), bodies_.end());
    for (auto* body : bodiesCopy_) PreStep(*body, dt);
    collidersCopy_.assign(colliders_.begin(), colliders_.end());
    for (auto* collider : collidersCopy_) SyncCollider(*collider);
    // One step of exactly dt (no sub-stepping, no interpolation).
    world_->stepSimulation(dt, 0);
    for (auto* body : bodies_) PostStep(*body);

    CollectTouches();
    FindEvents();
    std::swap(touching_, now_);
    // Callbacks may change the touches (a body leaves the world) and even step again: the events are the
    // step's own, and their storage goes back for the next step.
    std::vector<Event> events;
    std::vector<ContactPoint> contacts;
    events.swap(events_);
    contacts.swap(eventContacts_);
    for (const auto& event : events) Dispatch(event, contacts);
    events.clear();
    contacts.clear();
    events_.swap(events);
    eventContacts_.swap(contacts);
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
template <class A, class B>
bool KeyBefore(const A& a, const B& b) {
    return a.idA != b.idA ? a.idA < b.idA : a.idB < b.idB;
}
template <class A, class B>
bool SameKey(const A& a, const B& b) {
    return a.idA == b.idA && a.idB == b.idB;
}
}  // namespace

void PhysicsWorld::CollectTouches() {
    // One pass over Bullet's manifolds, each read once: the touches as they come, with their contacts, and
    // a key a touch. Then in the order of the pairs' ids, one touch a pair: the parts of its first manifold
    // and every contact in manifold order.
    keys_.clear();
    staged_.touches.clear();
    staged_.contacts.clear();
    const int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        // Most manifolds of a step hold no point: pairs whose boxes overlap and no more.
        const int points = m->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* b0 = m->getBody0();
        const btCollisionObject* b1 = m->getBody1();
        const int flags0 = b0->getUserIndex2(), flags1 = b1->getUserIndex2();
        if (!(flags0 & flags1 & kTrackedIndex)) continue;
        const bool trigger = (flags0 | flags1) & kTriggerIndex;
        const float threshold = trigger ? 0.0f : kTouchDistance;
        const int id0 = b0->getUserIndex(), id1 = b1->getUserIndex();
        const bool swap = id0 > id1;
        Touch* touch = nullptr;
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (pt.getDistance() >= threshold) continue;
            if (!touch) {
                touch = &staged_.touches.emplace_back();
                touch->idA = swap ? id1 : id0;
                touch->idB = swap ? id0 : id1;
                touch->partA = swap ? pt.m_index1 : pt.m_index0;
                touch->partB = swap ? pt.m_index0 : pt.m_index1;
                touch->trigger = trigger;
                touch->first = static_cast<uint32_t>(staged_.contacts.size());
                keys_.push_back({touch->idA, touch->idB, i, static_cast<int>(staged_.touches.size() - 1)});
            }
            // Trigger callbacks are told no contacts.
            if (trigger) break;
            // Bullet's normal points from body 1 towards body 0.
            Vector3 normal = FromBullet(pt.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
            Vector3 point =
                (FromBullet(pt.getPositionWorldOnA()) + FromBullet(pt.getPositionWorldOnB())) * 0.5f;
            staged_.contacts.push_back({point, normal});
            ++touch->count;
        }
    }
    std::sort(keys_.begin(), keys_.end(), [](const ManifoldKey& a, const ManifoldKey& b) {
        return KeyBefore(a, b) || (SameKey(a, b) && a.manifold < b.manifold);
    });

    now_.touches.clear();
    now_.contacts.clear();
    for (const ManifoldKey& key : keys_) {
        const Touch& from = staged_.touches[key.staged];
        if (now_.touches.empty() || !SameKey(now_.touches.back(), from)) {
            now_.touches.push_back(from);
            now_.touches.back().first = static_cast<uint32_t>(now_.contacts.size());
            now_.touches.back().count = 0;
        }
        now_.contacts.insert(now_.contacts.end(), staged_.contacts.begin() + from.first,
                             staged_.contacts.begin() + from.first + from.count);
        now_.touches.back().count += from.count;
    }
}

void PhysicsWorld::FindEvents() {
    // Both lists are in the order of the ids: one walk over each finds what began, stays and ended.
    events_.clear();
    eventContacts_.clear();
    const auto& before = touching_.touches;
    const auto& after = now_.touches;
    size_t at = 0;
    for (const Touch& touch : after) {
        while (at < before.size() && KeyBefore(before[at], touch)) ++at;
        const bool was = at < before.size() && SameKey(before[at], touch);
        if (touch.trigger)
            AddEvent(was ? EventKind::TriggerStay : EventKind::TriggerEnter, touch, now_);
        else if (!was)
            AddEvent(EventKind::CollisionEnter, touch, now_);
    }
    at = 0;
    for (const Touch& touch : before) {
        while (at < after.size() && KeyBefore(after[at], touch)) ++at;
        if (!(at < after.size() && SameKey(after[at], touch)))
            AddEvent(touch.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, touch, touching_);
    }
}

void PhysicsWorld::AddEvent(EventKind kind, const Touch& touch, const TouchList& from) {
    Event event{kind, touch};
    event.touch.first = static_cast<uint32_t>(eventContacts_.size());
    eventContacts_.insert(eventContacts_.end(), from.contacts.begin() + touch.first,
                          from.contacts.begin() + touch.first + touch.count);
    events_.push_back(event);
}

void PhysicsWorld::Dispatch(const Event& event, const std::vector<ContactPoint>& contacts) {
    const Touch& t = event.touch;
    const ContactPoint* first = contacts.data() + t.first;
    Deliver(event.kind, t.idA, t.idB, t.partB, first, t.count, false);
    Deliver(event.kind, t.idB, t.idA, t.partA, first, t.count, true);
}

template <class T>
constexpr bool PhysicsWorld::OverridesNoCallback() {
    return std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)> &&
           std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)> &&
           std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)> &&
           std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)> &&
           std::is_same_v<decltype(&T::OnCollisionExit), void (Component::*)(const Collision&)>;
}

bool PhysicsWorld::HearsNothing(const Component& c) {
    static_assert(OverridesNoCallback<Rigidbody>() && OverridesNoCallback<SphereCollider>() &&
                  OverridesNoCallback<BoxCollider>());
    const std::type_info& type = typeid(c);
    return type == typeid(Rigidbody) || type == typeid(SphereCollider) || type == typeid(BoxCollider);
}

void PhysicsWorld::Deliver(EventKind kind, int receiverId, int otherId, int otherPart,
                           const ContactPoint* contacts, uint32_t count, bool flip) {
    PhysicsOwner* receiver = Live(receiverId);
    PhysicsOwner* other = Live(otherId);
    if (!receiver || !other || !receiver->object) return;
    SceneObject* object = receiver->object;
    std::vector<Ref<Component>> targets;
    for (auto& c : object->Components())
        if (!HearsNothing(*c)) targets.emplace_back(c.get());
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
                for (const ContactPoint* cp = contacts; cp != contacts + count; ++cp)
                    collision.contacts.push_back({cp->point, flip ? -cp->normal : cp->normal});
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
