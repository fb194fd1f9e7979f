// The match-server benches' open mode, driven frame by frame without sockets: what each connection is
// sent for what the others send.
#include <gtest/gtest.h>

#include <map>

#include "savedata/records/ProtoCodec.h"
#include "server/MatchServer.h"
#include "server/OpenMode.h"

namespace {

using matchserver::Endpoint;
using matchserver::OpenMode;
using QZBocce::CommandState;

class OpenModeTest : public ::testing::Test {
protected:
    template <class R>
    static std::string Encode(const R& record) {
        return proto::Encode(record).value_or("");
    }

    void Send(int connection, Endpoint endpoint, int type, const std::string& bytes) {
        mode.OnFrame(connection, endpoint, type, bytes);
    }
    // A game message from a room's member.
    template <class R>
    void Play(int connection, const R& message) {
        Send(connection, Endpoint::Room, int(QZServ::MessageType::MtMsgMatchMessage),
             Encode(QZServ::MsgMatchMessage{.MsgType = 13, .Data = Encode(message)}));
    }
    // The last state the connection was sent.
    QZBocce::BocceState State(int connection) {
        for (auto it = sent[connection].rbegin(); it != sent[connection].rend(); ++it) {
            auto head = proto::Decode<QZServ::MessageBase>(*it);
            if (!head || head->MsgType != int(QZServ::MessageType::MtMsgMatchStateChange)) continue;
            auto change = proto::Decode<QZServ::MsgMatchStateChange>(*it);
            auto state = proto::Decode<QZBocce::BocceState>(change->Data.value_or(""));
            if (state) return *state;
        }
        ADD_FAILURE() << "connection " << connection << " was sent no state";
        return {};
    }

    // Two players matched in one room, joined and started: the first to throw is "p1" on connection 3.
    void StartMatch() {
        for (auto [connection, player] : {std::pair{1, "p1"}, std::pair{2, "p2"}})
            Send(connection, Endpoint::Matchmaking, int(QZServ::MessageType::MtMsgRequestMatch),
                 Encode(QZServ::MsgRequestMatch{
                     .MsgType = 3, .Guid = player, .RoomName = "Room 0", .Players = 2, .PlayerId = player}));
        auto matched = proto::Decode<QZServ::MsgRequestMatchComplete>(sent[1].back());
        ASSERT_TRUE(matched);
        for (auto [connection, player] : {std::pair{3, "p1"}, std::pair{4, "p2"}}) {
            Send(connection, Endpoint::Room, int(QZServ::MessageType::MtMsgJoinRoom),
                 Encode(QZServ::MsgJoinRoom{
                     .MsgType = 1, .RoomName = matched->RoomName, .Create = true, .PlayerId = player}));
        }
        for (int connection : {3, 4}) Play(connection, QZBocce::PlayerStarted{});
        ASSERT_EQ(State(3).State, CommandState::PlayerTurn);
    }

    std::map<int, std::vector<std::string>> sent;
    OpenMode mode{OpenMode::Options{}, "127.0.0.1:1",
                  [this](int connection, const std::string& bytes) { sent[connection].push_back(bytes); }};
};

QZBocce::WorldState WorldOf(int balls) {
    QZBocce::WorldState world;
    for (int i = 0; i < balls; ++i) world.Balls.push_back({.Index = i, .Player = "p1"});
    return world;
}

// While a simulation waits for its answers, every published state shows the world it started from; the
// world it ends on is the thrower's answer, taken once both have answered. A bot answers from the state it
// is shown, so a world that changed mid-simulation would make it add a ball to a ball already added.
TEST_F(OpenModeTest, ASimulationPublishesItsStartWorldUntilBothHaveAnswered) {
    StartMatch();
    const QZBocce::BocceState turn = State(3);
    Play(3, QZBocce::PlayerTurnResponse{.MessageType = QZBocce::MsgType::MtPlayerTurnResponse,
                                        .TurnId = turn.Turn->TurnId});
    const QZBocce::BocceState simulation = State(4);
    ASSERT_EQ(simulation.State, CommandState::SymulationStart);
    const std::string sym = simulation.Symulation->SymId;

    // The other player answers first, with a world of its own.
    Play(4, QZBocce::SymulationResponse{
                .MessageType = QZBocce::MsgType::MtSymulationResponse, .SymId = sym, .World = WorldOf(2)});
    QZBocce::BocceState waiting = State(3);
    EXPECT_EQ(waiting.State, CommandState::SymulationStart);
    EXPECT_EQ(waiting.Symulation->RespondedPlayers, std::vector<std::string>{"p2"});
    ASSERT_TRUE(waiting.World);
    EXPECT_TRUE(waiting.World->Balls.empty());
    // Its second answer changes nothing.
    const size_t before = sent[3].size();
    Play(4, QZBocce::SymulationResponse{
                .MessageType = QZBocce::MsgType::MtSymulationResponse, .SymId = sym, .World = WorldOf(3)});
    EXPECT_EQ(sent[3].size(), before);

    // The thrower's answer ends the simulation on the thrower's world.
    Play(3, QZBocce::SymulationResponse{
                .MessageType = QZBocce::MsgType::MtSymulationResponse, .SymId = sym, .World = WorldOf(1)});
    const QZBocce::BocceState next = State(4);
    EXPECT_EQ(next.State, CommandState::PlayerTurn);
    EXPECT_EQ(next.Turn->Player, "p2");
    ASSERT_TRUE(next.World);
    EXPECT_EQ(next.World->Balls.size(), 1u);
}

}  // namespace
