#pragma once
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <memory>
#include <string>

#include "server/MatchServer.h"

namespace matchserver {

// One client connection of the match server, on the server's I/O thread.
class Connection {
public:
    virtual ~Connection() = default;
    virtual void Run() = 0;
    // Sends one frame after those queued before it.
    virtual void Send(bool text, std::string data) = 0;
    virtual void Ping() = 0;
    virtual void Close() = 0;

    int id = 0;
    Endpoint endpoint = Endpoint::Matchmaking;
    bool open = false;
    std::string playerId;  // from the room join
    std::string room;      // matchmaking mode: the room joined
};

// Made for a socket just accepted: a plain one, or one that speaks TLS with `tls` (which must outlive it).
// Each kind is made in a file of its own, since each instantiates Beast's websocket stream.
std::shared_ptr<Connection> MakePlainConnection(std::shared_ptr<MatchServer::Impl> server,
                                                boost::asio::ip::tcp::socket socket);
std::shared_ptr<Connection> MakeTlsConnection(std::shared_ptr<MatchServer::Impl> server,
                                              boost::asio::ip::tcp::socket socket,
                                              boost::asio::ssl::context& tls);

}  // namespace matchserver
