/*
 * Starts Beast's client-side websocket handshake on a TLS stream without waiting; done later
 * receives its error code.
 */
#include "engine/net/WebSocketStreamSession.h"

namespace engine::net {

void AsyncTlsWebSocketHandshake(websocket::stream<TlsStream>& ws, const std::string& host,
                                const std::string& target, std::function<void(beast::error_code)> done) {
    ws.async_handshake(host, target, std::move(done));
}

}  // namespace engine::net
