/*
 * Drives one client websocket connection as a chain of asynchronous steps: lookup, connect, TLS
 * handshake where the stream has one, websocket handshake, then reads that each start the next.
 * Every pending step's handler holds a shared_ptr to the session, which keeps it alive until the
 * chain ends. Errors in the chain and the end of the connection go to Finish on the shared state,
 * which reports only the first of them to the owner. The session's own flags are plain bools, as
 * calls and handlers run on one thread; the flags kept in the shared state are atomic.
 */
#pragma once
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <charconv>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/net/WebSocketSession.h"

namespace engine::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// TLS is asio's stream under the websocket: Beast's ssl_stream wrapper would only merge a frame's buffers
// into one TLS write, and costs a quarter more compile time.
using TlsStream = asio::ssl::stream<beast::tcp_stream>;

// The websocket handshake over TLS: about half the cost of the TLS session's compile, so it is compiled in
// a file of its own (TlsWebSocketHandshake.cpp). `done` runs with the result, as for async_handshake.
void AsyncTlsWebSocketHandshake(websocket::stream<TlsStream>& ws, const std::string& host,
                                const std::string& target, std::function<void(beast::error_code)> done);

// The session of one websocket client connection over `Stream` (beast::tcp_stream, or TlsStream). Included
// only by the files that instantiate it (and the one of the TLS handshake), since each instantiation costs a
// long compile.
template <class Stream>
class WebSocketStreamSession : public WebSocketSession,
                               public std::enable_shared_from_this<WebSocketStreamSession<Stream>> {
public:
    // The extra arguments go unchanged to the stream's constructor, since a TLS stream needs more
    // than a plain one.
    template <class... Args>
    WebSocketStreamSession(asio::io_context& io, std::shared_ptr<WebSocketShared> shared,
                           WebSocketAddress address, Args&&... args)
        : resolver_(io),
          ws_(std::forward<Args>(args)...),
          shared_(std::move(shared)),
          address_(std::move(address)) {}

    // The session must already be held by a shared_ptr, or shared_from_this throws.
    void Start() override {
        auto self = this->shared_from_this();
        // A numeric address needs no resolver (whose lookup a shutdown could not cut short).
        beast::error_code notNumeric;
        auto ip = asio::ip::make_address(address_.host, notNumeric);
        unsigned port = 0;
        auto [end, bad] =
            std::from_chars(address_.port.data(), address_.port.data() + address_.port.size(), port);
        // from_chars stops at the first character that is no digit, so the whole text must be used
        // up: "80a" parses as 80 but ends early, and "70000" parses but is out of range. Such
        // ports go to the resolver.
        if (!notNumeric && bad == std::errc() && end == address_.port.data() + address_.port.size() &&
            port <= 65535) {
            // One deadline for the connect and, with TLS, its handshake too: it stands until
            // OnTransportReady lifts it.
            beast::get_lowest_layer(ws_).expires_after(std::chrono::seconds(15));
            beast::get_lowest_layer(ws_).async_connect(tcp::endpoint(ip, static_cast<unsigned short>(port)),
                                                       [self](beast::error_code ec) { self->OnConnect(ec); });
            return;
        }
        shared_->resolving = true;
        resolver_.async_resolve(address_.host, address_.port,
                                [self](beast::error_code ec, tcp::resolver::results_type results) {
                                    // Cleared on success and failure alike, before OnResolve can
                                    // report an end.
                                    self->shared_->resolving = false;
                                    self->OnResolve(ec, std::move(results));
                                });
    }

    // Beast allows one write at a time, and nothing is queued here: a second Write before the
    // first one's `done` is refused with done(false), as is one before the handshake or after
    // Close. A refusal is reported before Write returns.
    void Write(bool binary, std::string data, std::function<void(bool)> done) override {
        if (!shared_->open || closing_ || writing_) {
            if (done) shared_->Emit([&] { done(false); });
            return;
        }
        writing_ = true;
        // The buffer only refers to the bytes, so the handler shares ownership of the string and
        // keeps it in place until the write ends.
        auto payload = std::make_shared<std::string>(std::move(data));
        ws_.binary(binary);
        auto self = this->shared_from_this();
        ws_.async_write(asio::buffer(*payload),
                        [self, payload, done = std::move(done)](beast::error_code ec, size_t) {
                            // Cleared before `done` runs, so the session is free for the next
                            // message by the time the caller hears of this one.
                            self->writing_ = false;
                            if (done) self->shared_->Emit([&] { done(!ec); });
                        });
    }

    // Only starts the close; the owner hears of the end later, through Finish. Before the
    // websocket handshake there is no peer to send a close frame to, so the socket is simply
    // dropped.
    void Close() override {
        if (closing_ || shared_->finished) return;
        closing_ = true;
        if (!handshaken_) {
            // A connect under way: stopping the socket ends it with an error.
            resolver_.cancel();
            beast::error_code ignored;
            // During a lookup the socket is not open yet and this does nothing; OnResolve then
            // finds closing_ set.
            beast::get_lowest_layer(ws_).socket().close(ignored);
            return;
        }
        auto self = this->shared_from_this();
        // Beast permits a close beside a pending read and a pending write, so neither has to be
        // waited for.
        ws_.async_close(websocket::close_code::normal, [self](beast::error_code ec) {
            // The read under way ends with the close and reports it; a failed close ends the socket.
            if (ec) {
                beast::error_code ignored;
                beast::get_lowest_layer(self->ws_).socket().close(ignored);
            }
        });
    }

private:
    void Fail(beast::error_code ec, const char* what) {
        shared_->Finish(false, std::string(what) + ": " + ec.message());
    }

    void OnResolve(beast::error_code ec, tcp::resolver::results_type results) {
        if (ec) return Fail(ec, "resolve");
        // The lookup may have succeeded before Close could cancel it; without this test the
        // session would connect after all.
        if (closing_) return Fail(asio::error::operation_aborted, "connect");
        auto self = this->shared_from_this();
        // Counted from here, so a slow lookup takes nothing from the connect's time. All resolved
        // endpoints are tried within this one deadline.
        beast::get_lowest_layer(ws_).expires_after(std::chrono::seconds(15));
        beast::get_lowest_layer(ws_).async_connect(
            results, [self](beast::error_code ec, tcp::endpoint) { self->OnConnect(ec); });
    }

    void OnConnect(beast::error_code ec) {
        if (ec) return Fail(ec, "connect");
        auto self = this->shared_from_this();
        // Decided at compile time, as a plain stream has no TLS handle and the first branch would
        // not compile for it.
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            // Names the host in the TLS hello, so that a server with several certificates can pick
            // the right one. It has to be set before the handshake starts.
            if (!SSL_set_tlsext_host_name(ws_.next_layer().native_handle(), address_.host.c_str()))
                return Fail(
                    beast::error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()),
                    "tls");
            ws_.next_layer().set_verify_callback(asio::ssl::host_name_verification(address_.host));
            ws_.next_layer().async_handshake(asio::ssl::stream_base::client,
                                             [self](beast::error_code ec) { self->OnTransportReady(ec); });
        } else {
            OnTransportReady(ec);
        }
    }

    void OnTransportReady(beast::error_code ec) {
        if (ec) return Fail(ec, "tls handshake");
        // The websocket stream has timers of its own; the connect's deadline left running would
        // cut off later reads and writes.
        beast::get_lowest_layer(ws_).expires_never();
        // Beast's client settings limit the opening and closing handshakes but not an idle
        // connection, so a quiet server is not dropped.
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        ws_.read_message_max(shared_->options.maxMessageBytes);
        std::string protocols;
        // "a" and "b" become "a, b"; with no subprotocols the header is left out.
        for (const std::string& p : shared_->options.subprotocols)
            protocols += (protocols.empty() ? "" : ", ") + p;
        ws_.set_option(websocket::stream_base::decorator([protocols](websocket::request_type& req) {
            if (!protocols.empty()) req.set(beast::http::field::sec_websocket_protocol, protocols);
        }));
        std::weak_ptr<WebSocketShared> weak = shared_;
        // Runs inside a read, so pings are noticed only while one is pending. Beast sends the pong
        // itself; the event is just a notice.
        ws_.control_callback([weak](websocket::frame_type kind, beast::string_view) {
            auto shared = weak.lock();
            if (shared && kind == websocket::frame_type::ping && shared->events.onPing)
                shared->Emit([&] { shared->events.onPing(); });
        });
        std::string host = address_.host;
        // The Host header leaves out the scheme's own port: 443 over TLS and 80 without it, while
        // 8080 is appended as ":8080".
        bool defaultPort = address_.port == (address_.tls ? "443" : "80");
        if (!defaultPort) host += ":" + address_.port;
        auto self = this->shared_from_this();
        auto done = [self](beast::error_code ec) { self->OnHandshake(ec); };
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            AsyncTlsWebSocketHandshake(ws_, host, address_.target, std::move(done));
        } else {
            ws_.async_handshake(host, address_.target, std::move(done));
        }
    }

    void OnHandshake(beast::error_code ec) {
        if (ec) return Fail(ec, "websocket handshake");
        handshaken_ = true;
        // Close came after the handshake had succeeded but before this handler ran. Clearing the
        // flag lets Close pass its own first test, and it now takes the close frame path. The
        // owner never hears onOpen.
        if (closing_) {
            closing_ = false;
            Close();
        } else {
            // Set before onOpen, so that the connection already counts as open when the owner is
            // told.
            shared_->open = true;
            if (shared_->events.onOpen) shared_->Emit([&] { shared_->events.onOpen(); });
        }
        // Needed when closing as well: it is this read that reports the end.
        Read();
    }

    void Read() {
        auto self = this->shared_from_this();
        ws_.async_read(buffer_, [self](beast::error_code ec, size_t) { self->OnRead(ec); });
    }

    void OnRead(beast::error_code ec) {
        // A finished close handshake, whichever side began it, is a clean end. No branch that
        // finishes starts another read, which lets the last references to the session go.
        if (ec == websocket::error::closed) return shared_->Finish(true, {});
        if (ec == websocket::error::message_too_big) {
            Log::Warning("websocket: a frame above " + std::to_string(shared_->options.maxMessageBytes) +
                         " bytes closed the connection to " + address_.host);
            return Fail(ec, "receive");
        }
        if (ec) return Fail(ec, "receive");
        std::string data = beast::buffers_to_string(buffer_.data());
        // async_read appends to the buffer, so without this the next message would begin with this
        // one.
        buffer_.consume(buffer_.size());
        // Tells the kind of the message just read, so it is asked before the next read starts. A
        // message whose kind has no handler is dropped.
        if (ws_.got_text()) {
            if (shared_->events.onText) shared_->Emit([&] { shared_->events.onText(std::move(data)); });
        } else if (shared_->events.onBinary) {
            shared_->Emit([&] { shared_->events.onBinary(std::move(data)); });
        }
        Read();
    }

    tcp::resolver resolver_;
    websocket::stream<Stream> ws_;
    beast::flat_buffer buffer_;
    std::shared_ptr<WebSocketShared> shared_;
    WebSocketAddress address_;
    bool handshaken_ = false;
    bool closing_ = false;
    bool writing_ = false;
};

}  // namespace engine::net
