/*
 * Writes and reads a full match snapshot as one flat sequence of values. A flag comes before the
 * jack and the ball in throw, and a count before the thrown list, so the reader knows which balls
 * follow. Both directions must change together, because a single value added on one side shifts
 * everything after it. Tags and scores pass through unconverted.
 */
#include "online/MGameSync.h"

#include <string>

#include "engine/core/Log.h"
#include "online/QZNetwork.h"

namespace {

// The sync form: the board form, then the throw's start, the owner and the drowned mark. Null writes no
// ball.
void WriteSyncBall(QZNetwork& network, const BallData* ball) {
    const BallData none = [] {
        BallData empty;
        // ClearBall leaves the start, owner and drowned mark alone, so they are set by hand; the
        // owner becomes -1, since 0 is a real player's tag.
        empty.ClearBall();
        empty.playerTag = -1;
        empty.isDrowned = false;
        empty.startPosition = {};
        return empty;
    }();
    const BallData& shown = ball ? *ball : none;
    network.AddInt(shown.ballID);
    network.AddInt(shown.ballActive);
    network.AddVector3(shown.ballPosition);
    network.AddVector3(shown.ballVelocity);
    network.AddVector3(shown.startPosition);
    network.AddInt(shown.playerTag);
    network.AddBool(shown.isDrowned);
}

// Takes the values in exactly the order WriteSyncBall adds them.
void ReadSyncBall(QZNetwork& network, BallData& record) {
    record.ClearBall();
    record.ballID = network.GetInt();
    record.ballActive = network.GetInt();
    record.ballPosition = network.GetVector3();
    record.ballVelocity = network.GetVector3();
    record.startPosition = network.GetVector3();
    record.playerTag = network.GetInt();
    record.isDrowned = network.GetBool();
}

}  // namespace

void MGameSync::Send(QZNetwork& network) const {
    network.BeginWrite(static_cast<int>(QZNetworkMessageType::GameSync));
    network.AddInt(activePlayerTag);
    network.AddInt(p1Score);
    network.AddInt(p2Score);
    network.AddBool(isJackThrown);
    // With the flag false nothing is written for the jack, and the count follows directly.
    if (isJackThrown) WriteSyncBall(network, &jack);
    network.AddInt(static_cast<int>(thrown.size()));
    for (const BallData& ball : thrown) WriteSyncBall(network, &ball);
    network.AddBool(inThrow);
    if (inThrow) WriteSyncBall(network, &inThrowBall);
    network.AddBool(isCamMoving);
    network.AddBool(trackingBall);
    network.EndWrite();
    network.Send(true, 0);
}

bool MGameSync::Deserialize(QZNetwork& network) {
    activePlayerTag = network.GetInt();
    p1Score = network.GetInt();
    p2Score = network.GetInt();
    isJackThrown = network.GetBool();
    // Reset even when no jack follows, so that one from an earlier sync does not linger in the
    // record.
    jack = BallData{};
    if (isJackThrown) ReadSyncBall(network, jack);
    const int count = network.GetInt();
    // Must come before the assign, where a negative count cast to size_t would ask for an enormous
    // list. On refusal the scores, active tag and jack are already the new ones, while the thrown
    // list and everything after it keep their earlier values.
    if (count < 0 || count > kMaxBalls) {
        engine::Log::Error("Game sync with " + std::to_string(count) + " balls refused");
        return false;
    }
    thrown.assign(static_cast<size_t>(count), BallData{});
    for (BallData& ball : thrown) ReadSyncBall(network, ball);
    inThrow = network.GetBool();
    // The same reset as for the jack: without a throw in progress the record holds a default ball.
    inThrowBall = BallData{};
    if (inThrow) ReadSyncBall(network, inThrowBall);
    isCamMoving = network.GetBool();
    trackingBall = network.GetBool();
    return true;
}
