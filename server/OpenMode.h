#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "online/records/QZBocceRecords.h"
#include "online/records/QZServ.h"

namespace matchserver {

enum class Endpoint;

// The open mode for the match-server benches: matchmaking without access tokens, rooms joined by name
// without room tokens, relayed data, the room map, and for each room made by matchmaking a short match
// that runs on the clients' answers alone: both players start, the players throw in turn, every throw's
// simulation waits for both answers, and after `throwsPerMatch` throws the last thrower wins. It keeps
// no frame rules; it only lets a bench play a match to its end.
class OpenMode {
public:
    struct Options {
        int throwsPerMatch = 2;
        int pointsToWin = 1;
        int turnDurationMillisec = 30000;
        // The room map every room starts with.
        std::vector<QZServ::MsgRoomMapResponse::KeyValue> roomMap = {
            {.Key = "mode", .valueType = QZServ::MsgRoomMapResponse::ValueType::String, .StrValue = "open"}};
    };
    // Sends one binary frame to a connection.
    using SendTo = std::function<void(int connection, const std::string& bytes)>;

    OpenMode(Options options, std::string roomServerName, SendTo send);

    void OnFrame(int connection, Endpoint endpoint, int32_t type, const std::string& bytes);
    void OnClosed(int connection, Endpoint endpoint);

private:
    struct Waiting {
        int connection = 0;
        QZServ::MsgRequestMatch request;
    };
    struct Room {
        std::string name;
        std::vector<std::string> players;    // from matchmaking; empty: no match in this room
        std::map<int, std::string> members;  // connection to player id
        std::map<std::string, QZServ::MsgRoomMapResponse::KeyValue> map;
        std::optional<QZBocce::BocceState> state;
        // The world the current simulation will end on (the thrower's answer, else the first), kept apart:
        // the published state shows the world the simulation started from until every player answered.
        std::optional<QZBocce::WorldState> answered;
        int throws = 0;
    };

    void RequestMatch(int connection, const std::string& bytes);
    void JoinRoom(int connection, const std::string& bytes);
    void Relay(int connection, const std::string& bytes);
    void UpdateMap(int connection, const std::string& bytes);
    void MatchMessage(int connection, const std::string& bytes);
    Room* RoomOf(int connection, std::string* player = nullptr);
    QZServ::MsgRoomMapResponse MapOf(const Room& room) const;
    void SendRoom(const Room& room, const std::string& bytes, int except = 0);
    void Publish(Room& room);
    void NextTurn(Room& room, const std::string& player, QZBocce::TurnStartReason reason);
    void Complete(Room& room, const std::string& winner, QZBocce::WinReasonEnum reason);
    std::string NewId();

    Options options_;
    std::string roomServerName_;
    SendTo send_;
    std::vector<Waiting> waiting_;
    std::map<std::string, Room> rooms_;
    int nextRoom_ = 1;
    std::mt19937_64 random_{std::random_device{}()};
};

}  // namespace matchserver
