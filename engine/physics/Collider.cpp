/*
 * Keeps each collider's presence in the Bullet world in line with its settings. Setters check
 * their value, store it and end in Refresh, as do enabling and leaving. Refresh takes the
 * collider's old object out of the world and then either builds a new one or leaves the shape to
 * the active Rigidbody on the same scene object, which is told to rebuild. The sphere and box
 * classes supply only the shape and its inner radius.
 */
#include "engine/physics/Collider.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// The world's touch lists name colliders by this id and not by pointer, so one that is gone is
// simply not found.
Collider::Impl::Impl() {
    owner.id = NextPhysicsOwnerId();
}

Collider::Collider() : impl_(std::make_unique<Impl>()) {}

// Copies the settings only. The copy has its own id and no world object, and stays out of the
// world until its own OnEnable.
Collider::Collider(const Collider& other)
    : Component(),
      isTrigger_(other.isTrigger_),
      center_(other.center_),
      material_(other.material_),
      impl_(std::make_unique<Impl>()) {}

Collider::~Collider() {
    // At program exit the world may be destroyed before the last colliders, and must not be
    // reached through Get() then.
    if (impl_->inWorld && PhysicsWorld::Alive()) {
        PhysicsWorld::Get().RemoveObject(*impl_->object);
        PhysicsWorld::Get().Forget(this, impl_->owner.id);
    }
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    Refresh();
}

void Collider::SetCenter(Vector3 center) {
    if (!center.IsFinite()) {
        Log::Error("Collider center of " + name() + " refused: not finite");
        return;
    }
    center_ = center;
    Refresh();
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    if (!std::isfinite(material.friction) || !std::isfinite(material.bounciness) || material.friction < 0) {
        Log::Error("Physics material of " + name() + " refused");
        return;
    }
    material_ = material;
    // Bounciness is clamped where friction is refused: 1.5 is stored as 1.
    material_.bounciness = Mathf::Clamp01(material_.bounciness);
    Refresh();
}

// Holds for triggers too, unlike PartOfBody: a trigger belongs to the body but keeps a world
// object of its own.
Rigidbody* Collider::attachedRigidbody() const {
    auto* body = GetComponent<Rigidbody>();
    return body && body->InWorld() ? body : nullptr;
}

bool Collider::InWorld() const {
    return impl_->inWorld || PartOfBody();
}

bool Collider::PartOfBody() const {
    if (!participating_ || isTrigger_) return false;
    auto* body = GetComponent<Rigidbody>();
    return body && body->InWorld();
}

void Collider::OnEnable() {
    participating_ = true;
    Refresh();
}

void Collider::OnDisable() {
    LeaveWorld();
}

void Collider::ShapeChanged() {
    Refresh();
}

// The flag makes a second call harmless, as when the world's step has already removed a collider
// that is disabled afterwards. It is cleared before Refresh, which would otherwise put the
// collider back.
void Collider::LeaveWorld() {
    if (!participating_) return;
    participating_ = false;
    Refresh();
}

void Collider::Refresh() {
    // A setter called on a collider queued for destruction must not bring it back into the world.
    if (participating_ && IsLeaving(*this)) participating_ = false;
    auto& world = PhysicsWorld::Get();
    auto& impl = *impl_;
    // Bullet holds plain pointers to its objects, so the old one leaves the world before it is
    // replaced or freed.
    if (impl.inWorld) {
        world.RemoveObject(*impl.object);
        impl.inWorld = false;
    }
    bool ownObject = participating_ && !PartOfBody();
    if (!ownObject) {
        // Forget still writes to the object, so it runs before the reset; the object then goes
        // before the shape it points to.
        world.Forget(this, impl.owner.id);
        impl.object.reset();
        impl.shape.reset();
    } else {
        const Transform& t = transform();
        Vector3 scale = AbsoluteScale(t);
        impl.shape = CreateShape(scale);
        Vector3 position = t.position();
        Quaternion rotation = t.rotation();
        // The offset is scaled, then rotated: centre (0, 1, 0) at scale 2 without rotation puts
        // the shape 2 above the transform's position.
        btTransform pose(ToBullet(rotation), ToBullet(position + rotation * Vector3::Scale(center_, scale)));
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, impl.shape.get());
        info.m_startWorldTransform = pose;
        info.m_friction = material_.friction;
        info.m_restitution = material_.bounciness;
        info.m_rollingFriction = 0;
        info.m_spinningFriction = 0;
        impl.object = std::make_unique<btRigidBody>(info);
        Rigidbody* body = GetComponent<Rigidbody>();
        impl.owner.object = gameObject();
        impl.owner.collider = this;
        impl.owner.trigger = isTrigger_;
        // True only for triggers here, since a solid collider beside an active body gets no object
        // of its own. It decides which pairs the trigger takes part in.
        impl.owner.hasBody = body && body->InWorld();
        impl.owner.dynamic = false;
        // AddObject reads the owner for the id and the collision group, so it has to be filled in
        // and attached by then.
        impl.object->setUserPointer(&impl.owner);
        int flags = impl.object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
        if (isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        impl.object->setCollisionFlags(flags);
        // The transform's own pose, without the centre offset: SyncCollider compares these with
        // the transform to see whether it moved.
        impl.syncedPosition = position;
        impl.syncedRotation = rotation;
        impl.syncedScale = scale;
        world.AddObject(*impl.object);
        world.Track(this, &impl.owner);
        impl.inWorld = true;
    }
    // The body on this object may have gained or lost this collider.
    if (auto* body = GetComponent<Rigidbody>(); body && body->InWorld()) body->RebuildShape();
}

// ---- shapes -------------------------------------------------------------------------------------------

void SphereCollider::SetRadius(float radius) {
    // Written as a negation so that NaN is refused too.
    if (!(radius > 0) || !std::isfinite(radius)) {
        Log::Error("Sphere radius of " + name() + " refused: " + std::to_string(radius));
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 scale) const {
    return std::make_unique<btSphereShape>(InnerRadius(scale));
}

float SphereCollider::InnerRadius(Vector3 scale) const {
    // A sphere cannot be stretched, so the largest axis counts: radius 0.5 at scale (1, 3, 2)
    // gives 1.5. The floor keeps the radius above zero when the scale is zero.
    return radius_ * std::max({scale.x, scale.y, scale.z, 1e-6f});
}

void BoxCollider::SetSize(Vector3 size) {
    if (!size.IsFinite() || !(size.x > 0) || !(size.y > 0) || !(size.z > 0)) {
        Log::Error("Box size of " + name() + " refused");
        return;
    }
    size_ = size;
    ShapeChanged();
}

// A wall 0.1 thick has an inner radius of 0.05 and gets a margin of 0.0125; from a thickness of
// 0.32 on, the margin stays at 0.04.
std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 scale) const {
    Vector3 half = Vector3::Scale(size_, scale) * 0.5f;
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // Bullet keeps its margin inside the box; thin walls need a thinner one.
    box->setMargin(std::min(0.04f, 0.25f * InnerRadius(scale)));
    return box;
}

float BoxCollider::InnerRadius(Vector3 scale) const {
    Vector3 half = Vector3::Scale(size_, scale) * 0.5f;
    return std::max(std::min({half.x, half.y, half.z}), 1e-6f);
}

}  // namespace engine
