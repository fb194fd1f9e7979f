/*
 * Keeps a room server busy in a loop: connect, send two blocks about a second apart, log what the
 * server knows, connect again. OnEnable runs Init, which gets the server, subscribes to its
 * messages and installs the Join routine; Update then steps that routine by hand. The server is a
 * separate object that can vanish between frames, so it is looked up again after the waits.
 */
#include "online/RoomConnectionTest.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/QZ.h"
#include "foundation/QZDebug.h"
#include "online/BocceGameMessageConverter.h"
#include "online/RoomServer.h"

namespace {

// Pointer any_cast matches the exact type and gives null otherwise, so the types are tried in
// turn; a three-byte array prints as byte[3], an unlisted type as nothing.
std::string ValueText(const std::any& value) {
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    if (const auto* i = std::any_cast<int32_t>(&value)) return std::to_string(*i);
    if (const auto* f = std::any_cast<float>(&value)) return QZDebug::FloatText(*f);
    if (const auto* b = std::any_cast<MatchServer::ByteArray>(&value))
        return "byte[" + std::to_string(b->size()) + "]";
    return "";
}

}  // namespace

void RoomConnectionTest::OnEnable() {
    Init();
}

void RoomConnectionTest::OnDisable() {
    if (RoomServer* server = roomServer.get()) server->StopConnection();
}

void RoomConnectionTest::Update() {
    QZ::UpdateEnumerator(action);
}

void RoomConnectionTest::OnDestroy() {
    // The server can outlive this component's scene, so a subscription left behind could call a
    // destroyed object.
    if (RoomServer* server = roomServer.get(); server && subscribed_)
        server->onClientMessage().Remove(this, &RoomConnectionTest::OnClientMessage);
    subscribed_ = false;
}

void RoomConnectionTest::Init() {
    if (RoomServer* server = roomServer.get()) {
        server->StopConnection();
    } else {
        roomServer = RoomServer::Create();
        // The old subscription went with the old server, so the new one needs its own.
        subscribed_ = false;
    }
    roomServer->SetGameMessageConverter(std::make_shared<BocceGameMessageConverter>());
    if (!subscribed_) {
        roomServer->onClientMessage().Add(this, &RoomConnectionTest::OnClientMessage);
        subscribed_ = true;
    }
    action = Join();
}

void RoomConnectionTest::OnClientMessage(const QZServ::MsgClientMessage& message) {
    QZDebug::Log(gameObject()->name() + " from player " + message.PlayerId + ", size " +
                 std::to_string(message.Data ? message.Data->size() : 0));
}

void RoomConnectionTest::PrintDict(const MatchServer::Dictionary& map) {
    QZDebug::Log("DICT " + gameObject()->name());
    for (const auto& [key, value] : map) QZDebug::Log("['" + key + "']=" + ValueText(value));
}

engine::Routine RoomConnectionTest::Join() {
    using Joined = RoomServer::ConnectionState;
    RoomServer::RoomConnectArguments args{.address = roomServerAddress,
                                          .roomName = "Room0",
                                          .createIfNotExists = true,
                                          .playerId = "",
                                          .authToken = ""};
    while (true) {
        RoomServer* server = roomServer.get();
        if (!server) co_return;
        server->ConnectToRoom(args);
        // Only the first request may create the room; later rounds join an existing one.
        args.createIfNotExists = false;
        do {
            // Yielding before the first test means that even an attempt that fails at once costs a
            // frame, so the outer loop cannot spin.
            co_yield nullptr;
            server = roomServer.get();
            if (!server) co_return;
        } while (server->connectionState() == Joined::Connecting);
        if (server->connectionState() != Joined::JoinedRoom) continue;
        for (int i = 0; i < 2; ++i) {
            server->SendData(std::string(kRelayBytes, '\0'));
            for (float waited = 0; waited < 1.0f; waited += engine::Time::DeltaTime()) co_yield nullptr;
            server = roomServer.get();
            if (!server) co_return;
            QZDebug::Log(gameObject()->name() + " players" + std::to_string(server->connectedPlayers()) +
                         " ");
            if (server->connectionState() == Joined::JoinedRoom) PrintDict(server->roomMap());
        }
    }
}
