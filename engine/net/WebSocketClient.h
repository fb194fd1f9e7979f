#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::net {

// One websocket client connection ("ws://" or, over TLS, "wss://") on Boost.Beast, with an I/O thread of
// its own: nothing here waits for the network. The events run on that thread; whoever receives them hands
// them over to its own thread. Exactly one of onClose (the peer or we closed) and onError (the connect
// failed, the connection broke or a frame was too large) ends a connection; it is never opened again.
// Destroying the client closes the connection in the background: no event runs once the destructor has
// returned, and the I/O thread is joined off the caller's thread when the close has completed or its
// grace has run out.
class WebSocketClient {
public:
    struct Events {
        std::function<void(std::string text)> onText;
        std::function<void(std::string bytes)> onBinary;
        std::function<void()> onPing;  // the pong is sent by the client itself
        std::function<void()> onOpen;
        std::function<void()> onClose;
        std::function<void(const std::string& why)> onError;
    };
    struct Options {
        std::vector<std::string> subprotocols;
        // A larger received frame ends the connection, so no server can fill the memory.
        size_t maxMessageBytes = 64000;
        // PEM certificates trusted for "wss://" besides the system's.
        std::string extraTrustedCertificates;
        // How long a destroyed client's close may take before its I/O thread is stopped.
        std::chrono::milliseconds closeGrace{500};
    };

    WebSocketClient(std::string url, Events events, Options options);
    // Starts the close and returns at once; the close goes on in the background (see above).
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    // Starts the asynchronous connect and returns at once. A second call does nothing.
    void Connect();
    // One frame each. False when the send cannot start (the connection is not open): `done` is then not
    // called. Otherwise `done` runs on the I/O thread with the result.
    bool SendBinary(std::string bytes, std::function<void(bool)> done);
    bool SendText(std::string text, std::function<void(bool)> done);
    // Asks for a clean close (or stops a connect under way); returns at once.
    void Close();

    bool IsOpen() const;
    const std::string& Url() const;

    // Waits until the closes of every destroyed client have completed or been stopped at the end of their
    // grace, and their I/O threads are joined (as the process's exit does too).
    static void FinishClosing();
    // Destroyed clients whose I/O thread is not joined yet.
    static size_t ClosingCount();

    // The connection's inside (WebSocketClient.cpp); it outlives the client while the close goes on.
    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace engine::net
