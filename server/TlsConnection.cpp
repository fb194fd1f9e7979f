/*
 * Builds a websocket connection over TLS from a TCP socket and the TLS context that the stream
 * takes its settings from.
 */
#include "server/StreamConnection.h"

namespace matchserver {

std::shared_ptr<Connection> MakeTlsConnection(std::shared_ptr<MatchServer::Impl> server,
                                              boost::asio::ip::tcp::socket socket,
                                              boost::asio::ssl::context& tls) {
    return std::make_shared<StreamConnection<TlsStream>>(std::move(server), std::move(socket), tls);
}

}  // namespace matchserver
