#pragma once
#include "engine/core/Math.h"

class QZNetwork;

// The active player's throw, sent to the opponent at release (type ThrowBall, 28 bytes of body).
class MThrowBall {
public:
    int ballID = 0;
    engine::Vector3 ballPosition;
    engine::Vector3 ballVelocity;

    void Send(QZNetwork& network) const;
    void Deserialize(QZNetwork& network);
};

// The floor point the active player aims at (type ChooseThrowDir, unreliable, 12 bytes of body).
class MChooseThrowDir {
public:
    engine::Vector3 activePoint;

    void Send(QZNetwork& network) const;
    void Deserialize(QZNetwork& network);
};

// The jack left the court: where it lay before the throw, where the receiver puts it back (type
// JackDrowned, 12 bytes of body).
class MJackDrowned {
public:
    engine::Vector3 JackPosition;

    void Send(QZNetwork& network) const;
    void Deserialize(QZNetwork& network);
};
