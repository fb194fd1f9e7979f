#pragma once
#include "engine/core/Math.h"

class QZNetwork;

// One ball's state in the legacy match messages.
class BallData {
public:
    int ballID = 0;
    // 1 active, 0 inactive, -1 no ball.
    int ballActive = 0;
    engine::Vector3 ballPosition;
    engine::Vector3 ballVelocity;
    // Where the ball lay before the current throw.
    engine::Vector3 startPosition;
    // The owner's tag on the sender's side.
    int playerTag = 0;
    // The ball left the court.
    bool isDrowned = false;

    // No ball: id and active -1, position and velocity zero. The throw's start, the owner and the drowned
    // mark stay.
    void ClearBall();
};

// The board form of a ball (id, active, position, velocity: 32 bytes of the loopback encoding); a missing
// ball is written as no ball.
void WriteBoardBall(QZNetwork& network, const BallData* ball);
void ReadBoardBall(QZNetwork& network, BallData& record);
