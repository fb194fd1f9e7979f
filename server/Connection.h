#pragma once
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "server/MatchServer.h"

namespace matchserver {

// A rate with a burst: what is taken comes out of an allowance that grows by `rate` a second up to
// `burst` (full at the start); false once a take would overdraw it.
struct RateAllowance {
    using Clock = std::chrono::steady_clock;

    bool Take(double amount, double rate, double burst, Clock::time_point now) {
        if (!started_) {
            started_ = true;
            left_ = burst;
        } else {
            left_ = std::min(burst, left_ + rate * std::chrono::duration<double>(now - last_).count());
        }
        last_ = now;
        if (amount > left_) return false;
        left_ -= amount;
        return true;
    }

private:
    bool started_ = false;
    double left_ = 0;
    Clock::time_point last_{};
};

// One client connection of the match server, on the server's I/O thread.
class Connection {
public:
    virtual ~Connection() = default;
    virtual void Run() = 0;
    // Sends one frame after those queued before it. A connection that would hold more than its bound of
    // frames not yet sent (a client that does not read) is dropped instead.
    virtual void Send(bool text, std::string data) = 0;
    virtual void Ping() = 0;
    virtual void Close() = 0;
    // Ends the connection at once, without a close handshake, logging why; nothing it sent is read after.
    virtual void Drop(const std::string& why) = 0;
    // The server has stopped: lets go of it and of what waits to be sent. Nothing runs the connection after.
    virtual void Detach() = 0;

    int id = 0;
    Endpoint endpoint = Endpoint::Matchmaking;
    bool open = false;
    std::string playerId;  // from the room join
    std::string room;      // matchmaking mode: the room joined
    // What it has sent, against its bounds (MatchServer::Options::Bounds).
    RateAllowance frames;
    RateAllowance bytes;
};

// Made for a socket just accepted: a plain one, or one that speaks TLS with `tls` (which must outlive it).
// Each kind is made in a file of its own, since each instantiates Beast's websocket stream.
std::shared_ptr<Connection> MakePlainConnection(std::shared_ptr<MatchServer::Impl> server,
                                                boost::asio::ip::tcp::socket socket);
std::shared_ptr<Connection> MakeTlsConnection(std::shared_ptr<MatchServer::Impl> server,
                                              boost::asio::ip::tcp::socket socket,
                                              boost::asio::ssl::context& tls);

}  // namespace matchserver
