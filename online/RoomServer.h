/*
 * Sends records to a room and answers questions about it. An outgoing record is encoded, measured
 * against the frame limit and given to Queue with a priority; a game message is first wrapped in a
 * MsgMatchMessage and then takes the same way. The answers come from a shared State, which the
 * join and read routines receive too, and having no State reads as Disconnected. Leaving with a
 * last message marks the State first, then sends, then starts the delayed stop.
 */
#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "online/GameMessageConverter.h"
#include "online/MatchServer.h"
#include "online/records/QZServ.h"
#include "online/WebSocketConnection.h"
#include "savedata/records/ProtoSerializer.h"

// The client of one room on a room server: joins it, keeps the room's state as the server reports it,
// relays data to the other players and sends game messages to the room's match logic.
class RoomServer : public engine::Component {
public:
    enum class ConnectionState : int { Disconnected = 0, Connecting = 1, JoinedRoom = 2 };

    struct RoomConnectArguments {
        std::string address;
        std::string roomName;
        bool createIfNotExists = false;
        std::string playerId;
        std::string authToken;
    };

    // Made new for every join.
    struct State {
        MatchServer::Dictionary roomMap;
        int connectedPlayersCount = 0;
        std::string PlayerId;
        ConnectionState connection = ConnectionState::Disconnected;
        // Type-erased, so this class need not know the match's own type; MatchState<T>() gets the
        // value back by its exact stored type.
        std::any matchState;
    };

    using OnClientMessage = engine::Delegate<void(const QZServ::MsgClientMessage&)>;

    static constexpr const char* kObjectName = "RoomServer";
    static constexpr float kConnectSeconds = 7.0f;
    static constexpr float kJoinSeconds = 6.0f;
    static constexpr size_t kMaxMessageBytes = QZServ::kMaxFrameBytes;

    static RoomServer* Create();

    void SetGameMessageConverter(std::shared_ptr<GameMessageConverter> converter) {
        gameMessageConverter_ = std::move(converter);
    }
    void ConnectToRoom(const RoomConnectArguments& args);
    // Joins the same room again without creating it.
    void Reconnect();
    void StopConnection();
    engine::Routine WaitAndStop(float duration);

    template <proto::Record T>
    void SendProto(const T* message, int priority);
    template <proto::Record T>
    void SendProto(const T& message, int priority) {
        SendProto(&message, priority);
    }
    void SendData(const std::string& data);
    template <proto::Record T>
    void SendProtoMsgToClient(const T& message);
    template <proto::Record T>
    void SendGameMessage(const T* message);
    template <proto::Record T>
    void SendGameMessage(const T& message) {
        SendGameMessage(&message);
    }
    void SendMap(const MatchServer::Dictionary& map);
    template <proto::Record T>
    void SendAndStopConnection(const T& message);

    ConnectionState connectionState() const {
        return state ? state->connection : ConnectionState::Disconnected;
    }
    // JoinedRoom implies that a state exists, so the count is read without a null check; in the
    // other phases the answer is 0, whatever count is stored.
    int connectedPlayers() const {
        return connectionState() == ConnectionState::JoinedRoom ? state->connectedPlayersCount : 0;
    }
    // Needs an existing state; a connectionState() of JoinedRoom proves there is one.
    const MatchServer::Dictionary& roomMap() const { return state->roomMap; }
    const std::string& playerId() const { return state->PlayerId; }
    // Null without a state, while no match state is stored, and when T is not exactly the stored
    // type. The pointer looks into matchState, so do not keep it past the next change there.
    template <class T>
    const T* MatchState() const {
        return state ? std::any_cast<T>(&state->matchState) : nullptr;
    }
    bool isStoppingConnection() const { return isStoppingConnection_; }
    OnClientMessage& onClientMessage() { return onClientMessage_; }
    WebSocketConnection* connection() const { return connection_; }
    const RoomConnectArguments& connectArguments() const { return connectArguments_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Taken by value because a coroutine keeps its parameters in its frame, where a reference
    // could dangle after a suspension; the shared pointer keeps this join's State alive even if
    // the member moves on to another.
    engine::Routine DoConnectToRoom(RoomConnectArguments args, std::shared_ptr<State> state);
    engine::Routine ReadPump(std::shared_ptr<State> state);
    void CheckConnectionForMessages(WebSocketConnection* connection, State& state);
    void UpdateMatchState(State& state, const std::optional<std::string>& data);
    void DestroyConnection();
    void Queue(std::string bytes, int priority);

    bool isStoppingConnection_ = false;
    OnClientMessage onClientMessage_;
    std::shared_ptr<GameMessageConverter> gameMessageConverter_;
    WebSocketConnection* connection_ = nullptr;
    engine::Routine action;
    engine::Routine readPump;
    std::shared_ptr<State> state;
    RoomConnectArguments connectArguments_;
    std::vector<WebSocketRecMessage> messages;
};

// Asks for a connection object, not for JoinedRoom, which lets SendAndStopConnection send after it
// has marked the state Disconnected. A record of exactly kMaxMessageBytes passes; one byte more is
// logged and dropped.
template <proto::Record T>
void RoomServer::SendProto(const T* message, int priority) {
    if (!connection_) {
        engine::Log::Error("CANT SEND MESSAGE NO CONNECTED");
        return;
    }
    if (!message) return;
    auto bytes = ProtoSerializer().Encode(*message);
    if (!bytes) return;
    if (bytes->size() > kMaxMessageBytes) {
        engine::Log::Error("CANT SEND MESSAGE OF THIS SIZE");
        return;
    }
    Queue(std::move(*bytes), priority);
}

template <proto::Record T>
void RoomServer::SendProtoMsgToClient(const T& message) {
    if (!connection_) return;
    auto bytes = ProtoSerializer().Encode(message);
    if (bytes) SendData(*bytes);
}

// The size limit is applied to the wrapped record, so the message itself has to stay below it by
// what the wrapper's fields take.
template <proto::Record T>
void RoomServer::SendGameMessage(const T* message) {
    if (!message) return;
    auto bytes = ProtoSerializer().Encode(*message);
    if (!bytes) return;
    QZServ::MsgMatchMessage wrapped;
    wrapped.MsgType = int32_t(QZServ::MessageType::MtMsgMatchMessage);
    wrapped.Data = std::move(*bytes);
    SendProto(wrapped, 0);
}

// A second call finds the state Disconnected and stops at once, without waiting out the delay the
// first call began.
template <proto::Record T>
void RoomServer::SendAndStopConnection(const T& message) {
    isStoppingConnection_ = true;
    if (connectionState() != ConnectionState::JoinedRoom) {
        StopConnection();
        return;
    }
    // From here callers see Disconnected and 0 players, although the last message has still to
    // leave.
    state->connection = ConnectionState::Disconnected;
    SendGameMessage(message);
    action = WaitAndStop(1.0f);
    readPump = engine::Routine();
}
