#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}
namespace QZBocce {
struct Ball;
}

namespace OrvaneGames::Bocce::V2 {

class BoccePlayer;
struct LaunchBallParams;

// A ball (or the target ball) of the action-queue match: a rigid body with the game's own rolling
// friction, a constant force against its motion that stops it outright rather than reverse it. It stays
// frozen (kinematic, without gravity) except while a simulation runs. A ball that left the field is
// destroyed: hidden, frozen and kept in the list so that later balls keep their indices.
class BocceBall : public engine::Component {
public:
    static constexpr float minVelocity = 0.01f;
    static constexpr float friction = 0.4f;

    bool isDestroyed = false;
    bool isThrown = false;

    engine::Rigidbody* myBody();
    const std::string& playerId() const { return playerId_; }
    int playerIndex() const { return playerIndex_; }
    // Never while frozen; otherwise at a speed of at most minVelocity (or without a body).
    bool isStopped() const;
    bool isFrozen() const;

    // Places the ball at the launch position and makes it dynamic, waits a frame and the next physics
    // step, places it there again and gives it the launch velocity; then calls `onLaunched`.
    void ThrowBall(const LaunchBallParams& launch, std::function<void()> onLaunched);
    void Freeze();
    void Unfreeze();
    void SetPlayer(const BoccePlayer* player, bool isTarget);
    void SetColor(engine::Color color);
    QZBocce::Ball SerializeStateToProto(engine::Vector3 offset) const;
    void DeserializeFromState(const QZBocce::Ball& state, engine::Vector3 offset, bool isTarget,
                              const BoccePlayer* owner);
    // The out-of-bounds volume's report: the ball left the field.
    void Callback_BallDrowned();
    void SetBallToDestroyed() { Callback_BallDrowned(); }

    // One physics step of rolling friction (FixedUpdate runs it with the fixed step).
    void ApplyFriction(float step);

protected:
    void FixedUpdate() override;

private:
    engine::Routine Throw(LaunchBallParams launch, std::function<void()> onLaunched);
    void PlaceAt(engine::Vector3 position);

    engine::Ref<engine::Rigidbody> myBody_;
    std::string playerId_;
    int playerIndex_ = 0;
};

}  // namespace OrvaneGames::Bocce::V2
