#include "engine/net/WebSocketStreamSession.h"

namespace engine::net {

std::shared_ptr<WebSocketSession> MakePlainWebSocketSession(boost::asio::io_context& io,
                                                            std::shared_ptr<WebSocketShared> shared,
                                                            WebSocketAddress address) {
    return std::make_shared<WebSocketStreamSession<boost::beast::tcp_stream>>(io, std::move(shared),
                                                                              std::move(address), io);
}

}  // namespace engine::net
