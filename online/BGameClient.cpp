/*
 * Plays a match as two routines that Update steps once a frame. Connect stores the arguments,
 * creates the room server and starts JoinAndPlay, which joins the room, polls the match state and
 * reacts once to a state index it has not handled yet. Delayed answers run in writeAction, so
 * polling goes on while one waits. A failed or lost join leads to another attempt; the loop ends
 * when the match is over or the room server is gone.
 */
#include "online/BGameClient.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/QZ.h"
#include "foundation/QZDebug.h"
#include "online/BocceGameMessageConverter.h"
#include "online/RoomServer.h"

namespace {

const char* ConnectionStateName(RoomServer::ConnectionState state) {
    switch (state) {
        case RoomServer::ConnectionState::Disconnected:
            return "Disconnected";
        case RoomServer::ConnectionState::Connecting:
            return "Connecting";
        case RoomServer::ConnectionState::JoinedRoom:
            return "JoinedRoom";
    }
    // Covers a value outside the named ones. Leaving out a default case lets a compiler warn when
    // an enumerator is added without a name.
    return "Unknown";
}

const char* StartReasonName(QZBocce::TurnStartReason reason) {
    switch (reason) {
        case QZBocce::TurnStartReason::StartGame:
            return "StartGame";
        case QZBocce::TurnStartReason::Timeout:
            return "Timeout";
        case QZBocce::TurnStartReason::ThrownBall:
            return "ThrownBall";
    }
    return "Unknown";
}

}  // namespace

// Creates the component on an object meant to outlive scene changes. No room is joined until
// Connect is called.
BGameClient* BGameClient::Create() {
    engine::SceneObject* object = engine::SceneObject::Create(kObjectName);
    engine::SceneObject::DontDestroyOnLoad(object);
    return object->AddComponent<BGameClient>();
}

void BGameClient::Connect(const QZServ::MsgRequestMatchComplete& match, const std::string& playerId) {
    Connect(ConnectArguments{.serverAddress = match.ServerName,
                             .roomName = match.RoomName,
                             .authToken = match.RoomAuthToken,
                             .playerId = playerId});
}

void BGameClient::Connect(const ConnectArguments& args) {
    // Kept as a member because JoinAndPlay reads the arguments again on each attempt, long after
    // the caller's object may be gone.
    connectArguments = args;
    RoomServer* server = RoomServer::Create();
    // The converter goes in before the routine can connect, since the match state and the answers
    // are bocce types.
    server->SetGameMessageConverter(std::make_shared<BocceGameMessageConverter>());
    room = server;
    matchComplete_ = false;
    action = JoinAndPlay();
}

void BGameClient::Update() {
    // The order matters: an answer that JoinAndPlay stores in writeAction gets its first step in
    // the same frame.
    QZ::UpdateEnumerator(action);
    QZ::UpdateEnumerator(writeAction);
}

bool BGameClient::IsPlayerStarted(const QZBocce::BocceState& state, const std::string& playerId) {
    for (const auto& player : state.StartedPlayers)
        if (player.PlayerId == playerId) return true;
    return false;
}

QZBocce::Vector3 BGameClient::NewVector3(float x, float y, float z) {
    return QZBocce::Vector3{.x = x, .y = y, .z = z};
}

engine::Routine BGameClient::JoinAndPlay() {
    using Joined = RoomServer::ConnectionState;
    // Declared outside the join loop so that it survives a rejoin: a state answered before the
    // connection dropped is not answered again. Being empty at first, it lets the first state
    // through whatever its index.
    std::optional<int32_t> lastIndex;
    while (true) {
        RoomServer* server = room.get();
        if (!server) co_return;
        server->ConnectToRoom({.address = "ws://" + connectArguments.serverAddress + "/",
                               .roomName = connectArguments.roomName,
                               .createIfNotExists = true,
                               .playerId = connectArguments.playerId,
                               .authToken = connectArguments.authToken});
        // Stepped by hand: at least one frame passes before a join is tried again.
        do {
            co_yield nullptr;
            // The server may go away while the routine is suspended, so the pointer is fetched
            // again after a yield instead of being reused.
            server = room.get();
            if (!server) co_return;
        } while (server->connectionState() == Joined::Connecting);
        QZDebug::Log(std::string("Connection State ") + ConnectionStateName(server->connectionState()));

        // If the server is gone, this loop ends and the check at the top of the outer loop
        // finishes the routine.
        while ((server = room.get()) && server->connectionState() == Joined::JoinedRoom) {
            const QZBocce::BocceState* state = server->MatchState<QZBocce::BocceState>();
            if (!state) break;
            // With 4 handled last, a state 4 is skipped and a 7 is handled; states 5 and 6 are not
            // seen if they came and went between two frames.
            if (!lastIndex || state->Index > *lastIndex) {
                lastIndex = state->Index;
                const std::string& me = connectArguments.playerId;
                QZDebug::Log("Changed state " + std::to_string(state->Index));
                switch (state->State) {
                    case QZBocce::CommandState::WaitingToStart:
                        // A player the server already lists as started does not announce itself
                        // again, for instance after a rejoin.
                        if (!IsPlayerStarted(*state, me)) {
                            QZDebug::Log("SEND START " + me);
                            server->SendGameMessage(
                                QZBocce::PlayerStarted{.MessageType = QZBocce::MsgType::MtPlayerStarted});
                        }
                        break;
                    case QZBocce::CommandState::PlayerTurn:
                        // Another player's turn needs no answer. There is one slot for a pending
                        // answer, so assigning it takes the place of one still waiting.
                        if (state->Turn && state->Turn->Player == me)
                            writeAction = SendTurnComplete(*state, me);
                        break;
                    case QZBocce::CommandState::SymulationStart:
                        if (state->Symulation) {
                            const auto& responded = state->Symulation->RespondedPlayers;
                            if (std::find(responded.begin(), responded.end(), me) == responded.end())
                                writeAction = SendSymComplete(*state, me);
                        }
                        break;
                    // A cancelled match sets the same flag as a finished one, so the flag says
                    // that the match is over, not how it ended.
                    case QZBocce::CommandState::CancelMatchError:
                    case QZBocce::CommandState::MatchComplete:
                        QZDebug::Log("Match complete");
                        matchComplete_ = true;
                        co_return;
                }
            }
            co_yield nullptr;
        }
        // The join failed, the room was left or holds no match state: join again.
    }
}

// Takes its parameters by value because the routine outlives the call: references to the server's
// state could dangle during the wait.
engine::Routine BGameClient::SendTurnComplete(QZBocce::BocceState state, std::string myPlayerId) {
    // Frame time is added after a yield, so at 0.5 s a frame the 7 s take 14 yields.
    for (float waited = 0; waited < kTurnAnswerSeconds; waited += engine::Time::DeltaTime()) co_yield nullptr;
    RoomServer* server = room.get();
    if (!server || !state.Turn) co_return;
    QZDebug::Log("MY TURN " + myPlayerId + " Start reason " + StartReasonName(state.Turn->StartReason));
    // TurnId comes from the copied state, so the answer names the turn it was made for even if the
    // match has moved on meanwhile.
    server->SendGameMessage(
        QZBocce::PlayerTurnResponse{.MessageType = QZBocce::MsgType::MtPlayerTurnResponse,
                                    .BallPosition = NewVector3(0, 0, 0),
                                    .Velocity = NewVector3(0, 0, 0),
                                    .Torque = NewVector3(0, 0, 0),
                                    .TurnId = state.Turn->TurnId,
                                    .BallAndLevel = QZBocce::BallAndLevel{.BallType = "test"}});
}

// Waits like SendTurnComplete, on its own copy of the state, then reports the known balls plus one
// at the origin.
engine::Routine BGameClient::SendSymComplete(QZBocce::BocceState state, std::string myPlayerId) {
    for (float waited = 0; waited < kSymulationAnswerSeconds; waited += engine::Time::DeltaTime())
        co_yield nullptr;
    RoomServer* server = room.get();
    if (!server || !state.Symulation) co_return;
    QZBocce::WorldState world;
    if (state.World) world.Balls = state.World->Balls;
    // The index is read before the ball is added: after 3 known balls the new one gets 3, and
    // without a world it gets 0. Its player is the one whose turn it is, or empty text when the
    // state has no turn.
    world.Balls.push_back(QZBocce::Ball{.Index = int32_t(world.Balls.size()),
                                        .Position = NewVector3(0, 0, 0),
                                        .Player = state.Turn ? state.Turn->Player : std::string(),
                                        .BallAndLevel = QZBocce::BallAndLevel{.BallType = "test"}});
    (void)myPlayerId;
    server->SendGameMessage(QZBocce::SymulationResponse{.MessageType = QZBocce::MsgType::MtSymulationResponse,
                                                        .SymId = state.Symulation->SymId,
                                                        .World = std::move(world)});
}
