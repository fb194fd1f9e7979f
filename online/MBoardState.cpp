/*
 * Copies a board between records and carries it over the network. Send and Deserialize share one
 * fixed order of count, jack, thrown balls and end marker, so a change to one needs the same
 * change in the other. The ball records are reused from message to message, and ballsCount tells
 * how many are current.
 */
#include "online/MBoardState.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "online/QZNetwork.h"

void MBoardState::Init() {
    balls.assign(kMaxBalls, BallData{});
    jack = BallData{};
}

void MBoardState::Init(const MBoardState& other) {
    // Empties this board first, so the other must be a different object. The throw's start, owner
    // and drowned mark are not copied and stay at their defaults.
    Init();
    ballsCount = other.ballsCount;
    endMessage = other.endMessage;
    const size_t copied = std::min(other.balls.size(), balls.size());
    for (size_t i = 0; i < copied; ++i) InitBallData(other.balls[i], balls[i]);
    InitBallData(other.jack, jack);
}

void MBoardState::InitBallData(const BallData& from, BallData& to) {
    to.ClearBall();
    to.ballID = from.ballID;
    to.ballActive = from.ballActive;
    to.ballPosition = from.ballPosition;
    to.ballVelocity = from.ballVelocity;
}

bool MBoardState::Send(const std::vector<BallData>& thrown, const BallData* jack, QZNetwork& network) {
    const int count = static_cast<int>(thrown.size());
    // Checked before BeginWrite, so a refused board leaves no half-written message behind.
    if (count > kMaxBalls) {
        engine::Log::Error("Board of " + std::to_string(count) + " balls not sent: a board holds " +
                           std::to_string(kMaxBalls));
        return false;
    }
    network.BeginWrite(static_cast<int>(QZNetworkMessageType::BoardState));
    network.AddInt(count);
    WriteBoardBall(network, jack);
    for (const BallData& ball : thrown) WriteBoardBall(network, &ball);
    network.AddInt(kEndMarker);
    network.EndWrite();
    network.Send(true, 0);
    return true;
}

bool MBoardState::Deserialize(QZNetwork& network) {
    const int count = network.GetInt();
    if (count < 0 || count > kMaxBalls) {
        engine::Log::Error("Board message with " + std::to_string(count) + " balls refused");
        return false;
    }
    // Covers a record that Init never prepared; the loop below indexes up to count without a
    // further check.
    if (static_cast<int>(balls.size()) < kMaxBalls) balls.resize(kMaxBalls);
    ballsCount = count;
    ReadBoardBall(network, jack);
    // Records past the count keep their old contents: a board of five read after one of eight
    // leaves the last three as they were.
    for (int i = 0; i < count; ++i) ReadBoardBall(network, balls[static_cast<size_t>(i)]);
    endMessage = network.GetInt();
    // A wrong marker is only logged: the record is already filled, and the call still returns
    // true.
    if (endMessage != kEndMarker) engine::Log::Error("Error!! message hasn't ended yet");
    return true;
}
