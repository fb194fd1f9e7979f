#include "online/BallData.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "match/BallBase.h"
#include "online/QZNetwork.h"

void BallData::ClearBall() {
    ballID = -1;
    ballActive = -1;
    ballPosition = {};
    ballVelocity = {};
}

void WriteBoardBall(QZNetwork& network, const BallBase* ball) {
    if (!ball) {
        network.AddInt(-1);
        network.AddInt(-1);
        network.AddVector3({});
        network.AddVector3({});
        return;
    }
    network.AddInt(0);
    network.AddInt(ball->gameObject()->activeSelf() ? 1 : 0);
    network.AddVector3(ball->getBallPosition());
    network.AddVector3(ball->myBody ? ball->myBody->velocity() : engine::Vector3{});
}

void ReadBoardBall(QZNetwork& network, BallData& record) {
    record.ClearBall();
    record.ballID = network.GetInt();
    record.ballActive = network.GetInt();
    record.ballPosition = network.GetVector3();
    record.ballVelocity = network.GetVector3();
}
