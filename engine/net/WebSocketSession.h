#pragma once
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/net/WebSocketClient.h"

namespace engine::net {

// The inside of WebSocketClient: what its connection's session needs to know. The sessions are made
// in files of their own (one per kind of stream), since each instantiates Beast's websocket stream.

// Where a client connects, from its "ws://" or "wss://" address.
struct WebSocketAddress {
    bool tls = false;
    std::string host;
    std::string port;
    std::string target = "/";
};

// What the client and its session share.
struct WebSocketShared {
    WebSocketClient::Events events;
    WebSocketClient::Options options;
    std::atomic<bool> open{false};
    std::atomic<bool> finished{false};
    std::atomic<bool> resolving{false};
    std::string url;

    // Runs an event (or a send's completion) unless the client is gone: a connection whose close is still
    // under way in the background tells its owner nothing more.
    template <class F>
    void Emit(F&& event) {
        std::lock_guard lock(eventLock_);
        if (!detached_) event();
    }
    // The client is gone; returns once no event runs.
    void Detach() {
        std::lock_guard lock(eventLock_);
        detached_ = true;
    }

    void Finish(bool clean, const std::string& why) {
        open = false;
        if (finished.exchange(true)) return;
        Emit([&] {
            if (clean) {
                if (events.onClose) events.onClose();
            } else if (events.onError) {
                events.onError(why);
            }
        });
    }

private:
    std::mutex eventLock_;
    bool detached_ = false;
};

// What both kinds of stream share, as the client sees it. Called on the client's I/O thread only.
class WebSocketSession {
public:
    virtual ~WebSocketSession() = default;
    virtual void Start() = 0;
    virtual void Write(bool binary, std::string data, std::function<void(bool)> done) = 0;
    virtual void Close() = 0;
};

// "ws://": a plain TCP stream.
std::shared_ptr<WebSocketSession> MakePlainWebSocketSession(boost::asio::io_context& io,
                                                            std::shared_ptr<WebSocketShared> shared,
                                                            WebSocketAddress address);
// "wss://": TLS over TCP, verified by `tls` (which must outlive the session).
std::shared_ptr<WebSocketSession> MakeTlsWebSocketSession(boost::asio::io_context& io,
                                                          std::shared_ptr<WebSocketShared> shared,
                                                          WebSocketAddress address,
                                                          boost::asio::ssl::context& tls);

}  // namespace engine::net
