#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Prefab;
}

class ArrowController;
class BallBase;
class MatchController;

// One of the two players of a classic match. The match controller asks the active player to throw the
// jack or a ball; the player makes the ball in hand, aims and launches it at a point of the court.
class PlayerBase : public engine::Component {
public:
    engine::Ref<BallBase> ball;
    engine::Ref<MatchController> match;
    engine::Ref<ArrowController> arrow;
    // Where a ball waits in hand: the bottom centre of the main camera's view on the aim plane.
    engine::Vector3 IdleBallPosition;
    // Aiming with a ball in hand.
    bool inThrow = false;

    int PlayerTag() const { return playerTag_; }
    void SetPlayerTag(int tag) { playerTag_ = tag; }
    engine::Color PlayerColor() const { return playerColor_; }
    void SetPlayerColor(engine::Color color) { playerColor_ = color; }

    // The shortest and longest throw of the ball, as fractions of the court's length.
    virtual float minArrowDistanceForBall(const BallBase& ball) const;
    virtual float maxArrowDistanceForBall(const BallBase& ball) const;
    // Makes a ball from a template; the base makes none.
    virtual BallBase* CreateBall(const engine::Prefab& ballTemplate);
    virtual void StartThrow() {}
    virtual void DoStartJackThrow(BallBase& jack);
    virtual void DoStartBallThrow(BallBase& ball);
    virtual void StartJackThrow(const engine::Prefab& jackTemplate);
    // The jack that left the court on its own throw, back in hand for this player.
    virtual void RestartJackThrow(BallBase& jack);
    virtual void StartTurn(const engine::Prefab& ballTemplate);

    void Init();
    BallBase* CreateBallGeneric(const engine::Prefab& ballTemplate);
    void DestroyHeldBall();

protected:
    void Awake() override { Init(); }
    float FieldLength() const;

private:
    int playerTag_ = 0;
    engine::Color playerColor_ = engine::Color::white();
};
