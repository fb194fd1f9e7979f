/*
 * Runs one ball through its states: in hand, launched, rolling, at rest or drowned. A throw goes
 * through the Launch routine, which releases the body, gives it its speed and starts tracking.
 * From then on FixedUpdate brakes the ball at each physics step and reports to the match
 * controller once it is still. BallDrowned ends tracking early with a report of its own. The
 * online functions at the end put received positions and velocities into the same body and flags.
 */
#include "match/BallBase.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "match/MatchController.h"
#include "online/BallData.h"
#include "profile/BocceAssembler.h"
#include "profile/BocceModelConfig.h"

using engine::Vector3;

// Friction slows the ball by coefficient times gravity, and stopping over a distance takes the
// root of twice that deceleration times the distance. With 0.5, 9.81 and 4, the speed is about
// 6.26.
float BallBase::LaunchSpeed(float frictionCoefficient, float gravity, float distance) {
    return std::sqrt(2 * frictionCoefficient * gravity * distance);
}

void BallBase::Awake() {
    Init();
}

void BallBase::Init() {
    firstThrow = true;
    match = MatchController::Instance();
    myBody = GetComponent<engine::Rigidbody>();
    myTransform = &transform();
    marker = gameObject()->FindChild("Marker");
}

bool BallBase::isJack() const {
    return gameObject()->CompareTag("Jack");
}

Vector3 BallBase::getBallPosition() const {
    return transform().position();
}

// Both settings change together, because isInHand looks only at the kinematic one.
void BallBase::SetInHand(bool inHand) {
    if (engine::Rigidbody* body = myBody.get()) {
        body->SetIsKinematic(inHand);
        body->SetUseGravity(!inHand);
    }
}

bool BallBase::isInHand() const {
    const engine::Rigidbody* body = myBody.get();
    return body && body->isKinematic() && gameObject()->activeInHierarchy();
}

void BallBase::ResetPositionTo(Vector3 position) {
    SetInHand(true);
    transform().SetPosition(position);
}

void BallBase::ThrowBallToPosition(Vector3 target) {
    // Only the horizontal distance counts: the target is taken to the ball's own height.
    Vector3 position = getBallPosition();
    target.y = position.y;
    Vector3 offset = target - position;
    float speed = LaunchSpeed(friction, engine::Physics::Gravity().Magnitude(), offset.Magnitude());
    ThrowBall(offset.Normalized() * speed);
}

void BallBase::ThrowBall(Vector3 velocity) {
    StartRoutine(Launch(velocity));
}

// The velocity is passed by value, since the routine resumes after ThrowBall has returned.
engine::Routine BallBase::Launch(Vector3 velocity) {
    SetInHand(false);
    co_yield engine::NextFrame{};
    co_yield engine::WaitForFixedUpdate{};
    // Set only after the release and a physics step, when the body is dynamic again.
    if (engine::Rigidbody* body = myBody.get()) body->SetVelocity(velocity);
    if (MatchController* controller = match.get()) controller->BallThrown(*this);
    // Tracking starts after the velocity is set; otherwise FixedUpdate could take the waiting ball
    // for one that has already come to rest.
    trackingBall = true;
    hasDrowned = false;
}

bool BallBase::isBallStill() const {
    const engine::Rigidbody* body = myBody.get();
    // A ball without a body counts as still.
    return !body || body->velocity().Magnitude() <= minBallVelocity;
}

void BallBase::FixedUpdate() {
    ApplyRollingFriction(engine::Time::FixedDeltaTime());
    if (trackingBall && isBallStill()) {
        // Cleared before the call, so each throw is reported at rest once and nothing the
        // controller starts in response is overwritten.
        trackingBall = false;
        if (MatchController* controller = match.get()) controller->BallStoppedNotify();
    }
}

void BallBase::ApplyRollingFriction(float step) {
    engine::Rigidbody* body = myBody.get();
    if (!body || body->isKinematic()) return;
    Vector3 velocity = body->velocity();
    float speed = velocity.Magnitude();
    // With minVelocity at 0 this branch is not taken, and the check further down does the
    // stopping.
    if (speed < minVelocity) {
        body->SetVelocity(Vector3::zero());
        return;
    }
    const float mass = body->mass();
    const float force = friction * mass * engine::Physics::Gravity().Magnitude();
    // The right side is the speed that friction takes away in one step; the mass cancels out. With
    // friction 0.5, gravity 9.81 and a step of 0.02 it is about 0.098, so a ball at 0.05 is
    // stopped and one at 1 is braked.
    if (speed < force * (step / mass)) {
        // One step of the force would send the ball back: it stops dead instead.
        body->SetVelocity(Vector3::zero());
        // The local copies are cleared as well, so the roll below adds no turn for a stopped ball.
        velocity = Vector3::zero();
        speed = 0;
    } else {
        body->AddForce(velocity.Normalized() * -force);
    }
    if (!hitGround) return;
    // The visible roll; the body is a sphere, so turning it changes nothing of its motion.
    Vector3 axis = Vector3::Cross(Vector3::up(), velocity).Normalized();
    float scale = myTransform->localScale().x;
    // A ball at rest or moving straight up or down has no horizontal axis to roll about, and a
    // zero scale would divide by zero below.
    if (axis == Vector3::zero() || scale == 0) return;
    float degrees = speed * step * 180 / (scale * 2 * engine::Mathf::PI);
    // The new turn stands on the left, so it is applied about the world axis whatever way the ball
    // already faces.
    myTransform->SetRotation(engine::Quaternion::AngleAxis(degrees, axis) * myTransform->rotation());
}

void BallBase::OnCollisionEnter(const engine::Collision&) {
    // Contacts before tracking starts, such as those of a ball in hand, do not set off the visible
    // roll.
    if (trackingBall) hitGround = true;
}

// The jack is put away like any ball but is not marked as drowned. The controller is told last,
// when the ball is already inactive and untracked, so no report of coming to rest follows.
void BallBase::BallDrowned() {
    if (!isJack()) hasDrowned = true;
    // Cleared while the body may still be dynamic, before the next line makes it kinematic.
    if (engine::Rigidbody* body = myBody.get()) body->SetVelocity(Vector3::zero());
    SetInHand(true);
    gameObject()->SetActive(false);
    trackingBall = false;
    if (MatchController* controller = match.get()) controller->BallDrownedNotify(*this);
}

void BallBase::ResetBall(Vector3 position) {
    gameObject()->SetActive(true);
    // Released first, so that the velocity below is written to a dynamic body.
    SetInHand(false);
    transform().SetPosition(position);
    if (engine::Rigidbody* body = myBody.get()) body->SetVelocity(Vector3::zero());
}

void BallBase::RethrowBall() {
    SetInHand(true);
}

void BallBase::AssembleBall(int lookIndex, int partIndex) {
    const BocceModelConfig* models = BocceModelConfig::instance();
    const BocceModelConfig::BoccePart* part = models ? models->GetBoccePart(partIndex) : nullptr;
    auto* assembler = GetComponent<BocceAssembler>();
    // A missing model asset, part or assembler leaves the ball's look unchanged.
    if (part && assembler) part->ApplyLook(*assembler, lookIndex);
}

void BallBase::AssembleBallWithPlayerSettings() {
    const BocceModelConfig* models = BocceModelConfig::instance();
    auto* assembler = GetComponent<BocceAssembler>();
    if (models && assembler) models->CreateBocce(*assembler);
}

void BallBase::SetBallColor(engine::Color color) {
    if (engine::Renderer* renderer = modelRenderer.get()) renderer->material().SetColor(color);
}

bool BallBase::BallThrownOutOfBounds() const {
    // Height alone decides: a ball below 0 counts as out, wherever it is along the court.
    return getBallPosition().y < 0;
}

void BallBase::StartTrackingBall() {
    trackingBall = true;
    hasDrowned = false;
}

// ---- the legacy online match --------------------------------------------------------------------------

void BallBase::InitWithBallData(const BallData& record) {
    if (record.isDrowned) {
        SetInHand(true);
        gameObject()->SetActive(false);
    } else {
        SetInHand(false);
        gameObject()->SetActive(true);
    }
    hasDrowned = record.isDrowned;
    transform().SetPosition(record.ballPosition);
    // A drowned ball was made kinematic above and takes no velocity, though it still gets its
    // recorded position.
    if (engine::Rigidbody* body = myBody.get(); body && !body->isKinematic())
        body->SetVelocity(record.ballVelocity);
    startPosition = record.startPosition;
}

void BallBase::RemoteBallUpdate(Vector3 position, Vector3 velocity) {
    StartRoutine(RemoteUpdate(position, velocity));
}

void BallBase::RemoteUpdatePos(const BallData& record) {
    StartRoutine(RemoteRecord(record.ballActive, record.ballPosition, record.ballVelocity));
}

// Only a ball in hand has to wait a physics step. Gravity already acts on it during that wait, so
// position and velocity are written afterwards and overwrite any drift.
engine::Routine BallBase::RemoteUpdate(Vector3 position, Vector3 velocity) {
    if (const engine::Rigidbody* body = myBody.get(); body && body->isKinematic()) {
        SetInHand(false);
        co_yield engine::WaitForFixedUpdate{};
    }
    transform().SetPosition(position);
    if (engine::Rigidbody* body = myBody.get()) body->SetVelocity(velocity);
    trackingBall = true;
    hasDrowned = false;
}

// Unlike RemoteUpdate, this does not start tracking, so a board record by itself leads to no
// report of rest. Only an active value of 1 means active.
engine::Routine BallBase::RemoteRecord(int active, Vector3 position, Vector3 velocity) {
    // An inactive ball would not come back from its wait.
    if (active == 1) gameObject()->SetActive(true);
    if (const engine::Rigidbody* body = myBody.get(); body && body->isKinematic()) {
        SetInHand(false);
        co_yield engine::WaitForFixedUpdate{};
    }
    // Applied after the wait, because a ball deactivated earlier would not resume to receive its
    // position and velocity.
    gameObject()->SetActive(active == 1);
    transform().SetPosition(position);
    if (engine::Rigidbody* body = myBody.get()) body->SetVelocity(velocity);
}
