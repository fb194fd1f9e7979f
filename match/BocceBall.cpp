/*
 * Takes a ball through its frozen, rolling and destroyed conditions. ThrowBall starts a routine
 * that places, unfreezes and launches the body; FixedUpdate then brakes it on each physics step
 * until it rests, and Freeze ends the motion. Recorded state comes in through
 * DeserializeFromState, which hides and freezes a destroyed ball just as drowning does.
 */
#include "match/BocceBall.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "match/BPUtil.h"
#include "match/BoccePlayer.h"
#include "match/LaunchBallParams.h"
#include "online/records/QZBocceRecords.h"

using engine::Vector3;

namespace OrvaneGames::Bocce::V2 {

// The body is looked up on first use and again while the reference is empty, so callers must be
// ready for null.
engine::Rigidbody* BocceBall::myBody() {
    if (!myBody_) myBody_ = GetComponent<engine::Rigidbody>();
    return myBody_.get();
}

bool BocceBall::isFrozen() const {
    // myBody() is not const because it fills its cache; the cast lets a const query use it.
    const engine::Rigidbody* body = const_cast<BocceBall*>(this)->myBody();
    return body && body->isKinematic();
}

bool BocceBall::isStopped() const {
    const engine::Rigidbody* body = const_cast<BocceBall*>(this)->myBody();
    if (!body) return true;
    if (body->isKinematic()) return false;
    return body->velocity().Magnitude() <= minVelocity;
}

void BocceBall::PlaceAt(Vector3 position) {
    if (engine::Rigidbody* body = myBody())
        body->SetPosition(position);
    else
        transform().SetPosition(position);
}

void BocceBall::ThrowBall(const LaunchBallParams& launch, std::function<void()> onLaunched) {
    // A new throw replaces one that is still waiting, so two routines never place the same ball.
    StopAllRoutines();
    StartRoutine(Throw(launch, std::move(onLaunched)));
}

// Both parameters are taken by value: the coroutine resumes after the caller has returned, when
// references to the caller's objects could dangle.
engine::Routine BocceBall::Throw(LaunchBallParams launch, std::function<void()> onLaunched) {
    isThrown = true;
    PlaceAt(launch.position);
    Unfreeze();
    co_yield engine::NextFrame{};
    co_yield engine::WaitForFixedUpdate{};
    // Whatever moved the ball meanwhile, it starts from the launch position.
    PlaceAt(launch.position);
    if (engine::Rigidbody* body = myBody()) body->SetVelocity(launch.velocity);
    if (onLaunched) onLaunched();
}

void BocceBall::Freeze() {
    // Also cancels a throw that has not launched yet. Its onLaunched is then not called, so
    // whoever waits for the launch must watch isDestroyed too, as the simulation does.
    StopAllRoutines();
    if (engine::Rigidbody* body = myBody()) {
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
    }
}

void BocceBall::Unfreeze() {
    if (engine::Rigidbody* body = myBody()) {
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
    }
}

// A null player changes nothing, so an earlier owner's id and index stay. The target ball takes
// the owner's id but keeps its own colour.
void BocceBall::SetPlayer(const BoccePlayer* player, bool isTarget) {
    if (!player) return;
    playerId_ = player->data.playerId;
    playerIndex_ = player->data.playerIndex;
    if (!isTarget) SetColor(player->data.color);
}

void BocceBall::SetColor(engine::Color color) {
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>())
        if (renderer->enabled()) renderer->material().SetColor(color);
}

QZBocce::Ball BocceBall::SerializeStateToProto(Vector3 offset) const {
    QZBocce::Ball ball;
    ball.IsDestroyed = isDestroyed;
    // Positions are recorded relative to the offset, and DeserializeFromState adds it back: x = 5
    // with an offset of 2 is stored as 3 and returns as 5.
    Vector3 at = transform().position() - offset;
    ball.Position = BPUtil::ToVec(at.x, at.y, at.z);
    ball.Player = playerId_;
    ball.BallAndLevel = QZBocce::BallAndLevel{};
    return ball;
}

void BocceBall::DeserializeFromState(const QZBocce::Ball& state, Vector3 offset, bool isTarget,
                                     const BoccePlayer* owner) {
    // A recorded ball counts as thrown even if it was destroyed.
    isThrown = true;
    SetPlayer(owner, isTarget);
    if (state.IsDestroyed) {
        isDestroyed = true;
        gameObject()->SetActive(false);
        Freeze();
        return;
    }
    // A live ball is shown and placed, but neither frozen nor unfrozen; that is left to the
    // caller.
    isDestroyed = false;
    gameObject()->SetActive(true);
    PlaceAt(BPUtil::ToV3(state.Position ? &*state.Position : nullptr) + offset);
}

void BocceBall::Callback_BallDrowned() {
    isDestroyed = true;
    gameObject()->SetActive(false);
    Freeze();
}

void BocceBall::FixedUpdate() {
    ApplyFriction(engine::Time::FixedDeltaTime());
}

void BocceBall::ApplyFriction(float step) {
    engine::Rigidbody* body = myBody();
    if (!body || body->isKinematic()) return;
    Vector3 velocity = body->velocity();
    const float speed = velocity.Magnitude();
    // This is the limit isStopped uses, so a ball that counts as stopped is brought to a real
    // standstill instead of creeping on.
    if (speed <= minVelocity) {
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
        return;
    }
    const float mass = body->mass();
    const float force = mass * friction * engine::Physics::Gravity().Magnitude();
    const Vector3 direction = speed > 1e-5f ? velocity / speed : Vector3::zero();
    // The mass cancels out, leaving friction * gravity * step as the speed lost per step. With
    // gravity 10 and a step of 0.02 that is 0.4 * 10 * 0.02 = 0.08: a ball at 0.05 stops here, one
    // at 1 is only slowed.
    if (speed < force * (step / mass)) {
        // One step of the force would send the ball back: it stops dead instead.
        body->SetVelocity(Vector3::zero());
        // Clearing the local copy as well makes the axis below zero, so the ball is not turned in
        // the step that stops it.
        velocity = Vector3::zero();
    } else {
        body->AddForce(direction * -force);
    }
    // The visible roll; the body is a sphere, so turning it changes nothing of its motion.
    Vector3 axis = Vector3::Cross(Vector3::up(), velocity);
    axis = axis.Magnitude() > 1e-5f ? axis.Normalized() : Vector3::zero();
    const float scale = transform().localScale().x;
    // Purely vertical motion has a zero cross product with up and so no axis to roll about; a zero
    // scale would divide by zero below.
    if (axis == Vector3::zero() || scale == 0) return;
    const float degrees = velocity.Magnitude() * step * 180 / (scale * 6.2831855f);
    transform().SetRotation(engine::Quaternion::AngleAxis(degrees, axis) * transform().rotation());
}

}  // namespace OrvaneGames::Bocce::V2
