#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
class Rigidbody;
class SceneObject;
}  // namespace engine

class BallData;
class MatchController;

// A ball or the jack of the classic match. The rigid body moves it; the ball adds its own rolling
// friction, a constant force against its motion that stops it outright rather than reverse it. Launch
// speeds come from the same friction, so a ball launched at a point on level ground rests there. It tells
// the match controller when it is launched, comes to rest and leaves the court.
class BallBase : public engine::Component {
public:
    // Speed at or below which the ball counts as still.
    float minBallVelocity = 0.01f;
    engine::Ref<engine::Rigidbody> myBody;
    engine::Transform* myTransform = nullptr;
    // Where the ball lay when the latest ball of the frame was launched (the controller writes it).
    engine::Vector3 startPosition;
    engine::Ref<engine::Renderer> modelRenderer;
    // Speed below which a rolling ball is stopped outright.
    float minVelocity = 0;
    float friction = 0.5f;
    engine::Ref<MatchController> match;
    // Launched and not yet reported at rest.
    bool trackingBall = false;
    // Until the match clears it when the jack settles.
    bool firstThrow = false;
    bool hasDrowned = false;
    engine::Ref<engine::SceneObject> marker;
    // Touched something while tracked: from then on it turns as it rolls.
    bool hitGround = false;

    int PlayerTag() const { return playerTag_; }
    void SetPlayerTag(int tag) { playerTag_ = tag; }

    void Init();
    // The jack is the ball whose object carries the tag "Jack".
    bool isJack() const;
    engine::Vector3 getBallPosition() const;
    bool HasDrowned() const { return hasDrowned; }

    // In hand: kinematic, without gravity, at the position.
    void ResetPositionTo(engine::Vector3 position);
    // Held for a throw: kinematic while active (a drowned ball is kinematic too, but inactive).
    bool isInHand() const;
    // Launches the ball so that it comes to rest at the target's horizontal position.
    void ThrowBallToPosition(engine::Vector3 target);
    void ThrowBall(engine::Vector3 velocity);
    bool isBallStill() const;
    // The ball left the court.
    virtual void BallDrowned();
    // Back on the court at rest: active, dynamic, with gravity.
    void ResetBall(engine::Vector3 position);
    // Back in hand for a new throw.
    void RethrowBall();
    // That look of that part of the ball-look asset; nothing when the asset has no such part.
    void AssembleBall(int lookIndex, int partIndex);
    // The look the player chose in the profile.
    void AssembleBallWithPlayerSettings();
    void SetBallColor(engine::Color color);

    bool BallThrownOutOfBounds() const;
    void StartTrackingBall();
    void ScaleBocce() {}

    // The legacy online match. From a sync record: a drowned ball is put away (kinematic, inactive), any
    // other is back in play; then its position, velocity and pre-throw position.
    void InitWithBallData(const BallData& record);
    // The opponent's throw: released (after one physics step when it was in hand) with that position and
    // velocity, and tracked.
    void RemoteBallUpdate(engine::Vector3 position, engine::Vector3 velocity);
    // A board record: released like a throw, then active exactly when the record says so, at its position
    // and velocity.
    void RemoteUpdatePos(const BallData& record);

    // Launch speed that the rolling friction brings to rest after `distance` under gravity `gravity`.
    static float LaunchSpeed(float friction, float gravity, float distance);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    // In hand: kinematic and without gravity; otherwise dynamic with gravity.
    void SetInHand(bool inHand);
    engine::Routine Launch(engine::Vector3 velocity);
    engine::Routine RemoteUpdate(engine::Vector3 position, engine::Vector3 velocity);
    engine::Routine RemoteRecord(int active, engine::Vector3 position, engine::Vector3 velocity);
    void ApplyRollingFriction(float step);

    int playerTag_ = 0;
};
