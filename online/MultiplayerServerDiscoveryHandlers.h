#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"
#include "online/QZUDPNetworkServer.h"

namespace MultiplayerServerDiscoveryHandlers {

// A host found by discovery.
struct Server {
    QZIPAddress serverAddress;
    int32_t port = 0;
    Server(QZIPAddress address, int32_t p) : serverAddress(std::move(address)), port(p) {}
};

struct ServerListExtensions {
    static void RemoveByEndpoint(std::vector<Server>& list, const QZIPAddress& address, int32_t port);
    static bool ContainsEndpoint(const std::vector<Server>& list, const QZIPAddress& address, int32_t port);
};

// Host side: answers every discovery broadcast with an introduction.
class DiscoveryHandler : public MessageHandler {
public:
    bool CanAcceptMessage(const UDPMessageBase& message) override;
    void OnMessageReceived(const std::shared_ptr<UDPMessageBase>& message) override;
};

// Client side: broadcasts discovery requests and collects the hosts that introduce themselves.
class FindServersHandler : public MessageHandler {
public:
    engine::RoutineHandle discoveryMessageSender = 0;
    float delayBetweenMessagesSeconds = 0.5f;
    std::vector<Server> servers;

    void OnAddedToServer(QZUDPNetworkServer* s) override;
    void OnRemovedFromServer(QZUDPNetworkServer* s) override;
    bool CanAcceptMessage(const UDPMessageBase& message) override;
    void OnMessageReceived(const std::shared_ptr<UDPMessageBase>& message) override;

    // The routine reads delayBetweenMessagesSeconds each time; its argument is not used.
    engine::Routine SendDiscoveryMessagesEvery(float delay);
};

}  // namespace MultiplayerServerDiscoveryHandlers
