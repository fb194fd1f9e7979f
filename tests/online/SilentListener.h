/*
 * A background thread runs the accept loop: a finished accept stores its socket, which keeps the
 * connection open, raises the atomic count and queues the next accept.
 */
#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio.hpp>

namespace onlinetest {

// Accepts TCP connections, counts them and never answers the websocket handshake.
struct SilentListener {
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor acceptor{io, {boost::asio::ip::make_address("127.0.0.1"), 0}};
    std::vector<std::shared_ptr<boost::asio::ip::tcp::socket>> sockets;
    std::atomic<int> accepted{0};
    std::thread thread;

    // Accept comes before the thread starts because run() returns at once when the context has no
    // work.
    SilentListener() {
        Accept();
        thread = std::thread([this] { io.run(); });
    }
    // The stop must precede the join, as the pending accept would keep run() going.
    ~SilentListener() {
        io.stop();
        thread.join();
    }
    void Accept() {
        auto socket = std::make_shared<boost::asio::ip::tcp::socket>(io);
        acceptor.async_accept(*socket, [this, socket](boost::system::error_code ec) {
            if (ec) return;
            sockets.push_back(socket);
            ++accepted;
            Accept();
        });
    }
    std::string Url() const {
        return "ws://127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()) + "/";
    }
};

}  // namespace onlinetest
