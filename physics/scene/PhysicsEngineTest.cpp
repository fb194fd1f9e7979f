/*
 * Runs one world along two paths. In play, Awake builds it and applies the impulses, and
 * FixedUpdate steps it. In the preview, OnDrawGizmos rebuilds it, simulates a short span at once
 * and draws the predicted motion, while the collision events add their markers through the two
 * handlers. The preview moves the world's own bodies, so each pass starts again from the scene.
 * attachedWorld_ remembers which world holds the handlers, so that OnDestroy can take them off.
 */
#include "physics/scene/PhysicsEngineTest.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/Vector3Ex.h"
#include "physics/CollisionDetection.h"
#include "physics/Shape.h"
#include "physics/scene/PhysicsGizmos.h"
#include "physics/scene/QZPBody.h"
#include "physics/scene/QZPWorld.h"
#include "physics/scene/ScenePose.h"

using engine::Color;
using engine::Quaternion;
using engine::Vector3;
using ScenePose::ToPhysics;
using ScenePose::ToScene;

namespace {

constexpr Color kCyan{0, 1, 1, 1};

}  // namespace

Vector3 PhysicsEngineTest::ImpulseDefinition::Force() const {
    // With useAngleStrength the `force` field is ignored. Strength 2 and angle 180 give a push of
    // length 2 opposite to forward.
    if (!useAngleStrength) return force;
    return Quaternion::Euler(0, angle, 0) * (Vector3::forward() * strength);
}

void PhysicsEngineTest::ImpulseDefinition::Apply() const {
    QZPBody* target = body.get();
    if (!target || !target->body) return;
    QZPhysics::PhysicsBody& engineBody = *target->body;
    if (applyForceDirectly) {
        Vector3 direction = Quaternion::Euler(eulerAngleOfForce) * Vector3::forward();
        // In direct mode the amplitude becomes the length of a velocity, so it acts as a speed;
        // Force(), the applied point and impulseTime play no part.
        QZPhysics::PhysicsBody::MotionParams motion;
        motion.velocity = ToPhysics(direction * forceAmplitude);
        engineBody.ApplyForce(motion);
        return;
    }
    // The products run from left to right: up is turned first and then scaled. A magnitude of 0
    // gives a zero offset whatever the angles are.
    Vector3 offset =
        Quaternion::Euler(appliedPointOffsetEulerAngles) * Vector3::up() * appliedPointOffsetMagnitude;
    engineBody.ApplyForce(ToPhysics(Force()), ToPhysics(offset), impulseTime, 1, 1, 1, 1, 1, 1, 1);
}

void PhysicsEngineTest::Awake() {
    QZPWorld* component = world.get();
    if (!component) return;
    // The build comes before the impulses, because it gives the bodies their shapes and starting
    // poses.
    component->InitializeWorldFromChildren();
    myTestWorld = component->world;
    if (myTestWorld) myTestWorld->onCollision.Remove(this, &PhysicsEngineTest::OnCollisionGizmos);
    for (const ImpulseDefinition& impulse : impulses) impulse.Apply();
}

void PhysicsEngineTest::FixedUpdate() {
    if (myTestWorld) myTestWorld->Step(engine::Time::FixedDeltaTime());
}

// The results of the casts are dropped; the calls only add load to the frame. A count of zero or
// less casts nothing.
void PhysicsEngineTest::Update() {
    if (!sphereCastOnUpdate) return;
    QZPWorld* component = world.get();
    if (!component || !component->world) return;
    for (int i = 0; i < sphereCastTimes; ++i)
        component->world->SphereCastAll(QZPhysics::Ray{{0, 0, 0}, {0, 0, 1}}, 10, 10, 10,
                                        component->defaultBodyDefinitions, QZPhysics::Vector3::zero());
}

// If the world is already gone, the weak pointer locks to null and nothing is left to detach.
void PhysicsEngineTest::OnDestroy() {
    // The world may outlive this component: its events must not call back into it.
    if (auto attached = attachedWorld_.lock()) DetachHandlers(*attached);
}

// OnDrawGizmos calls this on every pass, attached or not, so Remove has to accept a handler that
// was not added.
void PhysicsEngineTest::DetachHandlers(QZPhysics::PhysicsWorld& target) {
    target.onCollision.Remove(this, &PhysicsEngineTest::OnCollisionGizmos);
    target.onAfterCollision.Remove(this, &PhysicsEngineTest::OnAfterCollisionGizmos);
    // The record is dropped only when it names this world. Another world that still carries the
    // handlers stays remembered for OnDestroy.
    if (attachedWorld_.lock().get() == &target) attachedWorld_.reset();
}

void PhysicsEngineTest::OnDrawGizmos(bool gameIsPlaying) {
    QZPWorld* component = world.get();
    if (!component || !component->world) return;
    QZPhysics::PhysicsWorld& physics = *component->world;
    if (gameIsPlaying || !drawSymulationLines) {
        DetachHandlers(physics);
        return;
    }
    // The order matters: the rebuild takes the poses back to the scene's, Stop then goes over the
    // rebuilt list, and only after that do the impulses go in, so that they are not stopped again.
    component->InitializeWorldFromChildren();
    for (int i = 0; i < physics.physicsBodies.Count(); ++i) physics.physicsBodies[i]->Stop();
    for (const ImpulseDefinition& impulse : impulses) impulse.Apply();
    // Detaching first leaves one registration of each handler, however often the preview is
    // redrawn.
    DetachHandlers(physics);
    physics.onAfterCollision.Add(this, &PhysicsEngineTest::OnAfterCollisionGizmos);
    physics.onCollision.Add(this, &PhysicsEngineTest::OnCollisionGizmos);
    attachedWorld_ = component->world;
    // The step count below divides by deltaTime, so a zero or negative value ends the preview
    // here, with the handlers already attached.
    if (deltaTime <= 0) return;

    QZPhysics::CollisionDetection::CollisionStats& stats = QZPhysics::CollisionDetection::stats;
    // The counters are static and shared with the printout of QZPWorld. They are cleared once for
    // the whole preview, not for each step.
    stats.Clear();
    // Rounding up lets the last step run past the end: a duration of 1 with a step of 0.3 gives 4
    // steps and covers 1.2.
    for (int step = 0; step < static_cast<int>(std::ceil(testDuration / deltaTime)); ++step) {
        for (int i = 0; i < physics.physicsBodies.Count(); ++i) {
            const QZPhysics::PhysicsBody& body = *physics.physicsBodies[i];
            if (!body.isDynamic()) continue;
            const Vector3 position = ToScene(body.currentTransform.position);
            if (showIsRolling) {
                const bool rolling = body.isRolling();
                PhysicsGizmos::SetColor(rolling ? kCyan : Color::yellow());
                DrawGizmoLine(position, position + (rolling ? Vector3::up() : Vector3::down()));
            }
            // This is where free motion would take the body. It is taken before Step, so the lines
            // drawn from it leave out the collisions of the coming step.
            const QZPhysics::PhysicsBody::Transform predicted = body.TransformAfterDelta(deltaTime);
            if (auto sphere = body.GetShape<QZPhysics::SphereShape>(); sphere && drawRotationLines) {
                const float r = sphere->radius;
                PhysicsGizmos::SetColor(kCyan);
                // Three points on the ball, at its own up, forward and right, are followed through
                // the step to make its turning visible.
                DrawGizmoRotLine(predicted, body.currentTransform, Vector3::up() * r);
                PhysicsGizmos::SetColor(Color::blue());
                DrawGizmoRotLine(predicted, body.currentTransform, Vector3::forward() * r);
                PhysicsGizmos::SetColor(Color::red());
                DrawGizmoRotLine(predicted, body.currentTransform, Vector3::right() * r);
            }
            PhysicsGizmos::SetColor(Color::white());
            DrawGizmoLine(ToScene(predicted.position), position);
        }
        // Stepping comes last, so that everything above is drawn from the pose at the start of the
        // step.
        physics.Step(deltaTime);
    }
    if (printCollisionStats)
        engine::Log::Info("BallBall - aabb=" + std::to_string(stats.ballBallAABBFail) +
                          ",check=" + std::to_string(stats.ballBallCheck) +
                          " BallLine - aabb=" + std::to_string(stats.ballLineAABBFail) +
                          ",check=" + std::to_string(stats.ballLineCheck) + " - Sweep(items:" +
                          std::to_string(stats.sweepItems) + " checks:" + std::to_string(stats.sweepChecks) +
                          " potential:" + std::to_string(stats.sweepPotentialCollisions) + ")");
}

// Red marks the contact point and blue the place of the first body at the collision. The colour is
// put back at the end, because the event can arrive in the middle of other drawing.
void PhysicsEngineTest::OnCollisionGizmos(QZPhysics::Collision& collision) {
    const Color previous = PhysicsGizmos::color();
    if (drawCollision1) {
        PhysicsGizmos::SetColor(Color::red());
        PhysicsGizmos::DrawWireSphere(OnOwnGround(ToScene(collision.collisionPoint)), hitPointSize);
    }
    if (drawCollision2) {
        PhysicsGizmos::SetColor(Color::blue());
        PhysicsGizmos::DrawWireSphere(OnOwnGround(ToScene(collision.collidingBody1PositionAtCollision())),
                                      hitPointSize);
    }
    PhysicsGizmos::SetColor(previous);
}

void PhysicsEngineTest::OnAfterCollisionGizmos(QZPhysics::Collision& collision) {
    if (drawCollision3) {
        PhysicsGizmos::SetColor(Color::green());
        PhysicsGizmos::DrawWireSphere(OnOwnGround(ToScene(collision.body2.transformResolution.position)),
                                      hitPointSize);
    }
    // Unlike the green marker, which reads the resolution stored in the collision, this one reads
    // the live body through a pointer and needs it to be set.
    if (drawCollision4 && collision.body1.body) {
        PhysicsGizmos::SetColor(Color::yellow());
        PhysicsGizmos::DrawWireSphere(OnOwnGround(ToScene(collision.body1.body->currentTransform.position)),
                                      hitPointSize);
    }
}

void PhysicsEngineTest::DrawGizmoLine(Vector3 a, Vector3 b) const {
    PhysicsGizmos::DrawLine(OnOwnGround(a), OnOwnGround(b));
}

// Joins the tip of v under pose a with its tip under pose b, v being in the body's own axes. For a
// body that moves by 1 without turning, the line has length 1 whatever v is; turning adds the
// tip's own movement.
void PhysicsEngineTest::DrawGizmoRotLine(const QZPhysics::PhysicsBody::Transform& a,
                                         const QZPhysics::PhysicsBody::Transform& b, Vector3 v) const {
    const QZPhysics::Vector3 pv = ToPhysics(v);
    DrawGizmoLine(ToScene(a.position + a.rotation.Rotate(pv)), ToScene(b.position + b.rotation.Rotate(pv)));
}

Vector3 PhysicsEngineTest::OnOwnGround(Vector3 point) const {
    return Vector3Ex::OnGround(point, transform().position().y);
}
