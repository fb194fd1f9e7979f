#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "match/PlayerBase.h"

// The opponent of the legacy online match, driven by the messages of the other device: it shows the aim
// the opponent sends and replays the opponent's throw on this court.
class RemotePlayer : public PlayerBase {
public:
    // The aim point last received, and the one shown, which moves towards it.
    engine::Vector3 remotePointingPosition;
    engine::Vector3 remoteStartingPosition;
    float minThrowZ = 7;
    engine::Plane floor;

    // The ball in the opponent's look (the jack as it comes).
    BallBase* CreateBall(const engine::Prefab& ballTemplate) override;
    void StartThrow() override;

    void RemoteArrowUpdate(engine::Vector3 point) { remotePointingPosition = point; }
    void ChooseThrowDir() {}
    // The opponent's throw: the ball in hand leaves with that position and velocity. A throw without a
    // speed is ignored.
    void ThrowBall(engine::Vector3 position, engine::Vector3 velocity);

protected:
    void Awake() override;
    void Update() override;
};
