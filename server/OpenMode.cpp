/*
 * Runs a simple match service without any I/O of its own: frames come in through OnFrame, and
 * everything that goes out passes through the send_ callback with a connection number. A request
 * waits in waiting_ until a second one names the same room; the pair then gets a new room that
 * holds a match state. Clients enter by JoinRoom, and MatchMessage moves the state from waiting to
 * start, through turns and simulations, to complete. State changes in a match end in Publish,
 * which raises the Index and pushes the whole state to the room. Rooms made by a join alone have
 * no match state and only relay messages and share a map.
 */
#include "server/OpenMode.h"

#include <algorithm>
#include <cstdio>

#include "server/MatchServer.h"

namespace matchserver {

using QZBocce::CommandState;

namespace {

// A record that cannot be encoded gives an empty string instead of an error, so callers use the
// result unchecked.
template <class R>
std::string Encode(const R& record) {
    return proto::Encode(record).value_or("");
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

OpenMode::OpenMode(Options options, std::string roomServerName, SendTo send)
    : options_(std::move(options)), roomServerName_(std::move(roomServerName)), send_(std::move(send)) {}

// Two draws of 16 zero-padded hex digits each make 32 characters, which with the terminator
// exactly fill the 33 bytes.
std::string OpenMode::NewId() {
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", (unsigned long long)random_(),
                  (unsigned long long)random_());
    return text;
}

// The endpoint decides first: a room message sent to the matchmaking endpoint is dropped, and so
// is a match request sent to the room endpoint. Types without a branch get no reply.
void OpenMode::OnFrame(int connection, Endpoint endpoint, int32_t type, const std::string& bytes) {
    using T = QZServ::MessageType;
    if (endpoint == Endpoint::Matchmaking) {
        if (type == int32_t(T::MtMsgRequestMatch)) RequestMatch(connection, bytes);
        return;
    }
    if (type == int32_t(T::MtMsgJoinRoom)) {
        JoinRoom(connection, bytes);
    } else if (type == int32_t(T::MtMsgClientMessage)) {
        Relay(connection, bytes);
    } else if (type == int32_t(T::MtMsgRoomMapResponse)) {
        UpdateMap(connection, bytes);
    } else if (type == int32_t(T::MtMsgMatchMessage)) {
        MatchMessage(connection, bytes);
    }
}

// On the matchmaking side the waiting request must go, or a later request would be paired with a
// closed connection. On the room side only the membership goes: the room, its players list and its
// match state stay, so a later join by the same name finds the match where it was.
void OpenMode::OnClosed(int connection, Endpoint endpoint) {
    if (endpoint == Endpoint::Matchmaking) {
        std::erase_if(waiting_, [&](const Waiting& w) { return w.connection == connection; });
        return;
    }
    std::string player;
    Room* room = RoomOf(connection, &player);
    if (!room) return;
    // Erased before the send, so the closed connection is not written to and the count is the new
    // one: of two members one leaves, giving PlayerCount 1 and PrevPlayerCount 2.
    room->members.erase(connection);
    const int count = int(room->members.size());
    SendRoom(*room,
             Encode(QZServ::MsgPlayerCountChanged{
                 .MsgType = 6, .PlayerId = player, .PlayerCount = count, .PrevPlayerCount = count + 1}));
}

void OpenMode::RequestMatch(int connection, const std::string& bytes) {
    auto request = proto::Decode<QZServ::MsgRequestMatch>(bytes);
    if (!request) return;
    // The match code indexes players[0] and players[1] directly, so a room for any other number is
    // refused here.
    if (request->Players != 2) {
        send_(connection, Encode(QZServ::MsgRequestMatchComplete{
                              .MsgType = 4, .Error = "Only two-player rooms", .Guid = request->Guid}));
        return;
    }
    // A request sent again (same Guid) replaces the one it repeats.
    std::erase_if(waiting_, [&](const Waiting& w) {
        // Dropping this connection's earlier request also keeps it from being paired with itself.
        // An empty Guid is not compared, since otherwise two clients that send none would replace
        // each other.
        return w.connection == connection || (!request->Guid.empty() && w.request.Guid == request->Guid);
    });
    auto other = std::find_if(waiting_.begin(), waiting_.end(),
                              [&](const Waiting& w) { return w.request.RoomName == request->RoomName; });
    if (other == waiting_.end()) {
        waiting_.push_back({connection, *request});
        return;
    }
    // Copied before the erase, which invalidates the iterator.
    const Waiting first = *other;
    waiting_.erase(other);
    const Waiting second{connection, *request};
    Room room;
    // The counter keeps pairs that asked for the same name apart: "lane" becomes "lane-7" for one
    // pair and "lane-8" for the next.
    room.name = request->RoomName + "-" + std::to_string(nextRoom_++);
    // The request that waited longer comes first; this order sets PlayerIndex, the order of
    // PlayerData and who throws first.
    room.players = {first.request.PlayerId, second.request.PlayerId};
    for (const auto& entry : options_.roomMap) room.map[entry.Key] = entry;
    room.state = QZBocce::BocceState{.World = QZBocce::WorldState{},
                                     .State = CommandState::WaitingToStart,
                                     .Index = 0,
                                     .PointsToWin = options_.pointsToWin,
                                     .MaxTurns = 4};
    int index = 0;
    for (const Waiting* w : {&first, &second}) {
        send_(w->connection,
              Encode(QZServ::MsgRequestMatchComplete{
                  .MsgType = 4,
                  .Guid = w->request.Guid,
                  .RoomAuthToken = NewId(),
                  .RoomName = room.name,
                  .ServerName = roomServerName_,
                  .PlayerIndex = index++,
                  .GameType = first.request.GameType,
                  .Players = room.players,
                  .GameConfigToken = first.request.GameConfigToken,
                  .PlayerData = {first.request.PlayerDataString, second.request.PlayerDataString}}));
    }
    rooms_.emplace(room.name, std::move(room));
}

void OpenMode::JoinRoom(int connection, const std::string& bytes) {
    auto join = proto::Decode<QZServ::MsgJoinRoom>(bytes);
    if (!join) return;
    auto found = rooms_.find(join->RoomName);
    if (found == rooms_.end()) {
        if (!join->Create) {
            send_(connection, Encode(QZServ::MsgJoinRoomResponse{
                                  .MsgType = 5, .Error = "Room does not exist", .PlayerId = join->PlayerId}));
            return;
        }
        // A room made here gets the configured map but no match state, so MatchMessage ignores
        // whatever is sent in it.
        Room room;
        room.name = join->RoomName;
        for (const auto& entry : options_.roomMap) room.map[entry.Key] = entry;
        found = rooms_.emplace(room.name, std::move(room)).first;
    }
    // A connection is in one room at a time.
    if (Room* previous = RoomOf(connection)) previous->members.erase(connection);
    Room& room = found->second;
    // A client without an id still needs a name for ConnectedPlayers and relayed messages;
    // connection 12 becomes "connection 12".
    const std::string player =
        join->PlayerId.empty() ? "connection " + std::to_string(connection) : join->PlayerId;
    room.members[connection] = player;
    std::vector<std::string> connected;
    for (auto& [id, member] : room.members) connected.push_back(member);
    const int count = int(room.members.size());
    std::optional<std::string> state;
    if (room.state) state = Encode(*room.state);
    const QZServ::MsgRoomMapResponse map = MapOf(room);
    // The reply carries the map, the current state and the members, so a client that joins in
    // mid-match can catch up without waiting for the next push.
    send_(connection, Encode(QZServ::MsgJoinRoomResponse{.MsgType = 5,
                                                         .PlayerId = join->PlayerId,
                                                         .PlayerCount = count,
                                                         .RoomMap = map,
                                                         .GameState = state,
                                                         .ConnectedPlayers = connected}));
    send_(connection, Encode(map));
    SendRoom(
        room,
        Encode(QZServ::MsgPlayerCountChanged{
            .MsgType = 6, .PlayerId = join->PlayerId, .PlayerCount = count, .PrevPlayerCount = count - 1}),
        connection);
}

void OpenMode::Relay(int connection, const std::string& bytes) {
    std::string player;
    Room* room = RoomOf(connection, &player);
    auto message = proto::Decode<QZServ::MsgClientMessage>(bytes);
    if (!room || !message) return;
    // The id the connection joined under replaces whatever the client wrote, so receivers can tell
    // who sent it.
    message->PlayerId = player;
    SendRoom(*room, Encode(*message), connection);
}

void OpenMode::UpdateMap(int connection, const std::string& bytes) {
    Room* room = RoomOf(connection);
    auto message = proto::Decode<QZServ::MsgRoomMapResponse>(bytes);
    if (!room || !message) return;
    // Merged by Key: with a and b stored, an update of b and c replaces b, adds c and keeps a. The
    // whole map then goes to the room.
    for (const auto& entry : message->Data) room->map[entry.Key] = entry;
    SendRoom(*room, Encode(MapOf(*room)));
}

void OpenMode::MatchMessage(int connection, const std::string& bytes) {
    std::string player;
    Room* room = RoomOf(connection, &player);
    auto wrapped = proto::Decode<QZServ::MsgMatchMessage>(bytes);
    // Only the two matched players can move the match; others who joined the room by name receive
    // its states but their match messages are dropped.
    if (!room || !room->state || !wrapped || !Contains(room->players, player)) return;
    auto head = proto::Decode<QZBocce::MessageBase>(wrapped->Data.value_or(""));
    if (!head) return;
    QZBocce::BocceState& s = *room->state;
    if (s.State == CommandState::MatchComplete || s.State == CommandState::CancelMatchError) return;
    const std::string data = wrapped->Data.value_or("");
    switch (head->MessageType) {
        case QZBocce::MsgType::MtPlayerStarted: {
            if (s.State != CommandState::WaitingToStart) return;
            bool listed = std::any_of(s.StartedPlayers.begin(), s.StartedPlayers.end(),
                                      [&](const QZBocce::PlayerState& p) { return p.PlayerId == player; });
            if (listed) return;
            s.StartedPlayers.push_back({.PlayerId = player, .IsStarted = true});
            Publish(*room);
            // The second start publishes twice: with Index 0 at first, the starts give 1 and 2 and
            // the first turn 3.
            if (s.StartedPlayers.size() == room->players.size())
                NextTurn(*room, room->players[0], QZBocce::TurnStartReason::StartGame);
            return;
        }
        case QZBocce::MsgType::MtPlayerTurnResponse: {
            auto response = proto::Decode<QZBocce::PlayerTurnResponse>(data);
            // Only the player in turn, once per turn.
            if (!response || s.State != CommandState::PlayerTurn || !s.Turn || s.Turn->Player != player ||
                response->TurnId != s.Turn->TurnId)
                return;
            s.State = CommandState::SymulationStart;
            // The fresh SymId ties the results to this throw, and clearing answered keeps a world
            // from an earlier one out of it.
            s.Symulation = QZBocce::SymulationState{.SymId = NewId(), .turnResponse = *response};
            room->answered.reset();
            Publish(*room);
            return;
        }
        case QZBocce::MsgType::MtSymulationResponse: {
            auto response = proto::Decode<QZBocce::SymulationResponse>(data);
            if (!response || s.State != CommandState::SymulationStart || !s.Symulation ||
                response->SymId != s.Symulation->SymId || Contains(s.Symulation->RespondedPlayers, player))
                return;
            s.Symulation->RespondedPlayers.push_back(player);
            const std::string thrower = s.Turn ? s.Turn->Player : player;
            // The thrower's world wins in either order: it overwrites one the other player sent
            // first, and a later one from the other player is ignored.
            if (player == thrower || !room->answered)
                room->answered = response->World.value_or(QZBocce::WorldState{});
            if (s.Symulation->RespondedPlayers.size() < room->players.size()) {
                Publish(*room);
                return;
            }
            // The first response always fills answered, so it holds a world once both players have
            // responded.
            s.World = std::move(*room->answered);
            room->answered.reset();
            ++room->throws;
            ++s.TurnNumber;
            // With throwsPerMatch 4, throws one to three pass the turn and the fourth ends the
            // match, won by whoever threw it.
            if (room->throws >= options_.throwsPerMatch) {
                Complete(*room, thrower, QZBocce::WinReasonEnum::PlayerWonByPoints);
                return;
            }
            const std::string next = thrower == room->players[0] ? room->players[1] : room->players[0];
            NextTurn(*room, next, QZBocce::TurnStartReason::ThrownBall);
            return;
        }
        case QZBocce::MsgType::MtPlayerExitedGame: {
            const std::string other = player == room->players[0] ? room->players[1] : room->players[0];
            Complete(*room, other, QZBocce::WinReasonEnum::OtherPlayerDisconnect);
            return;
        }
        default:
            return;
    }
}

// The new TurnId makes a late response to an earlier turn fail the check in MatchMessage. The
// previous player is read before Turn is overwritten.
void OpenMode::NextTurn(Room& room, const std::string& player, QZBocce::TurnStartReason reason) {
    QZBocce::BocceState& s = *room.state;
    const std::string previous = s.Turn ? s.Turn->Player : std::string();
    s.State = CommandState::PlayerTurn;
    s.Symulation.reset();
    s.Turn = QZBocce::TurnParams{.Player = player,
                                 .TurnId = NewId(),
                                 .TurnDurationMillisec = options_.turnDurationMillisec,
                                 .StartReason = reason,
                                 .PreviousPlayer = previous,
                                 .MaxTurns = 4};
    Publish(room);
}

void OpenMode::Complete(Room& room, const std::string& winner, QZBocce::WinReasonEnum reason) {
    QZBocce::BocceState& s = *room.state;
    s.State = CommandState::MatchComplete;
    s.WinnerId = winner;
    s.WinReason = reason;
    // Only a win by points sets the score; when the other player exits, the scores stay as they
    // were.
    for (auto& p : s.StartedPlayers)
        if (p.PlayerId == winner && reason == QZBocce::WinReasonEnum::PlayerWonByPoints)
            p.Score = s.PointsToWin;
    Publish(room);
}

// Callers change the state first. The Index goes up before encoding, so each push has a higher one
// than the last.
void OpenMode::Publish(Room& room) {
    ++room.state->Index;
    SendRoom(room, Encode(QZServ::MsgMatchStateChange{.MsgType = 12, .Data = Encode(*room.state)}));
}

// JoinRoom keeps a connection in one room at most, so the first hit is the answer. With no hit,
// player is left untouched.
OpenMode::Room* OpenMode::RoomOf(int connection, std::string* player) {
    for (auto& [name, room] : rooms_) {
        auto it = room.members.find(connection);
        if (it == room.members.end()) continue;
        if (player) *player = it->second;
        return &room;
    }
    return nullptr;
}

QZServ::MsgRoomMapResponse OpenMode::MapOf(const Room& room) const {
    QZServ::MsgRoomMapResponse map{.MsgType = 8};
    for (auto& [key, entry] : room.map) map.Data.push_back(entry);
    return map;
}

void OpenMode::SendRoom(const Room& room, const std::string& bytes, int except) {
    for (auto& [id, player] : room.members)
        if (id != except) send_(id, bytes);
}

}  // namespace matchserver
