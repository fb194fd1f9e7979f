/*
 * Sends and reads three small match messages, each with a fixed field order and neither count nor
 * version, so both directions must change together. The throw and the lost jack go out reliably,
 * the aim point does not.
 */
#include "online/MThrowBall.h"

#include "foundation/QZDebug.h"
#include "online/QZNetwork.h"

namespace {
int TypeOf(QZNetworkMessageType type) {
    return static_cast<int>(type);
}
}  // namespace

void MThrowBall::Send(QZNetwork& network) const {
    QZDebug::DebugLog("Sending Throw");
    network.BeginWrite(TypeOf(QZNetworkMessageType::ThrowBall));
    network.AddInt(ballID);
    network.AddVector3(ballPosition);
    network.AddVector3(ballVelocity);
    network.EndWrite();
    network.Send(true, 0);
}

// The type given to BeginWrite is not read here: the network must already stand at the first body
// field.
void MThrowBall::Deserialize(QZNetwork& network) {
    ballID = network.GetInt();
    ballPosition = network.GetVector3();
    ballVelocity = network.GetVector3();
}

void MChooseThrowDir::Send(QZNetwork& network) const {
    network.BeginWrite(TypeOf(QZNetworkMessageType::ChooseThrowDir));
    network.AddVector3(activePoint);
    network.EndWrite();
    // An aim message may get lost; each one carries the whole point, so none depends on an earlier
    // one.
    network.Send(false, 0);
}

void MChooseThrowDir::Deserialize(QZNetwork& network) {
    activePoint = network.GetVector3();
}

void MJackDrowned::Send(QZNetwork& network) const {
    QZDebug::DebugLog("Sending jack drowned message");
    network.BeginWrite(TypeOf(QZNetworkMessageType::JackDrowned));
    network.AddVector3(JackPosition);
    network.EndWrite();
    network.Send(true, 0);
}

void MJackDrowned::Deserialize(QZNetwork& network) {
    JackPosition = network.GetVector3();
}
