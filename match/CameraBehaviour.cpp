/*
 * Slides the camera along z after a rolling ball and brings it back to the position read in Awake.
 * Following works in two ways: Update does it while moveCam is set, using ballStop, and a routine
 * stepped by its owner does it with a stop line derived from the jack. Returning also has two: an
 * eased routine, or a pause followed by MoveFromTo, whose done event fires the stored callback.
 * All of them share initialPosition, so Awake must come before any return.
 */
#include "match/CameraBehaviour.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using engine::Vector3;

namespace {
constexpr float kReturnPause = 1;
constexpr float kReturnSpeed = 30;
constexpr float kStopLineShare = 0.33f;
}  // namespace

CameraBehaviour* CameraBehaviour::Instance() {
    return engine::SceneObject::FindComponent<CameraBehaviour>("Main Camera");
}

void CameraBehaviour::Awake() {
    initialPosition = transform().position();
    move.onMoveDone.Add(this, &CameraBehaviour::OnMoveToInitialDone);
}

void CameraBehaviour::Update() {
    if (moveCam) {
        if (engine::SceneObject* ball = ballTransform.get()) {
            float ballZ = ball->transform().position().z;
            Vector3 at = transform().position();
            // With the ball at z 3 and the camera at 5.5, the distance 2.5 reaches the gap of 2
            // and the camera goes to z 5. A ball nearer than the gap leaves it in place, so it
            // never backs away from a fresh throw.
            if (ballZ >= ballStop && std::fabs(ballZ - at.z) >= minDistance)
                transform().SetPosition({at.x, at.y, ballZ + minDistance});
        }
    }
    // Stepped whether or not a ball is followed, because the return runs with moveCam off.
    move.Update();
}

void CameraBehaviour::FollowBall(engine::SceneObject* ball) {
    ballTransform = ball;
    moveCam = true;
}

void CameraBehaviour::StopFollowingAndReset() {
    moveCam = false;
    transform().SetPosition(initialPosition);
}

void CameraBehaviour::MoveToInitialPosition(OnDone onDone) {
    // There is room for one callback: a second call during a return replaces the first, which is
    // then not called.
    onMoveToInitialDoneDelegate = std::move(onDone);
    // Off at once, so Update does not keep chasing the ball during the pause.
    moveCam = false;
    StartRoutine(ReturnAfterPause());
}

engine::Routine CameraBehaviour::ReturnAfterPause() {
    co_yield engine::WaitForSeconds{kReturnPause};
    move.Move(gameObject(), transform().position(), initialPosition, kReturnSpeed);
}

void CameraBehaviour::OnMoveToInitialDone() {
    // Taken out and cleared before the call, so a callback that starts another return can store
    // its own without losing it here.
    OnDone done = std::move(onMoveToInitialDoneDelegate);
    onMoveToInitialDoneDelegate = nullptr;
    if (done) done();
}

void CameraBehaviour::DelayAndExecute(float delay, OnDone onDone) {
    StartRoutine(Delayed(delay, std::move(onDone)));
}

engine::Routine CameraBehaviour::Delayed(float delay, OnDone onDone) {
    co_yield engine::WaitForSeconds{delay};
    if (onDone) onDone();
}

float CameraBehaviour::GetBallStop(const engine::SceneObject* jack) const {
    // For a jack at z -4 and a gap of 2 the line lies at -4 + 0.66 = -3.34, a little before the
    // jack as seen from the thrower.
    return jack ? jack->transform().position().z + kStopLineShare * minDistance : ballStop;
}

Vector3 CameraBehaviour::GetCameraPositionToFollowBall(const engine::SceneObject* ball, float stopZ) const {
    Vector3 at = transform().position();
    if (!ball) return at;
    float ballZ = ball->transform().position().z;
    // The rule of Update with the stop line passed in. Staying put is answered with the current
    // position, so the caller can set the result unconditionally.
    if (ballZ < stopZ || std::fabs(ballZ - at.z) < minDistance) return at;
    return {at.x, at.y, ballZ + minDistance};
}

engine::Routine CameraBehaviour::MoveToInitialPositionAction(engine::EaseType easing, float speed) {
    const Vector3 start = transform().position();
    const Vector3 end = initialPosition;
    // Written as a negation so that NaN is refused along with zero and negative speeds; the camera
    // still gets home, by a jump.
    if (!(speed > 0)) {
        engine::Log::Error("Camera return refused: speed " + std::to_string(speed));
        StopFollowingAndReset();
        co_return;
    }
    const float duration = (start - end).Magnitude() / speed;
    // 15 units at speed 30 take 0.5 s. The pass that steps beyond the duration is clamped to
    // progress 1. From home itself the duration is 0, and progress 0 avoids dividing by it.
    for (float t = 0; duration >= t;) {
        t += engine::Time::DeltaTime();
        float progress = duration > 0 ? engine::Mathf::Clamp01(t / duration) : 0;
        float eased = engine::Mathf::Clamp01(engine::Easing::Evaluate(easing, progress));
        transform().SetPosition(start + (end - start) * eased);
        co_yield engine::NextFrame{};
    }
    StopFollowingAndReset();
}

engine::Routine CameraBehaviour::UpdateCameraPositionAction(engine::Ref<engine::SceneObject> ball,
                                                            engine::Ref<engine::SceneObject> jack) {
    // Read once, so a jack knocked away later does not shift the stop line during the follow.
    const float stopZ = GetBallStop(jack.get());
    for (;;) {
        transform().SetPosition(GetCameraPositionToFollowBall(ball.get(), stopZ));
        co_yield engine::NextFrame{};
    }
}

void CameraBehaviour::moveToOriginal() {
    // Both positions taken as vectors from the world origin: angle and length are interpolated.
    Vector3 from = transform().position();
    // The frame time itself is the fraction: a 0.02 s frame covers 2% of the remaining turn and
    // length, so the approach slows down near home.
    float t = engine::Mathf::Clamp01(engine::Time::DeltaTime());
    float fromLength = from.Magnitude(), toLength = initialPosition.Magnitude();
    float length = fromLength + (toLength - fromLength) * t;
    // A vector of almost no length has no direction to rotate, and dividing by it would fail, so a
    // straight interpolation is used.
    if (fromLength <= 1e-5f || toLength <= 1e-5f) {
        transform().SetPosition(Vector3::Lerp(from, initialPosition, t));
        return;
    }
    engine::Quaternion turn = engine::Quaternion::FromToRotation(from, initialPosition);
    Vector3 direction =
        engine::Quaternion::Slerp(engine::Quaternion::identity(), turn, t) * (from / fromLength);
    transform().SetPosition(direction * length);
}
