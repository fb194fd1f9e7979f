#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Easing.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "match/MoveFromTo.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

// The match camera on the scene object "Main Camera". While a thrown ball rolls down the court the camera
// slides along z behind it, keeping a gap, until the ball passes a stop line in front of the jack; between
// throws it goes back to the pose it had at creation.
class CameraBehaviour : public engine::Component {
public:
    using OnDone = std::function<void()>;

    engine::Ref<engine::Camera> MyCamera;
    float smoothTime = 0.3f;
    bool moveCam = false;
    engine::Ref<engine::SceneObject> ballTransform;
    // The z of the stop line: the camera no longer follows a ball beyond it.
    float ballStop = -7;
    engine::Vector3 initialPosition;
    // The gap kept behind a followed ball, along z.
    float minDistance = 2;
    MoveFromTo move;
    OnDone onMoveToInitialDoneDelegate;

    // The camera behaviour of the scene object "Main Camera", or null.
    static CameraBehaviour* Instance();

    // Follows the ball; set ballStop first.
    void FollowBall(engine::SceneObject* ball);
    // Stops following and puts the camera home at once. A return already under way still calls back.
    void StopFollowingAndReset();
    // After 1 s of game time moves home at 30 units per second, then calls `onDone` once.
    void MoveToInitialPosition(OnDone onDone);
    bool IsMoving() const { return moveCam; }
    void DelayAndExecute(float delay, OnDone onDone);
    // The stop line for a jack (ballStop without one).
    float GetBallStop(const engine::SceneObject* jack) const;
    // Where the camera goes to follow the ball with that stop line.
    engine::Vector3 GetCameraPositionToFollowBall(const engine::SceneObject* ball, float stopZ) const;
    // Routines of the action-queue model, run by their owner: an eased return home that ends with
    // StopFollowingAndReset, and a follow of the ball that never ends by itself.
    engine::Routine MoveToInitialPositionAction(engine::EaseType easing, float speed);
    engine::Routine UpdateCameraPositionAction(engine::Ref<engine::SceneObject> ball,
                                               engine::Ref<engine::SceneObject> jack);
    // A frame-time fraction of the way home.
    void moveToOriginal();

protected:
    void Awake() override;
    void Update() override;

private:
    void OnMoveToInitialDone();
    engine::Routine ReturnAfterPause();
    engine::Routine Delayed(float delay, OnDone onDone);
};
