/*
 * Clears a ball record and moves it through the network buffer as id, active value, position and
 * velocity, an order that writer and reader must share.
 */
#include "online/BallData.h"

#include "online/QZNetwork.h"

void BallData::ClearBall() {
    ballID = -1;
    ballActive = -1;
    ballPosition = {};
    ballVelocity = {};
}

void WriteBoardBall(QZNetwork& network, const BallData* ball) {
    // A missing ball still writes four values, the same ones ClearBall sets, so the reader stays
    // aligned.
    if (!ball) {
        network.AddInt(-1);
        network.AddInt(-1);
        network.AddVector3({});
        network.AddVector3({});
        return;
    }
    network.AddInt(ball->ballID);
    network.AddInt(ball->ballActive);
    network.AddVector3(ball->ballPosition);
    network.AddVector3(ball->ballVelocity);
}

void ReadBoardBall(QZNetwork& network, BallData& record) {
    record.ClearBall();
    record.ballID = network.GetInt();
    record.ballActive = network.GetInt();
    record.ballPosition = network.GetVector3();
    record.ballVelocity = network.GetVector3();
}
