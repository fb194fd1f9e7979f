/*
 * Binds a UDP socket to the first port of a small range that accepts it, receives datagrams in a
 * routine and passes them to the registered handlers, and sends to one address or broadcasts to
 * the whole range. Asio completions run only inside Poll, which the routines, SendMessage,
 * EndServer and the per-frame Update call, so they stay on the calling thread. Each operation's
 * buffer is shared with its completion callback and so outlives the routine that started it.
 * StartServer must come before a send; EndServer stops the routines, detaches the handlers and
 * closes the socket.
 */
#include "online/QZUDPNetworkServer.h"

#include <algorithm>
#include <boost/asio/buffer.hpp>
#include <exception>

#include "backend/QZServerConstants.h"
#include "engine/core/Random.h"
#include "foundation/QZDebug.h"

namespace asio = boost::asio;
using udp = asio::ip::udp;

const std::string& LanAppName() {
    static const std::string none;
    const QZServerConstants* constants = QZServerConstants::instance();
    return constants ? constants->appName : none;
}

void MessageHandler::OnAddedToServer(QZUDPNetworkServer* s) {
    server = s;
}

void MessageHandler::OnRemovedFromServer(QZUDPNetworkServer*) {
    server = nullptr;
}

bool MessageHandler::CanAcceptMessage(const UDPMessageBase& message) {
    return message.app == LanAppName();
}

void MessageHandler::OnMessageReceived(const std::shared_ptr<UDPMessageBase>&) {}

struct QZUDPNetworkServer::Send {
    std::shared_ptr<const std::vector<uint8_t>> data;
    bool done = false;
    boost::system::error_code error;
};

void QZUDPNetworkServer::StartServer() {
    myState = std::make_unique<UdpState>(io_);
    bound_ = false;
    for (int port = startingAtPort; port < startingAtPort + maxNumberOfPortsToCheck; ++port) {
        // The throwing overloads of asio are used here: a port already in use makes bind throw,
        // and the catch closes the socket and lets the loop try the next port, up to 7010.
        try {
            udp::socket& socket = myState->client;
            if (socket.is_open()) socket.close();
            socket.open(udp::v4());
            socket.set_option(asio::socket_base::broadcast(true));
            // One server per port: no sharing of a port with another socket.
            socket.set_option(asio::socket_base::reuse_address(false));
            myState->endPoint = {QZIPAddress::Any(), port};
            socket.bind(udp::endpoint(myState->endPoint.Address.ipAddress, static_cast<uint16_t>(port)));
            bound_ = true;
            StartRoutine(DoReceieveMessages());
            QZDebug::Log("listening at: " + myState->endPoint.ToString());
            break;
        } catch (const std::exception&) {
            boost::system::error_code ignored;
            myState->client.close(ignored);
            bound_ = false;
        }
    }
    if (!bound_) QZDebug::Log("Didn't find available port");
    currentId = engine::Random::Range(1, 1000);
}

void QZUDPNetworkServer::EndServer() {
    StopAllRoutines();
    std::vector<std::shared_ptr<MessageHandler>> all;
    // Emptied before the callbacks, so a handler that calls RemoveHandler from OnRemovedFromServer
    // finds nothing and does not disturb the loop.
    all.swap(handlers);
    for (auto& handler : all) handler->OnRemovedFromServer(this);
    if (myState) {
        boost::system::error_code ignored;
        myState->client.close(ignored);
        // Lets the cancelled operations complete while their buffers still exist.
        Poll();
        myState.reset();
    }
    bound_ = false;
}

void QZUDPNetworkServer::Poll() {
    // poll() leaves the context stopped once it runs out of work, and a stopped context runs no
    // handlers until it is restarted.
    if (io_.stopped()) io_.restart();
    io_.poll();
}

void QZUDPNetworkServer::Update() {
    Poll();
}

void QZUDPNetworkServer::OnDestroy() {
    EndServer();
}

engine::Routine QZUDPNetworkServer::DoReceieveMessages() {
    struct Pending {
        std::vector<uint8_t> buffer = std::vector<uint8_t>(65536);
        udp::endpoint from;
        size_t size = 0;
        bool done = false;
        boost::system::error_code error;
    };
    while (myState && myState->client.is_open()) {
        // A fresh block for each receive, held by the callback too: StopAllRoutines may drop this
        // routine while the operation can still write to the buffer.
        auto pending = std::make_shared<Pending>();
        myState->client.async_receive_from(asio::buffer(pending->buffer), pending->from,
                                           [pending](const boost::system::error_code& ec, size_t size) {
                                               pending->error = ec;
                                               pending->size = size;
                                               pending->done = true;
                                           });
        // A datagram that is already waiting can complete here, so a burst need not cost one frame
        // per datagram.
        Poll();
        while (!pending->done) {
            co_yield engine::NextFrame{};
            if (!myState) co_return;
            Poll();
        }
        if (pending->error) {
            // Closing the socket aborts the pending receive; that is the normal end, not an error
            // to log.
            if (pending->error == asio::error::operation_aborted) co_return;
            QZDebug::DebugLogError("exception: " + pending->error.message());
            continue;
        }
        pending->buffer.resize(pending->size);
        HandleDatagram(pending->buffer,
                       {QZIPAddress{pending->from.address()}, static_cast<int32_t>(pending->from.port())});
    }
}

void QZUDPNetworkServer::HandleDatagram(const std::vector<uint8_t>& datagram, const QZIPEndPoint& sender) {
    try {
        auto message = std::make_shared<UDPMessageBase>();
        message->DeserializeFromBytes(datagram);
        message->senderAddress = sender.Address;
        message->senderPort = sender.Port;
        if (std::shared_ptr<MessageHandler> handler = FindMessageHandlerForMessage(*message))
            handler->OnMessageReceived(message);
    } catch (const std::exception& e) {
        QZDebug::DebugLogError(std::string("exception: ") + e.what());
    }
}

std::shared_ptr<QZUDPNetworkServer::Send> QZUDPNetworkServer::BeginSend(
    const QZIPAddress& destination, int32_t port, std::shared_ptr<const std::vector<uint8_t>> data) {
    auto send = std::make_shared<Send>();
    send->data = std::move(data);
    // A send that cannot start is returned already done, so that a caller looping on done does not
    // wait for a callback that will not come.
    if (!myState) {
        QZDebug::DebugLogError("LAN server not started: nothing sent");
        send->done = true;
        return send;
    }
    if (port < 0 || port > 65535) {
        QZDebug::DebugLogError("No such port: " + std::to_string(port));
        send->done = true;
        return send;
    }
    udp::endpoint to(destination.ipAddress, static_cast<uint16_t>(port));
    // asio does not copy the bytes; the callback's hold on send keeps them alive until it has run.
    myState->client.async_send_to(asio::buffer(*send->data), to,
                                  [send](const boost::system::error_code& ec, size_t) {
                                      send->error = ec;
                                      send->done = true;
                                      OnSendComplete(*send);
                                  });
    return send;
}

void QZUDPNetworkServer::OnSendComplete(const Send& send) {
    if (!send.error) return;
    QZDebug::DebugLogError("Sock Error Code " + std::to_string(send.error.value()));
    QZDebug::DebugLogError(send.error.message());
}

void QZUDPNetworkServer::SendMessage(const QZIPAddress& destination, int32_t port,
                                     const std::vector<uint8_t>& data) {
    BeginSend(destination, port, std::make_shared<const std::vector<uint8_t>>(data));
    Poll();
}

void QZUDPNetworkServer::SendBroadcast(const std::vector<uint8_t>& data) {
    StartRoutine(Broadcast(data, broadcastAddress));
}

// Parameters are taken by value, since the routine runs on over later frames, when references to
// the caller's data could dangle.
engine::Routine QZUDPNetworkServer::Broadcast(std::vector<uint8_t> data, QZIPAddress address) {
    auto bytes = std::make_shared<const std::vector<uint8_t>>(std::move(data));
    for (int port = startingAtPort; port < startingAtPort + maxNumberOfPortsToCheck; ++port) {
        // A listener may sit on any port of the range, so each port gets its own datagram; the
        // next send waits until this one is done.
        std::shared_ptr<Send> send = BeginSend(address, port, bytes);
        Poll();
        while (!send->done) {
            co_yield engine::NextFrame{};
            if (!myState) co_return;
            Poll();
        }
    }
}

void QZUDPNetworkServer::AddHandler(std::shared_ptr<MessageHandler> handler) {
    if (!handler) return;
    // Not checked for duplicates: a handler added twice is called back twice and needs two
    // removals.
    handlers.push_back(handler);
    handler->OnAddedToServer(this);
}

void QZUDPNetworkServer::RemoveHandler(MessageHandler* handler) {
    auto it =
        std::find_if(handlers.begin(), handlers.end(),
                     [handler](const std::shared_ptr<MessageHandler>& h) { return h.get() == handler; });
    if (it == handlers.end()) return;
    // Held until its removal is done: a handler may remove itself.
    std::shared_ptr<MessageHandler> keep = *it;
    handlers.erase(it);
    keep->OnRemovedFromServer(this);
}

std::shared_ptr<MessageHandler> QZUDPNetworkServer::FindMessageHandlerForMessage(
    const UDPMessageBase& message) {
    for (auto& handler : handlers)
        if (handler->CanAcceptMessage(message)) return handler;
    return nullptr;
}

int32_t QZUDPNetworkServer::NextClientId() {
    // Incremented before use, so a start value of 500 gives 501 first; without StartServer the
    // count runs from -1 and gives 0.
    return ++currentId;
}
