#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "online/QZUDPNetworkServer.h"

namespace MultiplayerServerConnectionHandlers {

// One end of a LAN connection: kept open with heartbeats every 0.25 s, dropped after 10 s without an
// accepted message from the other end.
class ConnectionHandler : public MessageHandler {
public:
    std::vector<std::shared_ptr<UDPMessageBase>> unreadMessages;
    int32_t myId = 0;
    QZIPEndPoint receiver;
    bool isReceiverIdKnown = false;
    int32_t receiverId = 0;
    engine::Clock::TimePoint lastReceievedMessageTime{};
    double secondsTillDeactivateConnection = 10;
    engine::RoutineHandle heartbeatsRoutine = 0;

    ConnectionHandler(QZIPAddress address, int32_t port) : receiver{std::move(address), port} {}

    void OnAddedToServer(QZUDPNetworkServer* s) override;
    void OnRemovedFromServer(QZUDPNetworkServer* s) override;
    // Addressed to this end, from this application, and from the other end's address and port.
    bool CanAcceptMessage(const UDPMessageBase& message) override;
    void OnMessageReceived(const std::shared_ptr<UDPMessageBase>& message) override;

    engine::Routine SendHeartbeatEvery(float delay);
    bool isActive() const;
    void Send(UDPMessageBase& message);
};

// Host side: accepts connection requests up to maxConnections and rejects the others.
class AcceptConnectionsHandler : public MessageHandler {
public:
    using OnConnectionEstablished = engine::Delegate<void()>;

    OnConnectionEstablished onNewConnection;
    int32_t maxConnections = 1;

    bool CanAcceptMessage(const UDPMessageBase& message) override;
    void OnMessageReceived(const std::shared_ptr<UDPMessageBase>& message) override;

    void EstablishNewConnection(const UDPMessageBase& message);
    void RejectNewConnection(const UDPMessageBase& message);
};

}  // namespace MultiplayerServerConnectionHandlers
