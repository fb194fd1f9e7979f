/*
 * Lets clients find hosts on the local network. FindServersHandler broadcasts a request at
 * intervals, a host's DiscoveryHandler replies straight to the sender, and the client lists the
 * address and port the reply came from. That pair alone identifies a host in the list.
 */
#include "online/MultiplayerServerDiscoveryHandlers.h"

#include <algorithm>

namespace MultiplayerServerDiscoveryHandlers {

using Type = UDPMessageBase::MessageType;

void ServerListExtensions::RemoveByEndpoint(std::vector<Server>& list, const QZIPAddress& address,
                                            int32_t port) {
    // Walks backwards so that an erase shifts only entries already visited. Three entries are
    // visited as 2, 1, 0; an empty list ends at the first test, before the unsigned index is used.
    for (size_t i = list.size(); i-- > 0;)
        if (list[i].serverAddress.Equals(address) && list[i].port == port) list.erase(list.begin() + i);
}

bool ServerListExtensions::ContainsEndpoint(const std::vector<Server>& list, const QZIPAddress& address,
                                            int32_t port) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Server& s) { return s.serverAddress.Equals(address) && s.port == port; });
}

bool DiscoveryHandler::CanAcceptMessage(const UDPMessageBase& message) {
    return message.type == Type::ServerDiscoveryMessage && MessageHandler::CanAcceptMessage(message);
}

void DiscoveryHandler::OnMessageReceived(const std::shared_ptr<UDPMessageBase>& message) {
    QZUDPNetworkServer* s = server.get();
    if (!s) return;
    s->SendMessage(message->senderAddress, message->senderPort,
                   IntroductionMessage().SerializeToBytes(LanAppName()));
}

void FindServersHandler::OnAddedToServer(QZUDPNetworkServer* s) {
    MessageHandler::OnAddedToServer(s);
    discoveryMessageSender = s->StartRoutine(SendDiscoveryMessagesEvery(delayBetweenMessagesSeconds));
}

void FindServersHandler::OnRemovedFromServer(QZUDPNetworkServer* s) {
    MessageHandler::OnRemovedFromServer(s);
    // Uses the parameter, so it does not depend on what the base call above did to the server
    // member.
    if (s && discoveryMessageSender) s->StopRoutine(discoveryMessageSender);
    discoveryMessageSender = 0;
}

bool FindServersHandler::CanAcceptMessage(const UDPMessageBase& message) {
    return (message.type == Type::ServerIntroductionMessage || message.type == Type::ServerReject) &&
           MessageHandler::CanAcceptMessage(message);
}

void FindServersHandler::OnMessageReceived(const std::shared_ptr<UDPMessageBase>& message) {
    if (message->type == Type::ServerIntroductionMessage) {
        // A host answers each broadcast, so the same introduction arrives again and again; only
        // the first adds an entry.
        if (!ServerListExtensions::ContainsEndpoint(servers, message->senderAddress, message->senderPort))
            servers.emplace_back(message->senderAddress, message->senderPort);
    } else if (message->type == Type::ServerReject) {
        // Here an entry leaves the list only by such a reject; a host that just goes silent stays
        // listed.
        ServerListExtensions::RemoveByEndpoint(servers, message->senderAddress, message->senderPort);
    }
}

// Has no end of its own: without a server a round sends nothing and waits again, so
// OnRemovedFromServer has to stop it.
engine::Routine FindServersHandler::SendDiscoveryMessagesEvery(float /*delay*/) {
    while (true) {
        if (QZUDPNetworkServer* s = server.get())
            s->SendBroadcast(DiscoveryMessage().SerializeToBytes(LanAppName()));
        co_yield engine::WaitForSeconds{delayBetweenMessagesSeconds};
    }
}

}  // namespace MultiplayerServerDiscoveryHandlers
