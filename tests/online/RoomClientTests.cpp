// Matchmaking and the room client against the local match server: attempts and resends, the join and
// what counts before it, the send limit, reconnecting, and dropping a silent connection. Time-outs run on
// scaled frame time and the settable steady clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <optional>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "online/BocceGameMessageConverter.h"
#include "online/FindMatch.h"
#include "online/RoomServer.h"
#include "server/MatchServer.h"
#include "tests/online/SilentListener.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingMatchServer.h"
#include "tests/support/TestSupport.h"

// A namespace of this file's own: its helpers may share names with other files' helpers.
namespace roomclienttest {

using matchserver::Endpoint;
using onlinetest::SilentListener;
using namespace std::chrono_literals;
using Joined = RoomServer::ConnectionState;

// Runs frames until the condition holds. The limit is real time, which the sockets and the server
// need, while frame is the scaled time each step adds, so a large frame passes a time-out of
// seconds in few steps. A condition that already holds returns true without stepping a frame.
template <class F>
bool StepUntil(F done, std::chrono::milliseconds limit = 5s, float frame = 1.0f / 60) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        testsupport::StepFrame(frame);
    }
    return true;
}

// Collects the received frames of one type from all connections, in the order the server lists
// them. The result is a copy, so an index taken from it stays valid while the server goes on
// receiving.
std::vector<matchserver::ReceivedFrame> OfType(const matchserver::MatchServer& server, int type) {
    std::vector<matchserver::ReceivedFrame> frames;
    for (auto& f : server.Received())
        if (f.msgType == type) frames.push_back(f);
    return frames;
}

// Each test gets a match server of its own, which is started before any client is made and
// outlives all of them.
class RoomClientTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        server = testsupport::RecordingMatchServer();
        ASSERT_TRUE(server->Start());
    }
    void TearDown() override {
        // The clients live in the engine's scene, so the engine is reset while the server they are
        // connected to still exists.
        engine::Engine::Reset();
        server.reset();
        EngineTest::TearDown();
        // One test sets the clock by hand. Going back to the system clock keeps that from reaching
        // the tests that follow.
        engine::Clock::UseSystemClock();
    }

    // Connects and steps until the room is joined. A join that fails is recorded but the room is
    // still returned, so callers get a valid pointer either way. The converter is set before
    // connecting, because the join reply may already carry a match state.
    RoomServer* Join(bool create = true, const std::string& player = "p1") {
        RoomServer* room = RoomServer::Create();
        room->SetGameMessageConverter(std::make_shared<BocceGameMessageConverter>());
        room->ConnectToRoom({server->RoomUrl(), "room", create, player, "token"});
        EXPECT_TRUE(StepUntil([&] { return room->connectionState() == Joined::JoinedRoom; }));
        return room;
    }

    std::unique_ptr<matchserver::MatchServer> server;
};

TEST_F(RoomClientTest, ASearchGivesUpAfterThreeConnectsThatNeverOpen) {
    // Accepts TCP connections but does not answer, so a connect gets as far as the socket and the
    // connection never opens.
    SilentListener silent;
    FindMatch* find = FindMatch::Create();
    EXPECT_NE(engine::SceneObject::Find("FindMatch"), nullptr);
    find->Find(QZServ::MsgRequestMatch{.MsgType = 3}, silent.Url());
    EXPECT_FALSE(find->isComplete());
    EXPECT_TRUE(find->isRunning());
    // One second of scaled time per frame: each attempt waits a little over 7 s.
    ASSERT_TRUE(StepUntil([&] { return find->isComplete(); }, 10s, 1.0f));
    EXPECT_FALSE(find->isRoomFound());
    // Three attempts and no fourth. At a little over 7 s each they need some two dozen frames of
    // one second.
    EXPECT_EQ(silent.accepted.load(), 3);
    EXPECT_EQ(find->connection(), nullptr);
}

TEST_F(RoomClientTest, ARequestIsSentAgainOnANewConnection) {
    matchserver::MatchServer::Knobs k;
    // The request arrives but gets no reply, which leaves the search open with a request
    // outstanding.
    k.answerMatchRequest = false;
    server->SetKnobs(k);
    server->SetMatchResult(QZServ::MsgRequestMatchComplete{.RoomName = "later"});
    FindMatch* find = FindMatch::Create();
    find->Find(QZServ::MsgRequestMatch{.MsgType = 3, .Guid = "g"}, server->MatchmakingUrl());
    ASSERT_TRUE(StepUntil([&] { return OfType(*server, 3).size() == 1; }));
    // Waiting with only pings: no limit.
    for (int i = 0; i < 30; ++i) engine::Engine::Step(1.0f);
    EXPECT_FALSE(find->isComplete());

    // Answers are switched on before the connections are closed. The other way round, the resent
    // request could arrive while the server still keeps silent.
    k.answerMatchRequest = true;
    server->SetKnobs(k);
    server->CloseConnections(Endpoint::Matchmaking);
    ASSERT_TRUE(StepUntil([&] { return find->isComplete(); }));
    EXPECT_TRUE(find->isRoomFound());
    // A search that has found its room still counts as running. Only StopFind, below, clears that.
    EXPECT_TRUE(find->isRunning());
    EXPECT_EQ(find->roomCreated().RoomName, "later");
    auto requests = OfType(*server, 3);
    ASSERT_EQ(requests.size(), 2u);
    // Two different connections carrying the same Guid show that the request was repeated after
    // the reconnect and not merely sent twice on one socket.
    EXPECT_NE(requests[0].connection, requests[1].connection);
    EXPECT_EQ(requests[1].As<QZServ::MsgRequestMatch>()->Guid, "g");
    EXPECT_EQ(find->connection(), nullptr);

    // Stopping at any time, again and again.
    find->Find(QZServ::MsgRequestMatch{.MsgType = 3}, server->MatchmakingUrl());
    // Stops a search that has only just begun. The second call has nothing left to stop and must
    // change nothing.
    find->StopFind();
    find->StopFind();
    EXPECT_TRUE(find->isComplete());
    EXPECT_FALSE(find->isRunning());
    EXPECT_EQ(find->connection(), nullptr);
}

TEST_F(RoomClientTest, WhatComesBeforeTheJoinResponseInABatchIsIgnored) {
    matchserver::MatchServer::Knobs k;
    // The server keeps quiet about the join, so the test can write the reply itself and choose
    // what comes ahead of it.
    k.answerJoin = false;
    server->SetKnobs(k);
    RoomServer* room = RoomServer::Create();
    room->SetGameMessageConverter(std::make_shared<BocceGameMessageConverter>());
    std::vector<std::string> relayed;
    // Dereferences Data without a check, which holds here because both client messages sent below
    // carry it.
    room->onClientMessage().Add([&](const QZServ::MsgClientMessage& m) { relayed.push_back(*m.Data); });
    room->ConnectToRoom({server->RoomUrl(), "room", true, "p1", "token"});
    EXPECT_EQ(room->connectionState(), Joined::Connecting);
    ASSERT_TRUE(StepUntil([&] { return OfType(*server, 1).size() == 1; }));
    EXPECT_TRUE(OfType(*server, 1)[0].As<QZServ::MsgJoinRoom>()->Create);

    // Neither this count of 9 nor the message after it may have any effect, since the join reply
    // comes behind them. Were the count kept, the check for 2 players below would fail; were the
    // message relayed, "early" would be in the list.
    server->SendRecord(Endpoint::Room, QZServ::MsgPlayerCountChanged{.MsgType = 6, .PlayerCount = 9});
    server->SendRecord(Endpoint::Room, QZServ::MsgClientMessage{.MsgType = 7, .Data = std::string("early")});
    server->SendRecord(
        Endpoint::Room,
        QZServ::MsgJoinRoomResponse{
            .MsgType = 5, .PlayerId = "p1", .PlayerCount = 2, .GameState = std::string("\x50\x04", 2)});
    // Comes after the reply, though in the same batch, so it must be relayed: the client has to
    // become joined in the middle of working through the batch.
    server->SendRecord(Endpoint::Room, QZServ::MsgClientMessage{.MsgType = 7, .Data = std::string("late")});
    // All four are taken in one batch: none is taken before the four have arrived.
    const auto end = std::chrono::steady_clock::now() + 5s;
    // Waits by sleeping and not by stepping, because a frame would take the messages that have
    // arrived so far and split the batch.
    while (room->connection()->ReceivedNotTaken() < 4 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(room->connection()->ReceivedNotTaken(), 4u);
    ASSERT_TRUE(StepUntil([&] { return room->connectionState() == Joined::JoinedRoom; }));
    EXPECT_EQ(room->connectedPlayers(), 2);
    EXPECT_EQ(room->playerId(), "p1");
    ASSERT_NE(room->MatchState<QZBocce::BocceState>(), nullptr);
    // The reply's GameState 50 04 is field 10 with value 4, read by the converter set above.
    EXPECT_EQ(room->MatchState<QZBocce::BocceState>()->Index, 4);
    EXPECT_EQ(relayed, (std::vector<std::string>{"late"}));

    // An undecodable state clears it; a count change now applies.
    server->SendRecord(Endpoint::Room,
                       QZServ::MsgMatchStateChange{.MsgType = 12, .Data = std::string("\x10\x05")});
    // Sent after the bad state, whose 10 05 is a phase out of range. Once this count shows, the
    // state before it has been dealt with, so the null check below needs no wait of its own.
    server->SendRecord(Endpoint::Room, QZServ::MsgPlayerCountChanged{.MsgType = 6, .PlayerCount = 1});
    ASSERT_TRUE(StepUntil([&] { return room->connectedPlayers() == 1; }));
    EXPECT_EQ(room->MatchState<QZBocce::BocceState>(), nullptr);
}

TEST_F(RoomClientTest, ARefusedJoinIsAFailedJoin) {
    matchserver::MatchServer::Knobs k;
    // The server answers the join with this error in place of a room.
    k.joinError = "Room does not exist";
    server->SetKnobs(k);
    RoomServer* room = RoomServer::Create();
    room->ConnectToRoom({server->RoomUrl(), "room", false, "p1", "token"});
    // Waits until the join has reached the server, so the disconnect that follows comes from a
    // refused join and not from a failure to connect.
    ASSERT_TRUE(StepUntil([&] { return OfType(*server, 1).size() == 1; }));
    ASSERT_TRUE(StepUntil([&] { return room->connectionState() == Joined::Disconnected; }, 5s, 0.5f));
    // A refused join also releases the connection.
    EXPECT_EQ(room->connection(), nullptr);
}

TEST_F(RoomClientTest, SendLimitAndNoConnection) {
    engine::Log::Capture log;
    RoomServer* idle = RoomServer::Create();
    // This room was not told to connect. Sending is then logged and dropped, with no message kept
    // for later.
    idle->SendProto(QZServ::MsgClientMessage{.MsgType = 7}, 0);
    EXPECT_TRUE(log.ContainsSubstring("CANT SEND MESSAGE NO CONNECTED"));

    RoomServer* room = Join();
    // 2 bytes of type, 2 of key, 3 of length: 64000 in all.
    room->SendProto(QZServ::MsgClientMessage{.MsgType = 7, .Data = std::string(63993, 'a')}, 0);
    // One byte more makes 64001 in all. The message is refused with a log line before it reaches
    // the server, and the connection is left as it is.
    room->SendProto(QZServ::MsgClientMessage{.MsgType = 7, .Data = std::string(63994, 'b')}, 0);
    EXPECT_TRUE(log.ContainsSubstring("CANT SEND MESSAGE OF THIS SIZE"));
    ASSERT_TRUE(StepUntil([&] { return OfType(*server, 7).size() == 1; }));
    EXPECT_EQ(OfType(*server, 7)[0].bytes.size(), 64000u);
    // A few more frames give a second message time to arrive, so that the count of one below means
    // it was not sent.
    for (int i = 0; i < 10; ++i) engine::Engine::Step(1.0f / 60);
    EXPECT_EQ(OfType(*server, 7).size(), 1u);
}

// The largest message a client sends, relayed with the sender's id, would be larger than the clients
// take: the server keeps it back rather than send the room a frame that drops the other player.
TEST_F(RoomClientTest, AClientMessageTooLargeToRelayIsKeptBackAndTheRoomStaysJoined) {
    RoomServer* sender = Join(true, "p1");
    // Joins without Create, which works only because the first player has already made the room.
    RoomServer* other = Join(false, "p2");
    std::vector<std::string> heard;
    other->onClientMessage().Add([&](const QZServ::MsgClientMessage& m) { heard.push_back(*m.Data); });
    // The largest message a client may send. It fits on the way in, but a relayed copy also
    // carries the sender's id and would pass the limit.
    sender->SendData(std::string(63993, 'a'));
    sender->SendData("aim");
    // Had the large one gone out, it would have come first and dropped the connection: nothing else would.
    ASSERT_TRUE(StepUntil([&] { return heard.size() == 1; }));
    EXPECT_EQ(heard[0], "aim");
    EXPECT_EQ(other->connectionState(), Joined::JoinedRoom);
    // Both messages reached the server, the first at exactly the limit, so it was the server that
    // held the large one back and not the sending client.
    ASSERT_EQ(OfType(*server, 7).size(), 2u);
    EXPECT_EQ(OfType(*server, 7)[0].bytes.size(), QZServ::kMaxFrameBytes);
}

TEST_F(RoomClientTest, ReconnectNeverCreatesAndSendAndStopLeavesAfterASecond) {
    RoomServer* room = Join(true);
    // The waits below return at once if the room still counts as joined, so Reconnect has to leave
    // that state before it returns. The check for three joins would show it if it did not.
    room->Reconnect();
    ASSERT_TRUE(StepUntil([&] { return room->connectionState() == Joined::JoinedRoom; }));
    room->Reconnect();
    ASSERT_TRUE(StepUntil([&] { return room->connectionState() == Joined::JoinedRoom; }));
    auto joins = OfType(*server, 1);
    ASSERT_EQ(joins.size(), 3u);
    // Only the first join may make the room. Reconnecting must not bring a closed room back to
    // life, so Create is false from then on, the second time as well.
    EXPECT_TRUE(joins[0].As<QZServ::MsgJoinRoom>()->Create);
    EXPECT_FALSE(joins[1].As<QZServ::MsgJoinRoom>()->Create);
    EXPECT_FALSE(joins[2].As<QZServ::MsgJoinRoom>()->Create);

    room->SendAndStopConnection(
        QZBocce::PlayerExitedGame{.MessageType = QZBocce::MsgType::MtPlayerExitedGame});
    // The room counts as disconnected at once, while the connection itself stays open so that the
    // last message can still go out.
    EXPECT_EQ(room->connectionState(), Joined::Disconnected);
    EXPECT_TRUE(room->isStoppingConnection());
    ASSERT_TRUE(StepUntil([&] { return OfType(*server, 13).size() == 1; }));
    // The exit message encodes to 08 07, its type 7 in field 1, and travels as the Data of a type
    // 13 message for the room's match logic.
    EXPECT_EQ(*OfType(*server, 13)[0].As<QZServ::MsgMatchMessage>()->Data, std::string("\x08\x07"));
    EXPECT_NE(room->connection(), nullptr);
    // The connection is let go after about a second of scaled time, which is some four frames of
    // 0.25 s.
    ASSERT_TRUE(StepUntil([&] { return room->connection() == nullptr; }, 5s, 0.25f));
}

TEST_F(RoomClientTest, ASilentConnectionIsDropped) {
    matchserver::MatchServer::Knobs quiet;
    // Pings count as a sign of life. Without them nothing arrives after the join, and the
    // connection falls silent.
    quiet.pings = false;
    server->SetKnobs(quiet);
    // Sets the clock to the present moment before joining, so that the time of the last message
    // and the jumps below are measured on the same clock.
    engine::Clock::SetUtcNow(engine::Clock::UtcNow());
    RoomServer* room = Join();
    // Six seconds of silence are still allowed. The frames that follow give the check a chance to
    // run and find nothing wrong.
    engine::Clock::Advance(6s);
    for (int i = 0; i < 5; ++i) engine::Engine::Step(1.0f / 60);
    EXPECT_EQ(room->connectionState(), Joined::JoinedRoom);
    // Eight seconds in all, which is past the limit, so the connection is dropped by the client
    // although the server never closed it.
    engine::Clock::Advance(2s);
    ASSERT_TRUE(StepUntil([&] { return room->connectionState() == Joined::Disconnected; }));
    EXPECT_EQ(room->connection(), nullptr);
}

TEST_F(RoomClientTest, TwoRequestsForOneRoomNameArePairedAndBothJoinTheSameRoom) {
    // Maps each access token to the user it speaks for. Those user ids are what the room tokens
    // are bound to later on.
    server->SetUsers({{"tokA", "userA"}, {"tokB", "userB"}});
    FindMatch* a = FindMatch::Create();
    FindMatch* b = FindMatch::Create();
    a->Find(QZServ::MsgRequestMatch{.MsgType = 3,
                                    .RoomName = "bocce",
                                    .Players = 2,
                                    .UserAccessToken = "tokA",
                                    .PlayerDataString = "cardA"},
            server->MatchmakingUrl());
    b->Find(QZServ::MsgRequestMatch{.MsgType = 3,
                                    .RoomName = "bocce",
                                    .Players = 2,
                                    .UserAccessToken = "tokB",
                                    .PlayerDataString = "cardB"},
            server->MatchmakingUrl());
    ASSERT_TRUE(StepUntil([&] { return a->isComplete() && b->isComplete(); }));
    ASSERT_TRUE(a->isRoomFound() && b->isRoomFound());
    const auto& ra = a->roomCreated();
    const auto& rb = b->roomCreated();
    EXPECT_EQ(ra.RoomName, rb.RoomName);
    EXPECT_EQ(ra.ServerName, server->RoomServerName());
    // The room is shared but each player gets a token of their own.
    EXPECT_NE(ra.RoomAuthToken, rb.RoomAuthToken);
    // The indexes are 0 and 1. Which request gets which is left open, so only their sum is
    // checked.
    EXPECT_EQ(ra.PlayerIndex + rb.PlayerIndex, 1);
    EXPECT_EQ(ra.Players.size(), 2u);
    // Both sides must see the two cards in the same order, or an index would mean a different
    // player on each client.
    EXPECT_EQ(ra.PlayerData, rb.PlayerData);
    EXPECT_EQ(ra.PlayerData.size(), 2u);

    // Builds the address from the match result as the game does. No converter is set, because this
    // test looks only at counts and relayed messages.
    auto join = [&](const QZServ::MsgRequestMatchComplete& r, const std::string& user, bool create) {
        RoomServer* room = RoomServer::Create();
        room->ConnectToRoom({"ws://" + r.ServerName + "/", r.RoomName, create, user, r.RoomAuthToken});
        return room;
    };
    // A missing room is not made without Create, and a token is bound to its player.
    RoomServer* early = join(ra, "userA", false);
    // Presents userA's token under userB's name. Create is set, so the missing room cannot be the
    // reason for the refusal.
    RoomServer* thief = join(ra, "userB", true);
    // Both joins have reached the server before the disconnects are awaited, which makes them
    // refusals and not failed connects.
    ASSERT_TRUE(StepUntil([&] { return OfType(*server, 1).size() == 2; }));
    EXPECT_TRUE(StepUntil(
        [&] {
            return early->connectionState() == Joined::Disconnected &&
                   thief->connectionState() == Joined::Disconnected;
        },
        5s, 0.5f));

    // Uses the same token as the two refused joins, so a refusal must neither use the token up nor
    // leave a room behind.
    RoomServer* first = join(ra, "userA", true);
    ASSERT_TRUE(StepUntil([&] { return first->connectionState() == Joined::JoinedRoom; }));
    EXPECT_EQ(first->connectedPlayers(), 1);
    RoomServer* second = join(rb, "userB", false);
    ASSERT_TRUE(StepUntil([&] { return second->connectionState() == Joined::JoinedRoom; }));
    EXPECT_EQ(second->connectedPlayers(), 2);
    // The first player learns of the second through a count message, which takes further frames to
    // arrive.
    ASSERT_TRUE(StepUntil([&] { return first->connectedPlayers() == 2; }));

    std::vector<std::string> heard;
    first->onClientMessage().Add([&](const QZServ::MsgClientMessage& m) { heard.push_back(m.PlayerId); });
    // Only the data is given here. The id the first player hears is the one the server puts on the
    // message, taken from the join.
    second->SendData("aim");
    ASSERT_TRUE(StepUntil([&] { return heard.size() == 1; }));
    EXPECT_EQ(heard[0], "userB");
    // Leaving is noticed by the server, which sends the remaining player the lower count.
    second->StopConnection();
    ASSERT_TRUE(StepUntil([&] { return first->connectedPlayers() == 1; }));
}

TEST_F(RoomClientTest, AnUnknownAccessTokenIsRefusedWithErrorType1) {
    server->SetUsers({{"tokA", "userA"}});
    FindMatch* find = FindMatch::Create();
    find->Find(
        QZServ::MsgRequestMatch{.MsgType = 3, .RoomName = "bocce", .Players = 2, .UserAccessToken = "nope"},
        server->MatchmakingUrl());
    // A refusal is final: the search completes with the server's error and does not try again.
    ASSERT_TRUE(StepUntil([&] { return find->isComplete(); }));
    EXPECT_TRUE(find->isRoomFound());  // the caller judges the error
    EXPECT_EQ(find->roomCreated().ErrorType, 1);
    EXPECT_FALSE(find->roomCreated().Error.empty());
}

// The users kept by the login service: a token it knows speaks for its own user (the one the request
// names, or none named); an unknown token, or one that names another user, is refused.
TEST_F(RoomClientTest, TheLookedUpUserOfATokenIsTheOnlyOneItLetsIn) {
    // Takes the place of the fixed user list: the server asks for each token as it comes. A token
    // without a user gives no value, which refuses the request.
    server->SetUserLookup([](const std::string& token) -> std::optional<std::string> {
        if (token == "tokA") return "userA";
        if (token == "tokB") return "userB";
        if (token == "tokC") return "userC";
        return std::nullopt;
    });
    struct Case {
        std::string token, playerId;
        int32_t errorType;
    };
    // The cases are a token with its own user, a known token with no user named, an unknown token,
    // and a known token that names another user. The last is refused although both tokA and userB
    // exist.
    for (const Case& c : {Case{"tokA", "userA", 0}, Case{"tokB", "", 0}, Case{"nope", "userA", 1},
                          Case{"tokA", "userB", 1}}) {
        // Names the token and user in each failure message, since all cases run through the same
        // lines.
        SCOPED_TRACE(c.token + " for " + c.playerId);
        FindMatch* find = FindMatch::Create();
        FindMatch* other = FindMatch::Create();
        // The room name is made from the case's token and user. A partner left waiting by a
        // refused case can then not be paired with a request of a later one.
        find->Find(QZServ::MsgRequestMatch{.MsgType = 3,
                                           .RoomName = "bocce-" + c.token + c.playerId,
                                           .Players = 2,
                                           .PlayerId = c.playerId,
                                           .UserAccessToken = c.token},
                   server->MatchmakingUrl());
        // The other player of the room.
        other->Find(QZServ::MsgRequestMatch{.MsgType = 3,
                                            .RoomName = "bocce-" + c.token + c.playerId,
                                            .Players = 2,
                                            .PlayerId = "userC",
                                            .UserAccessToken = "tokC"},
                    server->MatchmakingUrl());
        // Only an accepted request is paired, and then both searches end.
        if (c.errorType == 0) {
            ASSERT_TRUE(StepUntil([&] { return find->isComplete() && other->isComplete(); }));
        } else {
            // After a refusal the partner goes on waiting for a second player, so waiting for it
            // here would run into the time limit.
            ASSERT_TRUE(StepUntil([&] { return find->isComplete(); }));
        }
        ASSERT_TRUE(find->isRoomFound());
        EXPECT_EQ(find->roomCreated().ErrorType, c.errorType);
        if (c.errorType == 0) {
            EXPECT_TRUE(find->roomCreated().Error.empty());
            const std::vector<std::string>& players = find->roomCreated().Players;
            // For tokB the request names no user, so finding "userB" in the list shows that the
            // server filled it in from the token.
            const std::string expected = c.token == "tokA" ? "userA" : "userB";
            EXPECT_NE(std::find(players.begin(), players.end(), expected), players.end());
        }
        // Destroyed in each round, because after a refused case the partner's search is still open
        // and would otherwise run on into the next one.
        engine::Object::Destroy(find->gameObject());
        engine::Object::Destroy(other->gameObject());
    }
}

}  // namespace roomclienttest
