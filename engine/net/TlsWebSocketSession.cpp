#include "engine/net/WebSocketStreamSession.h"

namespace engine::net {

std::shared_ptr<WebSocketSession> MakeTlsWebSocketSession(boost::asio::io_context& io,
                                                          std::shared_ptr<WebSocketShared> shared,
                                                          WebSocketAddress address,
                                                          boost::asio::ssl::context& tls) {
    return std::make_shared<WebSocketStreamSession<TlsStream>>(io, std::move(shared), std::move(address), io,
                                                               tls);
}

}  // namespace engine::net
