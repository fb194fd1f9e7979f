#include "engine/net/WebSocketClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <atomic>
#include <charconv>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Log.h"

namespace engine::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

struct Address {
    bool tls = false;
    std::string host;
    std::string port;
    std::string target = "/";
};

bool ParseAddress(const std::string& url, Address& out) {
    std::string rest;
    if (url.rfind("ws://", 0) == 0) {
        rest = url.substr(5);
    } else if (url.rfind("wss://", 0) == 0) {
        out.tls = true;
        rest = url.substr(6);
    } else {
        return false;
    }
    size_t slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    if (slash != std::string::npos) out.target = rest.substr(slash);
    if (authority.empty()) return false;
    size_t colon = authority.rfind(':');
    if (authority.front() == '[') {  // [v6]:port
        size_t close = authority.find(']');
        if (close == std::string::npos) return false;
        out.host = authority.substr(1, close - 1);
        colon = authority.find(':', close);
    } else {
        out.host = authority.substr(0, colon);
    }
    out.port = colon == std::string::npos ? std::string(out.tls ? "443" : "80") : authority.substr(colon + 1);
    return !out.host.empty() && !out.port.empty();
}

// What both kinds of stream share, as the client sees it.
class Session {
public:
    virtual ~Session() = default;
    virtual void Start() = 0;
    virtual void Write(bool binary, std::string data, std::function<void(bool)> done) = 0;
    virtual void Close() = 0;
};

struct Shared {
    WebSocketClient::Events events;
    WebSocketClient::Options options;
    std::atomic<bool> open{false};
    std::atomic<bool> finished{false};
    std::atomic<bool> resolving{false};
    std::string url;

    void Finish(bool clean, const std::string& why) {
        open = false;
        if (finished.exchange(true)) return;
        if (clean) {
            if (events.onClose) events.onClose();
        } else if (events.onError) {
            events.onError(why);
        }
    }
};

template <class Stream>
class StreamSession : public Session, public std::enable_shared_from_this<StreamSession<Stream>> {
public:
    template <class... Args>
    StreamSession(asio::io_context& io, std::shared_ptr<Shared> shared, Address address, Args&&... args)
        : resolver_(io),
          ws_(std::forward<Args>(args)...),
          shared_(std::move(shared)),
          address_(std::move(address)) {}

    void Start() override {
        auto self = this->shared_from_this();
        // A numeric address needs no resolver (whose lookup a shutdown could not cut short).
        beast::error_code notNumeric;
        auto ip = asio::ip::make_address(address_.host, notNumeric);
        unsigned port = 0;
        auto [end, bad] =
            std::from_chars(address_.port.data(), address_.port.data() + address_.port.size(), port);
        if (!notNumeric && bad == std::errc() && end == address_.port.data() + address_.port.size() &&
            port <= 65535) {
            beast::get_lowest_layer(ws_).expires_after(std::chrono::seconds(15));
            beast::get_lowest_layer(ws_).async_connect(tcp::endpoint(ip, static_cast<unsigned short>(port)),
                                                       [self](beast::error_code ec) { self->OnConnect(ec); });
            return;
        }
        shared_->resolving = true;
        resolver_.async_resolve(address_.host, address_.port,
                                [self](beast::error_code ec, tcp::resolver::results_type results) {
                                    self->shared_->resolving = false;
                                    self->OnResolve(ec, std::move(results));
                                });
    }

    void Write(bool binary, std::string data, std::function<void(bool)> done) override {
        if (!shared_->open || closing_ || writing_) {
            if (done) done(false);
            return;
        }
        writing_ = true;
        auto payload = std::make_shared<std::string>(std::move(data));
        ws_.binary(binary);
        auto self = this->shared_from_this();
        ws_.async_write(asio::buffer(*payload),
                        [self, payload, done = std::move(done)](beast::error_code ec, size_t) {
                            self->writing_ = false;
                            if (done) done(!ec);
                        });
    }

    void Close() override {
        if (closing_ || shared_->finished) return;
        closing_ = true;
        if (!handshaken_) {
            // A connect under way: stopping the socket ends it with an error.
            resolver_.cancel();
            beast::error_code ignored;
            beast::get_lowest_layer(ws_).socket().close(ignored);
            return;
        }
        auto self = this->shared_from_this();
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
        if (closing_) return Fail(asio::error::operation_aborted, "connect");
        auto self = this->shared_from_this();
        beast::get_lowest_layer(ws_).expires_after(std::chrono::seconds(15));
        beast::get_lowest_layer(ws_).async_connect(
            results, [self](beast::error_code ec, tcp::endpoint) { self->OnConnect(ec); });
    }

    void OnConnect(beast::error_code ec) {
        if (ec) return Fail(ec, "connect");
        auto self = this->shared_from_this();
        if constexpr (std::is_same_v<Stream, beast::ssl_stream<beast::tcp_stream>>) {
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
        beast::get_lowest_layer(ws_).expires_never();
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        ws_.read_message_max(shared_->options.maxMessageBytes);
        std::string protocols;
        for (const std::string& p : shared_->options.subprotocols)
            protocols += (protocols.empty() ? "" : ", ") + p;
        ws_.set_option(websocket::stream_base::decorator([protocols](websocket::request_type& req) {
            if (!protocols.empty()) req.set(beast::http::field::sec_websocket_protocol, protocols);
        }));
        std::weak_ptr<Shared> weak = shared_;
        ws_.control_callback([weak](websocket::frame_type kind, beast::string_view) {
            auto shared = weak.lock();
            if (shared && kind == websocket::frame_type::ping && shared->events.onPing)
                shared->events.onPing();
        });
        std::string host = address_.host;
        bool defaultPort = address_.port == (address_.tls ? "443" : "80");
        if (!defaultPort) host += ":" + address_.port;
        auto self = this->shared_from_this();
        ws_.async_handshake(host, address_.target, [self](beast::error_code ec) { self->OnHandshake(ec); });
    }

    void OnHandshake(beast::error_code ec) {
        if (ec) return Fail(ec, "websocket handshake");
        handshaken_ = true;
        if (closing_) {
            closing_ = false;
            Close();
        } else {
            shared_->open = true;
            if (shared_->events.onOpen) shared_->events.onOpen();
        }
        Read();
    }

    void Read() {
        auto self = this->shared_from_this();
        ws_.async_read(buffer_, [self](beast::error_code ec, size_t) { self->OnRead(ec); });
    }

    void OnRead(beast::error_code ec) {
        if (ec == websocket::error::closed) return shared_->Finish(true, {});
        if (ec == websocket::error::message_too_big) {
            Log::Warning("websocket: a frame above " + std::to_string(shared_->options.maxMessageBytes) +
                         " bytes closed the connection to " + address_.host);
            return Fail(ec, "receive");
        }
        if (ec) return Fail(ec, "receive");
        std::string data = beast::buffers_to_string(buffer_.data());
        buffer_.consume(buffer_.size());
        if (ws_.got_text()) {
            if (shared_->events.onText) shared_->events.onText(std::move(data));
        } else if (shared_->events.onBinary) {
            shared_->events.onBinary(std::move(data));
        }
        Read();
    }

    tcp::resolver resolver_;
    websocket::stream<Stream> ws_;
    beast::flat_buffer buffer_;
    std::shared_ptr<Shared> shared_;
    Address address_;
    bool handshaken_ = false;
    bool closing_ = false;
    bool writing_ = false;
};

}  // namespace

struct WebSocketClient::State {
    // Declared first so that it outlives the streams that handlers still hold when the context goes.
    std::optional<asio::ssl::context> tls;
    asio::io_context io{1};
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    std::shared_ptr<Session> session;
    std::thread thread;
    std::future<void> ended;
    std::once_flag connectOnce;
};

WebSocketClient::WebSocketClient(std::string url, Events events, Options options)
    : state_(std::make_unique<State>()) {
    state_->shared->events = std::move(events);
    state_->shared->options = std::move(options);
    state_->shared->url = std::move(url);
}

WebSocketClient::~WebSocketClient() {
    State& s = *state_;
    if (s.thread.joinable()) {
        s.work.reset();
        Close();
        if (s.ended.wait_for(s.shared->options.closeGrace) != std::future_status::ready) s.io.stop();
        s.thread.join();
        if (s.shared->resolving) {
            // A name lookup still runs on the resolver's own thread, and destroying the I/O context would
            // wait for it to end; the connection's state is left to it instead, so shutting down never
            // hangs on a name server.
            (void)state_.release();
            return;
        }
    }
    // Handlers that never ran hold the session; they go with the I/O context, after the session handle.
    s.session.reset();
}

void WebSocketClient::Connect() {
    std::call_once(state_->connectOnce, [this] {
        State& s = *state_;
        Address address;
        if (!ParseAddress(s.shared->url, address)) {
            s.shared->Finish(false, "not a websocket address");
            return;
        }
        if (address.tls) {
            s.tls.emplace(asio::ssl::context::tls_client);
            beast::error_code ec;
            s.tls->set_default_verify_paths(ec);
            const std::string& extra = s.shared->options.extraTrustedCertificates;
            if (!extra.empty()) s.tls->add_certificate_authority(asio::buffer(extra), ec);
            s.tls->set_verify_mode(asio::ssl::verify_peer);
            s.session = std::make_shared<StreamSession<beast::ssl_stream<beast::tcp_stream>>>(
                s.io, s.shared, address, s.io, *s.tls);
        } else {
            s.session = std::make_shared<StreamSession<beast::tcp_stream>>(s.io, s.shared, address, s.io);
        }
        std::promise<void> ended;
        s.ended = ended.get_future();
        asio::post(s.io, [session = s.session] { session->Start(); });
        s.thread = std::thread([&io = s.io, ended = std::move(ended)]() mutable {
            try {
                io.run();
            } catch (const std::exception& e) {
                Log::Error(std::string("websocket: ") + e.what());
            }
            ended.set_value();
        });
    });
}

bool WebSocketClient::SendBinary(std::string bytes, std::function<void(bool)> done) {
    if (!state_->session || !state_->shared->open) return false;
    asio::post(state_->io,
               [session = state_->session, bytes = std::move(bytes), done = std::move(done)]() mutable {
                   session->Write(true, std::move(bytes), std::move(done));
               });
    return true;
}

bool WebSocketClient::SendText(std::string text, std::function<void(bool)> done) {
    if (!state_->session || !state_->shared->open) return false;
    asio::post(state_->io,
               [session = state_->session, text = std::move(text), done = std::move(done)]() mutable {
                   session->Write(false, std::move(text), std::move(done));
               });
    return true;
}

void WebSocketClient::Close() {
    if (!state_->session) return;
    asio::post(state_->io, [session = state_->session] { session->Close(); });
}

bool WebSocketClient::IsOpen() const {
    return state_->shared->open;
}

const std::string& WebSocketClient::Url() const {
    return state_->shared->url;
}

}  // namespace engine::net
