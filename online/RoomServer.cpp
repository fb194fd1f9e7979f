/*
 * Keeps one WebSocket connection to a game room and the state received over it. ConnectToRoom
 * installs a routine that opens the socket, sends the join request and waits for the answer; on
 * success it hands over to ReadPump, which drains incoming frames until the connection ends.
 * Update steps both routines by hand, and both pass their frames through
 * CheckConnectionForMessages, which writes into the shared State and raises client messages to
 * subscribers. Starting a new connection or stopping drops the routines and the old socket.
 */
#include "online/RoomServer.h"

#include <optional>

#include "engine/core/Pacing.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/QZ.h"
#include "foundation/QZDebug.h"

RoomServer* RoomServer::Create() {
    engine::SceneObject* object = engine::SceneObject::Create(kObjectName);
    engine::SceneObject::DontDestroyOnLoad(object);
    return object->AddComponent<RoomServer>();
}

void RoomServer::Awake() {
    if (!state) state = std::make_shared<State>();
}

void RoomServer::ConnectToRoom(const RoomConnectArguments& args) {
    connectArguments_ = args;
    isStoppingConnection_ = false;
    StopConnection();
    // Each attempt gets its own State, so whoever still holds the earlier one sees it stay
    // Disconnected instead of changing under the new join.
    state = std::make_shared<State>();
    // Set now and not at the routine's first step, which waits for an Update:
    // RoomConnectionTest::Join, for one, takes any state but Connecting as the end of the attempt.
    state->connection = ConnectionState::Connecting;
    action = DoConnectToRoom(args, state);
    readPump = engine::Routine();
}

// Rejoins with the stored arguments but without leave to create the room, so a room that is gone
// is not made anew.
void RoomServer::Reconnect() {
    connectArguments_.createIfNotExists = false;
    ConnectToRoom(connectArguments_);
}

void RoomServer::StopConnection() {
    DestroyConnection();
    if (state) state->connection = ConnectionState::Disconnected;
    action = engine::Routine();
    readPump = engine::Routine();
}

engine::Routine RoomServer::WaitAndStop(float duration) {
    isStoppingConnection_ = true;
    // Stepped by hand each frame, so the routine counts the time itself.
    for (float waited = 0; waited < duration; waited += engine::Time::UnscaledDeltaTime()) co_yield nullptr;
    StopConnection();
}

void RoomServer::SendData(const std::string& data) {
    if (!connection_) return;
    QZServ::MsgClientMessage message;
    message.MsgType = int32_t(QZServ::MessageType::MtMsgClientMessage);
    message.Data = data;
    SendProto(message, 0);
}

void RoomServer::SendMap(const MatchServer::Dictionary& map) {
    if (!connection_) return;
    SendProto(MatchServer::RoomMap(map), 1);
}

void RoomServer::Queue(std::string bytes, int priority) {
    WebSocketSendMessage send;
    send.priority = priority;
    send.byteData = std::move(bytes);
    connection_->SendWrite(std::move(send));
}

void RoomServer::Update() {
    QZ::UpdateEnumerator(action);
    QZ::UpdateEnumerator(readPump);
}

void RoomServer::OnDestroy() {
    action = engine::Routine();
    readPump = engine::Routine();
    DestroyConnection();
}

void RoomServer::DestroyConnection() {
    if (connection_) connection_->DestroyConnection();
    connection_ = nullptr;
}

engine::Routine RoomServer::DoConnectToRoom(RoomConnectArguments args, std::shared_ptr<State> joinState) {
    using WsState = WebSocketConnection::State;
    int attempts = 0;
    while (true) {
        // One try only: a failure below continues the loop, and the second pass finds attempts at
        // 1, cleans up and ends as Disconnected.
        if (attempts >= 1) {
            readPump = engine::Routine();
            joinState->connection = ConnectionState::Disconnected;
            DestroyConnection();
            co_return;
        }
        ++attempts;
        joinState->connection = ConnectionState::Connecting;
        DestroyConnection();
        connection_ = WebSocketConnection::Create();
        connection_->Connect(args.address);

        float waited = 0;
        std::optional<engine::Pacing::Hold> pacing(std::in_place);
        while (connection_->state() == WsState::Connecting && waited <= kConnectSeconds) {
            co_yield nullptr;
            waited += engine::Time::DeltaTime();
        }
        pacing.reset();
        if (connection_->state() != WsState::Connected) continue;

        QZServ::MsgJoinRoom join;
        join.MsgType = int32_t(QZServ::MessageType::MtMsgJoinRoom);
        join.RoomName = args.roomName;
        join.PlayerId = args.playerId;
        join.RoomAuthToken = args.authToken;
        join.Create = args.createIfNotExists;
        struct Sent {
            bool complete = false;
            bool success = false;
        };
        // Shared with the callback because StopConnection can drop this routine while the message
        // is still queued; a captured reference to a local would then dangle.
        auto sent = std::make_shared<Sent>();
        WebSocketSendMessage send;
        send.priority = 0;
        send.SetBytesFromProto(join);
        send.onSent = [sent](bool ok) {
            sent->success = ok;
            sent->complete = true;
        };
        connection_->SendWrite(std::move(send));
        while (!sent->complete) {
            // The answer may arrive before the send is reported complete, so frames are read here
            // too; the join loop below then finds JoinedRoom at once.
            CheckConnectionForMessages(connection_, *joinState);
            co_yield nullptr;
        }
        if (!sent->success) continue;

        float waitedJoin = 0;
        engine::Pacing::Hold joinPacing;
        // Running out of kJoinSeconds falls through to the outer loop, which treats it like any
        // other failure.
        while (waitedJoin <= kJoinSeconds) {
            CheckConnectionForMessages(connection_, *joinState);
            if (joinState->connection == ConnectionState::JoinedRoom) {
                readPump = ReadPump(joinState);
                co_return;
            }
            co_yield nullptr;
            waitedJoin += engine::Time::DeltaTime();
        }
    }
}

engine::Routine RoomServer::ReadPump(std::shared_ptr<State> joinState) {
    // Update steps readPump right after action, so the pump can start in the very frame of the
    // join, whose messages were just drained; reading begins one frame later.
    co_yield nullptr;
    // A stop asked for meanwhile (the state no longer joined) ends the pump too.
    while (joinState->connection == ConnectionState::JoinedRoom && connection_ &&
           connection_->state() == WebSocketConnection::State::Connected && !connection_->isInTimeout()) {
        CheckConnectionForMessages(connection_, *joinState);
        co_yield nullptr;
    }
    if (joinState->connection == ConnectionState::JoinedRoom) StopConnection();
}

void RoomServer::CheckConnectionForMessages(WebSocketConnection* connection, State& s) {
    using Type = QZServ::MessageType;
    if (!connection) return;
    connection->FillAndClearMessages(messages);
    for (const WebSocketRecMessage& frame : messages) {
        int type = 0;
        if (!MatchServer::MessageType(frame, type)) continue;
        // Worked out again for each message: in one batch, a player count before the join response
        // is skipped and one after it is applied.
        const bool joined = s.connection == ConnectionState::JoinedRoom;
        if (type == int(Type::MtMsgJoinRoomResponse)) {
            auto response = frame.ProtoMessage<QZServ::MsgJoinRoomResponse>();
            if (!response) continue;
            // A refused join is no join: the attempt goes on waiting and then fails.
            if (!response->Error.empty()) {
                QZDebug::DebugLogError("Join refused: " + response->Error);
                continue;
            }
            s.connection = ConnectionState::JoinedRoom;
            s.PlayerId = response->PlayerId;
            s.connectedPlayersCount = response->PlayerCount;
            // A join brings its own map, so entries of an earlier one must go; the map response
            // further down fills in without this clearing.
            s.roomMap.clear();
            UpdateMatchState(s, response->GameState);
            MatchServer::FillDictionary(s.roomMap, response->RoomMap ? &*response->RoomMap : nullptr);
        } else if (!joined) {
            continue;
        } else if (type == int(Type::MtMsgPlayerCountChanged)) {
            if (auto m = frame.ProtoMessage<QZServ::MsgPlayerCountChanged>())
                s.connectedPlayersCount = m->PlayerCount;
        } else if (type == int(Type::MtMsgClientMessage)) {
            if (auto m = frame.ProtoMessage<QZServ::MsgClientMessage>()) onClientMessage_.Invoke(*m);
        } else if (type == int(Type::MtMsgRoomMapResponse)) {
            if (auto m = frame.ProtoMessage<QZServ::MsgRoomMapResponse>())
                MatchServer::FillDictionary(s.roomMap, &*m);
        } else if (type == int(Type::MtMsgMatchStateChange)) {
            if (auto m = frame.ProtoMessage<QZServ::MsgMatchStateChange>()) UpdateMatchState(s, m->Data);
        }
    }
    messages.clear();
}

void RoomServer::UpdateMatchState(State& s, const std::optional<std::string>& data) {
    // Converted on arrival with the converter set at that moment, so it belongs in place before
    // connecting, as in RoomConnectionTest::Init; without one the match state is empty.
    s.matchState = gameMessageConverter_ ? gameMessageConverter_->ConvertFromData(data) : std::any();
}
