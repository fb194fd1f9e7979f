#include "engine/net/WebSocketClient.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/system/error_code.hpp>

#include <exception>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/WebSocketSession.h"

namespace engine::net {

namespace asio = boost::asio;

namespace {

bool ParseAddress(const std::string& url, WebSocketAddress& out) {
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

}  // namespace

struct WebSocketClient::State {
    // Declared first so that it outlives the streams that handlers still hold when the context goes.
    std::optional<asio::ssl::context> tls;
    asio::io_context io{1};
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    std::shared_ptr<WebSocketShared> shared = std::make_shared<WebSocketShared>();
    std::shared_ptr<WebSocketSession> session;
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
        WebSocketAddress address;
        if (!ParseAddress(s.shared->url, address)) {
            s.shared->Finish(false, "not a websocket address");
            return;
        }
        if (address.tls) {
            s.tls.emplace(asio::ssl::context::tls_client);
            boost::system::error_code ec;
            s.tls->set_default_verify_paths(ec);
            const std::string& extra = s.shared->options.extraTrustedCertificates;
            if (!extra.empty()) s.tls->add_certificate_authority(asio::buffer(extra), ec);
            s.tls->set_verify_mode(asio::ssl::verify_peer);
            s.session = MakeTlsWebSocketSession(s.io, s.shared, address, *s.tls);
        } else {
            s.session = MakePlainWebSocketSession(s.io, s.shared, address);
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
