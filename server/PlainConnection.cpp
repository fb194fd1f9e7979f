/*
 * Builds a websocket connection directly over a TCP socket, taking over the socket and sharing
 * ownership of the server.
 */
#include "server/StreamConnection.h"

namespace matchserver {

std::shared_ptr<Connection> MakePlainConnection(std::shared_ptr<MatchServer::Impl> server,
                                                boost::asio::ip::tcp::socket socket) {
    return std::make_shared<StreamConnection<beast::tcp_stream>>(std::move(server), std::move(socket));
}

}  // namespace matchserver
