/*
 * Keeps a Bullet rigid body in step with the component that owns it, from entering the physics
 * world to leaving it. Enabling builds a collision shape from the object's colliders, sets mass
 * and gravity, adds the body to the world and then refreshes the colliders; disabling takes it out
 * and refreshes them again. Forces and impulses pile up in Impl until the next step, while
 * velocities that are set go straight to the Bullet body. Position and rotation live in the
 * transform, and the world is synced after a write. Shape, flags and mass change only while the
 * body is out of the world.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// The mass of 1 and the empty shape only let Bullet build the body; RebuildShape and
// ApplyMotionType put the real ones in. With no motion state, poses are set on the body directly.
Rigidbody::Impl::Impl() {
    owner.id = NextPhysicsOwnerId();
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &empty);
    info.m_linearDamping = 0;
    info.m_angularDamping = 0;
    info.m_friction = 0;
    info.m_rollingFriction = 0;
    info.m_spinningFriction = 0;
    info.m_restitution = 0;
    // Bullet's own sleeping and damping would hold back slow rolling balls.
    info.m_linearSleepingThreshold = 0;
    info.m_angularSleepingThreshold = 0;
    info.m_additionalDamping = false;
    body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(&owner);
    body->forceActivationState(DISABLE_DEACTIVATION);
}

Rigidbody::Impl::~Impl() {
    // Members are destroyed in reverse order of declaration, so without this the shapes would be
    // freed while the body still points at them.
    body.reset();
}

Rigidbody::Rigidbody() : impl_(std::make_unique<Impl>()) {
    impl_->owner.body = this;
}

// Copies the settings only. The copy gets its own Bullet body and owner id, starts outside the
// world, and takes over neither velocity nor pending forces.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(),
      mass_(other.mass_),
      isKinematic_(other.isKinematic_),
      useGravity_(other.useGravity_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      impl_(std::make_unique<Impl>()) {
    impl_->owner.body = this;
}

Rigidbody::~Rigidbody() {
    // The world holds raw pointers to the body and its owner, so both must be withdrawn before
    // impl_ is freed. At process exit the world may already be gone.
    if (impl_->inWorld && PhysicsWorld::Alive()) {
        PhysicsWorld::Get().RemoveObject(*impl_->body);
        PhysicsWorld::Get().Forget(this, impl_->owner.id);
    }
}

void Rigidbody::SetMass(float mass) {
    // Written as a negation so that NaN is refused too: NaN <= 0 is false and would slip through.
    if (!(mass > 0) || !std::isfinite(mass)) {
        Log::Error("Mass of " + name() + " refused: " + std::to_string(mass));
        return;
    }
    mass_ = mass;
    ApplyMotionType();
}

Vector3 Rigidbody::velocity() const {
    return isKinematic_ ? Vector3::zero() : FromBullet(impl_->body->getLinearVelocity());
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    // Checked before the kinematic test, so a bad value is logged even where a good one would be
    // ignored.
    if (!velocity.IsFinite()) {
        Log::Error("Velocity of " + name() + " refused: not finite");
        return;
    }
    if (isKinematic_) return;
    impl_->body->setLinearVelocity(ToBullet(velocity));
}

Vector3 Rigidbody::angularVelocity() const {
    return isKinematic_ ? Vector3::zero() : FromBullet(impl_->body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    if (!angularVelocity.IsFinite()) {
        Log::Error("Angular velocity of " + name() + " refused: not finite");
        return;
    }
    if (isKinematic_) return;
    impl_->body->setAngularVelocity(ToBullet(angularVelocity));
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    impl_->body->setLinearVelocity(btVector3(0, 0, 0));
    impl_->body->setAngularVelocity(btVector3(0, 0, 0));
    // Pending pushes are dropped with the velocity, so a body that turns dynamic starts from rest.
    impl_->force = impl_->torque = impl_->velocityChange = impl_->angularVelocityChange = Vector3::zero();
    ApplyMotionType();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (useGravity_ == useGravity) return;
    useGravity_ = useGravity;
    ApplyMotionType();
}

void Rigidbody::SetDrag(float drag) {
    if (!(drag >= 0) || !std::isfinite(drag)) {
        Log::Error("Drag of " + name() + " refused");
        return;
    }
    drag_ = drag;
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    if (!(angularDrag >= 0) || !std::isfinite(angularDrag)) {
        Log::Error("Angular drag of " + name() + " refused");
        return;
    }
    angularDrag_ = angularDrag;
}

// Sums up until the next step. With mass 2 and a vector of (10, 0, 0), Force adds 10 to the force
// and Acceleration 20, while Impulse adds 5 to the velocity change and VelocityChange 10. The mass
// is the one at the time of the call; a later SetMass does not rescale what is pending.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!force.IsFinite()) {
        Log::Error("Force on " + name() + " refused: not finite");
        return;
    }
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            impl_->force += force;
            break;
        case ForceMode::Acceleration:
            impl_->force += force * mass_;
            break;
        case ForceMode::Impulse:
            impl_->velocityChange += force / mass_;
            break;
        case ForceMode::VelocityChange:
            impl_->velocityChange += force;
            break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!torque.IsFinite()) {
        Log::Error("Torque on " + name() + " refused: not finite");
        return;
    }
    if (isKinematic_) return;
    btVector3 t = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force:
            impl_->torque += torque;
            break;
        case ForceMode::Acceleration: {
            btVector3 inertia = impl_->body->getLocalInertia();
            impl_->torque += Vector3(t.x() * inertia.x(), t.y() * inertia.y(), t.z() * inertia.z());
            break;
        }
        case ForceMode::Impulse:
            // The counterpart of dividing by the mass: the inverse inertia tensor turns an angular
            // impulse into a change of angular velocity.
            impl_->angularVelocityChange += FromBullet(impl_->body->getInvInertiaTensorWorld() * t);
            break;
        case ForceMode::VelocityChange:
            impl_->angularVelocityChange += torque;
            break;
    }
}

Vector3 Rigidbody::position() const {
    return transform().position();
}

void Rigidbody::SetPosition(Vector3 position) {
    if (!position.IsFinite()) {
        Log::Error("Position of " + name() + " refused: not finite");
        return;
    }
    transform().SetPosition(position);
    // Lets queries made before the next step find the body at its new place. Outside the world
    // nothing is needed, as RebuildShape reads the transform on entry.
    if (impl_->inWorld) PhysicsWorld::Get().SyncTransforms();
}

Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::SetRotation(Quaternion rotation) {
    if (!IsFinite(rotation)) {
        Log::Error("Rotation of " + name() + " refused: not finite");
        return;
    }
    transform().SetRotation(rotation);
    if (impl_->inWorld) PhysicsWorld::Get().SyncTransforms();
}

bool Rigidbody::InWorld() const {
    return impl_->inWorld;
}

void Rigidbody::OnEnable() {
    participating_ = true;
    EnterWorld();
}

void Rigidbody::OnDisable() {
    LeaveWorld();
}

void Rigidbody::EnterWorld() {
    if (impl_->inWorld || !participating_) return;
    // Clearing the flag keeps later calls from bringing a departing component back in.
    if (IsLeaving(*this)) {
        participating_ = false;
        return;
    }
    impl_->inWorld = true;  // the colliders see the body from here on
    auto& world = PhysicsWorld::Get();
    // The body is not yet in the Bullet world, so isInWorld() is false and neither this call nor
    // the next removes or adds it; AddObject below does that once.
    RebuildShape();
    ApplyMotionType();
    world.AddObject(*impl_->body);
    world.Track(this, &impl_->owner);
    RefreshColliders();
}

void Rigidbody::LeaveWorld() {
    participating_ = false;
    if (!impl_->inWorld) return;
    auto& world = PhysicsWorld::Get();
    world.RemoveObject(*impl_->body);
    world.Forget(this, impl_->owner.id);
    // Must be cleared before the refresh, so that the colliders no longer see a body in the world.
    impl_->inWorld = false;
    RefreshColliders();
}

void Rigidbody::RefreshColliders() {
    if (!gameObject()) return;
    for (auto* c : gameObject()->GetComponents<Collider>()) c->Refresh();
}

void Rigidbody::RebuildShape() {
    auto& impl = *impl_;
    std::vector<Collider*> parts;
    // Triggers are left out, so they add nothing to the body's shape or inertia.
    for (auto* c : gameObject()->GetComponents<Collider>())
        if (c->participating_ && !c->isTrigger_ && !IsLeaving(*c)) parts.push_back(c);
    const Transform& t = transform();
    Vector3 scale = AbsoluteScale(t);
    bool wasIn = impl.inWorld && impl.body->isInWorld();
    auto& world = PhysicsWorld::Get();
    if (wasIn) world.RemoveObject(*impl.body);

    // The body is parked on the empty shape so that it never points at the shapes freed next.
    impl.body->setCollisionShape(&impl.empty);
    impl.children.clear();
    impl.shape.reset();
    float inner = 0;
    // A single centred collider can be used as it is. One with an offset still needs a compound,
    // since a plain shape cannot carry an offset.
    if (parts.size() == 1 && parts[0]->center_ == Vector3::zero()) {
        impl.shape = parts[0]->CreateShape(scale);
        inner = parts[0]->InnerRadius(scale);
    } else if (!parts.empty()) {
        auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(parts.size()));
        inner = Mathf::Infinity;
        for (auto* c : parts) {
            impl.children.push_back(c->CreateShape(scale));
            btTransform local(btQuaternion::getIdentity(), ToBullet(Vector3::Scale(c->center_, scale)));
            compound->addChildShape(local, impl.children.back().get());
            inner = std::min(inner, c->InnerRadius(scale));
        }
        impl.shape = std::move(compound);
    }
    if (impl.shape) impl.body->setCollisionShape(impl.shape.get());
    // The order must match that of the compound's children, because a child index is used to look
    // up its collider here.
    impl.owner.parts = parts;
    impl.owner.object = gameObject();
    if (!parts.empty()) {
        // A Bullet body has one friction and one restitution, so the first collider's material
        // stands for all parts. With no parts the previous values stay.
        impl.body->setFriction(parts[0]->material_.friction);
        impl.body->setRestitution(parts[0]->material_.bounciness);
    }
    impl.body->setRollingFriction(0);
    impl.body->setSpinningFriction(0);
    // Sweep whenever a step moves the body by more than half its smallest radius.
    impl.body->setCcdMotionThreshold(inner > 0 ? inner * 0.5f : 0);
    // With parts of inner radius 0.5 and 0.2, inner is 0.2: sweeping starts above 0.1 of movement
    // with a sphere of radius 0.18. With no parts both values are 0, which turns sweeping off.
    impl.body->setCcdSweptSphereRadius(inner * 0.9f);

    Vector3 position = t.position();
    Quaternion rotation = t.rotation();
    btTransform pose(ToBullet(rotation), ToBullet(position));
    impl.body->setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the gap between the two transforms, so
    // setting both makes this a jump without speed.
    impl.body->setInterpolationWorldTransform(pose);
    impl.syncedPosition = position;
    impl.syncedRotation = rotation;
    impl.syncedScale = scale;
    // Runs after the new shape is set, because the inertia is calculated from it, and before the
    // body goes back in.
    ApplyMotionType();
    if (wasIn) world.AddObject(*impl.body);
}

void Rigidbody::ApplyMotionType() {
    auto& impl = *impl_;
    auto* body = impl.body.get();
    bool wasIn = impl.inWorld && body->isInWorld();
    // Bullet sorts a body into static, kinematic or dynamic handling when it is added, so a change
    // of flags or mass takes a removal and a new add.
    if (wasIn) PhysicsWorld::Get().RemoveObject(*body);
    int flags = body->getCollisionFlags();
    if (isKinematic_)
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    else
        flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body->setCollisionFlags(flags);
    if (isKinematic_) {
        // Zero mass gives an infinite inertia in Bullet's terms: forces and contacts do not move
        // the body.
        body->setMassProps(0, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        body->getCollisionShape()->calculateLocalInertia(mass_, inertia);
        body->setMassProps(mass_, inertia);
        // The gyroscopic term w x (I w) is zero when the inertia is the same about every axis (a ball):
        // only other shapes pay for working it out.
        const bool isotropic = inertia.x() == inertia.y() && inertia.y() == inertia.z();
        body->setFlags(isotropic ? body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY
                                 : body->getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    }
    body->updateInertiaTensor();
    if (useGravity_ && !isKinematic_) {
        body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        // Follows setMassProps because Bullet stores gravity as a force, scaled by the mass set at
        // that point.
        body->setGravity(
            ToBullet(PhysicsWorld::Alive() ? PhysicsWorld::Get().Gravity() : Vector3(0, -9.81f, 0)));
    } else {
        // Without this flag, adding the body to the world would overwrite the zero gravity with
        // the world's.
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
    // Settings can be changed before the component has an object, and then there is no transform
    // to read.
    if (gameObject()) {
        // Switching keeps the place the transform shows.
        const Transform& t = transform();
        btTransform pose(ToBullet(t.rotation()), ToBullet(t.position()));
        body->setWorldTransform(pose);
        body->setInterpolationWorldTransform(pose);
        impl.syncedPosition = t.position();
        impl.syncedRotation = t.rotation();
    }
    impl.owner.dynamic = !isKinematic_;
    impl.owner.hasBody = true;
    body->forceActivationState(DISABLE_DEACTIVATION);
    if (wasIn) PhysicsWorld::Get().AddObject(*body);
}

}  // namespace engine
