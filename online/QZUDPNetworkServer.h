#pragma once
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/BehaviourSingleton.h"
#include "online/records/UDPMessages.h"

class QZUDPNetworkServer;

// The application name every LAN datagram carries (the backend configuration's appName).
const std::string& LanAppName();

// A receiver of LAN datagrams registered on the server; the first one that accepts a datagram gets it.
class MessageHandler {
public:
    engine::Ref<QZUDPNetworkServer> server;

    virtual ~MessageHandler() = default;
    virtual void OnAddedToServer(QZUDPNetworkServer* s);
    virtual void OnRemovedFromServer(QZUDPNetworkServer* s);
    // The base test: the datagram comes from this application.
    virtual bool CanAcceptMessage(const UDPMessageBase& message);
    virtual void OnMessageReceived(const std::shared_ptr<UDPMessageBase>& message);
};

// The LAN message server: one UDP socket on the first free port of 7000-7010. Sends and receives are
// asynchronous; their completions are polled on the main thread once per frame, and every received
// datagram goes to the first registered handler that accepts it. Nothing in the game starts it.
class QZUDPNetworkServer : public BehaviourSingleton<QZUDPNetworkServer> {
public:
    static constexpr int startingAtPort = 7000;
    static constexpr int maxNumberOfPortsToCheck = 11;

    struct UdpState {
        explicit UdpState(boost::asio::io_context& io) : client(io) {}
        QZIPEndPoint endPoint;
        boost::asio::ip::udp::socket client;
    };

    std::vector<std::shared_ptr<MessageHandler>> handlers;
    std::unique_ptr<UdpState> myState;
    int32_t currentId = -1;
    // Where SendBroadcast sends: the limited broadcast address (a test sets the loopback address).
    QZIPAddress broadcastAddress = QZIPAddress::Broadcast();

    void StartServer();
    void EndServer();
    // True once StartServer bound a port.
    bool isBound() const { return bound_; }

    void SendMessage(const QZIPAddress& destination, int32_t port, const std::vector<uint8_t>& data);
    void SendBroadcast(const std::vector<uint8_t>& data);

    void AddHandler(std::shared_ptr<MessageHandler> handler);
    void RemoveHandler(MessageHandler* handler);
    std::shared_ptr<MessageHandler> FindMessageHandlerForMessage(const UDPMessageBase& message);
    int32_t NextClientId();

    // Decodes the header of one received datagram and hands it to its handler; an undecodable datagram
    // or a failing handler is logged ("exception: ") and dropped.
    void HandleDatagram(const std::vector<uint8_t>& datagram, const QZIPEndPoint& sender);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Send;
    engine::Routine DoReceieveMessages();
    engine::Routine Broadcast(std::vector<uint8_t> data, QZIPAddress address);
    std::shared_ptr<Send> BeginSend(const QZIPAddress& destination, int32_t port,
                                    std::shared_ptr<const std::vector<uint8_t>> data);
    static void OnSendComplete(const Send& send);
    void Poll();

    boost::asio::io_context io_;
    bool bound_ = false;
};
