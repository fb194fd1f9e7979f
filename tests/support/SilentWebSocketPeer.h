#pragma once
// A websocket server that completes each handshake and then reads nothing, so that it never answers a
// close, until it is told to answer; it counts how its connections ended. For the tests and benchmarks of
// a client's close.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class SilentWebSocketPeer {
public:
    SilentWebSocketPeer() {
        Accept();
        thread_ = std::thread([this] { io_.run(); });
    }
    ~SilentWebSocketPeer() {
        io_.stop();
        thread_.join();
    }
    SilentWebSocketPeer(const SilentWebSocketPeer&) = delete;
    SilentWebSocketPeer& operator=(const SilentWebSocketPeer&) = delete;

    std::string Url() const {
        return "ws://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + "/";
    }

    // From now on every connection reads, and so answers a close, the ones accepted later too.
    void Answer() {
        boost::asio::post(io_, [this] {
            answering_ = true;
            for (auto& c : connections_) Read(c);
        });
    }
    // Waits until `count` handshakes have completed.
    bool WaitForOpened(int count, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return opened_ >= count; });
    }
    // Waits until `count` connections have ended.
    bool WaitForEnded(int count, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return ended_ >= count; });
    }
    // The connections that ended with the client's close answered and the socket then closed by the client.
    int CleanCloses() {
        std::lock_guard lock(mutex_);
        return clean_;
    }

private:
    struct Connection {
        explicit Connection(boost::asio::ip::tcp::socket socket) : ws(std::move(socket)) {}
        boost::beast::websocket::stream<boost::beast::tcp_stream> ws;
        boost::beast::flat_buffer buffer;
        bool reading = false;
    };

    void Accept() {
        acceptor_.async_accept([this](boost::beast::error_code ec, boost::asio::ip::tcp::socket socket) {
            if (ec) return;
            auto c = std::make_shared<Connection>(std::move(socket));
            c->ws.async_accept([this, c](boost::beast::error_code ec) {
                if (ec) return;
                connections_.push_back(c);
                {
                    std::lock_guard lock(mutex_);
                    ++opened_;
                }
                changed_.notify_all();
                if (answering_) Read(c);
            });
            Accept();
        });
    }

    void Read(const std::shared_ptr<Connection>& c) {
        if (c->reading) return;
        c->reading = true;
        c->ws.async_read(c->buffer, [this, c](boost::beast::error_code ec, size_t bytes) {
            if (!ec) {
                c->buffer.consume(bytes);
                c->reading = false;
                Read(c);
                return;
            }
            {
                std::lock_guard lock(mutex_);
                ++ended_;
                if (ec == boost::beast::websocket::error::closed) ++clean_;
            }
            changed_.notify_all();
        });
    }

    boost::asio::io_context io_{1};
    boost::asio::ip::tcp::acceptor acceptor_{io_, {boost::asio::ip::make_address("127.0.0.1"), 0}};
    std::vector<std::shared_ptr<Connection>> connections_;  // I/O thread only
    bool answering_ = false;                                // I/O thread only
    std::mutex mutex_;
    std::condition_variable changed_;
    int opened_ = 0;
    int ended_ = 0;
    int clean_ = 0;
    std::thread thread_;
};

}  // namespace testsupport
