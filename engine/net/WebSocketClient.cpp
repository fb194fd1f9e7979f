#include "engine/net/WebSocketClient.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/system/error_code.hpp>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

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
    std::atomic<bool> ended{false};
    std::once_flag connectOnce;
    // Set when the client is destroyed: the I/O thread is stopped then if it has not ended.
    std::chrono::steady_clock::time_point stopAt{};

    // Joins the I/O thread, which has ended or is told to stop, and frees what it used.
    static void Release(std::unique_ptr<State> state) {
        if (!state->ended) state->io.stop();
        state->thread.join();
        if (state->shared->resolving) {
            // A name lookup still runs on the resolver's own thread, and destroying the I/O context would
            // wait for it to end; the connection's state is left to it instead, so shutting down never
            // hangs on a name server.
            (void)state.release();
            return;
        }
        // Handlers that never ran hold the session; they go with the I/O context, after the session handle.
        state->session.reset();
    }
};

namespace {

// The connections whose client is gone and whose close is still under way. One thread of its own joins
// each I/O thread once its close has completed or its grace has run out, so that destroying a client never
// waits for the network; at exit the closes still under way get what is left of their grace.
class Closer {
public:
    using StatePtr = std::unique_ptr<WebSocketClient::State>;

    static Closer& Instance() {
        static Closer closer;
        return closer;
    }

    void Adopt(StatePtr state) {
        std::lock_guard lock(mutex_);
        closing_.push_back(std::move(state));
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        changed_.notify_all();
    }
    // An I/O thread has ended.
    void Wake() {
        std::lock_guard lock(mutex_);
        changed_.notify_all();
    }
    void Finish() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return closing_.empty() && releasing_ == 0; });
    }
    size_t Count() {
        std::lock_guard lock(mutex_);
        return closing_.size() + releasing_;
    }

    ~Closer() {
        {
            std::lock_guard lock(mutex_);
            exiting_ = true;
            changed_.notify_all();
        }
        if (thread_.joinable()) thread_.join();
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            const auto now = std::chrono::steady_clock::now();
            std::vector<StatePtr> done;
            auto next = std::chrono::steady_clock::time_point::max();
            for (auto it = closing_.begin(); it != closing_.end();) {
                if ((*it)->ended || (*it)->stopAt <= now) {
                    done.push_back(std::move(*it));
                    it = closing_.erase(it);
                } else {
                    next = std::min(next, (*it)->stopAt);
                    ++it;
                }
            }
            if (!done.empty()) {
                releasing_ = done.size();
                lock.unlock();
                for (StatePtr& state : done) WebSocketClient::State::Release(std::move(state));
                lock.lock();
                releasing_ = 0;
                changed_.notify_all();
                continue;
            }
            if (exiting_ && closing_.empty()) return;
            changed_.wait_until(lock, next);
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<StatePtr> closing_;
    // Taken out of closing_ and being joined.
    size_t releasing_ = 0;
    std::thread thread_;
    bool exiting_ = false;
};

}  // namespace

WebSocketClient::WebSocketClient(std::string url, Events events, Options options)
    : state_(std::make_unique<State>()) {
    state_->shared->events = std::move(events);
    state_->shared->options = std::move(options);
    state_->shared->url = std::move(url);
}

WebSocketClient::~WebSocketClient() {
    State& s = *state_;
    s.shared->Detach();
    if (!s.thread.joinable()) {
        s.session.reset();
        return;
    }
    s.work.reset();
    Close();
    s.stopAt = std::chrono::steady_clock::now() + s.shared->options.closeGrace;
    Closer::Instance().Adopt(std::move(state_));
}

void WebSocketClient::FinishClosing() {
    Closer::Instance().Finish();
}

size_t WebSocketClient::ClosingCount() {
    return Closer::Instance().Count();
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
        asio::post(s.io, [session = s.session] { session->Start(); });
        // The closer is made before the thread, so that it outlives every I/O thread at exit.
        Closer& closer = Closer::Instance();
        s.thread = std::thread([&s, &closer] {
            try {
                s.io.run();
            } catch (const std::exception& e) {
                Log::Error(std::string("websocket: ") + e.what());
            }
            s.ended = true;
            closer.Wake();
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
