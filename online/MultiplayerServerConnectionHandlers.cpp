/*
 * Sets up, keeps alive and ends LAN connections. The joining end repeats a connection request
 * until a first accepted message tells it the other end's id; the host answers a request by making
 * its own ConnectionHandler, whose heartbeats are that message. From then on both ends send
 * heartbeats, and either removes its handler when the other falls silent. Other accepted messages
 * wait in unreadMessages for a reader.
 */
#include "online/MultiplayerServerConnectionHandlers.h"

#include <chrono>

#include "foundation/QZDebug.h"

namespace MultiplayerServerConnectionHandlers {

using Type = UDPMessageBase::MessageType;

void ConnectionHandler::OnAddedToServer(QZUDPNetworkServer* s) {
    MessageHandler::OnAddedToServer(s);
    // The id is taken before the routine starts, since requests and heartbeats both carry it.
    myId = s->NextClientId();
    heartbeatsRoutine = s->StartRoutine(SendHeartbeatEvery(0.25f));
}

void ConnectionHandler::OnRemovedFromServer(QZUDPNetworkServer* s) {
    if (s && heartbeatsRoutine) s->StopRoutine(heartbeatsRoutine);
    // Cleared so that a second removal does not stop the routine again.
    heartbeatsRoutine = 0;
    MessageHandler::OnRemovedFromServer(s);
}

bool ConnectionHandler::CanAcceptMessage(const UDPMessageBase& message) {
    // The id alone is a small number any host on the network could guess; the other end's address and
    // port must match too.
    return message.receiverId == myId && message.senderAddress.Equals(receiver.Address) &&
           message.senderPort == receiver.Port && MessageHandler::CanAcceptMessage(message);
}

void ConnectionHandler::OnMessageReceived(const std::shared_ptr<UDPMessageBase>& message) {
    // Noted before the type is looked at, so a bare heartbeat also keeps the connection active.
    lastReceievedMessageTime = engine::Clock::LocalNow();
    isReceiverIdKnown = true;
    receiverId = message->senderId;
    if (message->type == Type::HeartbeatMessage) return;
    if (message->type == Type::ConnectionReject) {
        if (QZUDPNetworkServer* s = server.get()) s->RemoveHandler(this);
        // Nothing of the handler is used after its removal, which may release it.
        return;
    }
    unreadMessages.push_back(message);
}

engine::Routine ConnectionHandler::SendHeartbeatEvery(float delay) {
    while (true) {
        QZUDPNetworkServer* s = server.get();
        if (!s) co_return;
        if (!isReceiverIdKnown) {
            // Sent directly, as Send would stamp a receiverId that is not known yet. Requests
            // repeat without a time limit; the silence limit applies once the id is known.
            RequestConnectionMessage request(myId);
            QZDebug::Log("ConnectionHandler - RequestConnection");
            s->SendMessage(receiver.Address, receiver.Port, request.SerializeToBytes(LanAppName()));
        } else if (!isActive()) {
            // Removing stops this routine; nothing of the handler is touched after it.
            s->RemoveHandler(this);
            co_return;
        } else {
            HeartbeatMessage heartbeat;
            Send(heartbeat);
        }
        co_yield engine::WaitForSeconds{delay};
    }
}

bool ConnectionHandler::isActive() const {
    if (!isReceiverIdKnown) return false;
    std::chrono::duration<double> elapsed = engine::Clock::LocalNow() - lastReceievedMessageTime;
    // With the default of 10, a silence of 9.9 s is still active and one of exactly 10 s is not.
    // The routine notices at its next 0.25 s step.
    return elapsed.count() < secondsTillDeactivateConnection;
}

void ConnectionHandler::Send(UDPMessageBase& message) {
    // Both ids are overwritten, so callers need not fill them in. Without a server the message is
    // dropped.
    message.senderId = myId;
    message.receiverId = receiverId;
    if (QZUDPNetworkServer* s = server.get())
        s->SendMessage(receiver.Address, receiver.Port, message.SerializeToBytes(LanAppName()));
}

bool AcceptConnectionsHandler::CanAcceptMessage(const UDPMessageBase& message) {
    return message.type == Type::RequestConnection;
}

void AcceptConnectionsHandler::OnMessageReceived(const std::shared_ptr<UDPMessageBase>& message) {
    QZDebug::Log("AcceptConnectionsHandler - OnMessageReceived");
    QZUDPNetworkServer* s = server.get();
    if (!s) return;
    int connections = 0;
    bool existing = false;
    for (auto& handler : s->handlers) {
        auto* connection = dynamic_cast<ConnectionHandler*>(handler.get());
        if (!connection) continue;
        ++connections;
        if (connection->receiver.Address.Equals(message->senderAddress) && connection->isReceiverIdKnown &&
            connection->receiverId == message->senderId)
            existing = true;
    }
    // A repeated request that crossed the first heartbeat belongs to the connection already made.
    if (existing) return;
    // With maxConnections 1, the first request finds 0 connections and is accepted, and one from
    // another client finds 1 and is rejected. Repeats have returned above; otherwise a full host
    // would reject a client it already serves. The loop over the handlers is over by now, since
    // accepting adds one.
    if (connections < maxConnections) {
        EstablishNewConnection(*message);
    } else {
        RejectNewConnection(*message);
    }
}

void AcceptConnectionsHandler::EstablishNewConnection(const UDPMessageBase& message) {
    QZDebug::Log("EstablishNewConnection");
    QZUDPNetworkServer* s = server.get();
    if (!s) return;
    auto connection = std::make_shared<ConnectionHandler>(message.senderAddress, message.senderPort);
    // Filled in before AddHandler, which leads to the heartbeat routine: without the id it would
    // send a request instead of a heartbeat, and without the time it would find the connection
    // inactive and remove it.
    connection->isReceiverIdKnown = true;
    connection->receiverId = message.senderId;
    connection->lastReceievedMessageTime = engine::Clock::LocalNow();
    s->AddHandler(connection);
    if (!onNewConnection.Empty()) onNewConnection();
}

void AcceptConnectionsHandler::RejectNewConnection(const UDPMessageBase& message) {
    QZUDPNetworkServer* s = server.get();
    if (!s) return;
    // Carries the requester's own id, as its ConnectionHandler accepts only messages addressed to
    // that id.
    RejectConnectionMessage reject(message.senderId);
    s->SendMessage(message.senderAddress, message.senderPort, reject.SerializeToBytes(LanAppName()));
}

}  // namespace MultiplayerServerConnectionHandlers
