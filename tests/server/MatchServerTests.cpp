// The local match server's scripted mode and knobs, seen by a bare websocket client: the matchmaking and
// join replies, the relay, pushed states and the faults that the game's clients must survive.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "engine/net/WebSocketClient.h"
#include "online/records/QZServ.h"
#include "savedata/records/ProtoCodec.h"
#include "server/MatchServer.h"

namespace {

using matchserver::Endpoint;
using matchserver::MatchServer;
using namespace std::chrono_literals;
using namespace QZServ;

// A client that keeps what it received, for the test's thread to wait on.
class Peer {
public:
    explicit Peer(const std::string& url) {
        engine::net::WebSocketClient::Events events;
        events.onBinary = [this](std::string bytes) { Push(std::move(bytes)); };
        events.onText = [this](std::string text) { Push("text:" + text); };
        events.onOpen = [this] { Set(opened_); };
        events.onClose = [this] { Set(closed_); };
        events.onError = [this](const std::string&) { Set(closed_); };
        client_ = std::make_unique<engine::net::WebSocketClient>(url, std::move(events),
                                                                 engine::net::WebSocketClient::Options{});
        client_->Connect();
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 5s, [&] { return opened_ || closed_; });
    }

    template <class R>
    void Send(const R& record) {
        client_->SendBinary(proto::Encode(record).value_or(""), nullptr);
    }
    void SendRaw(std::string bytes) { client_->SendBinary(std::move(bytes), nullptr); }

    // The frames received so far once there are `count` of them (or after the wait).
    std::vector<std::string> Frames(size_t count, std::chrono::milliseconds wait = 5s) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, wait, [&] { return frames_.size() >= count; });
        return frames_;
    }
    bool WaitClosed() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 5s, [&] { return closed_; });
    }
    bool opened() {
        std::lock_guard lock(mutex_);
        return opened_;
    }

private:
    void Push(std::string frame) {
        std::lock_guard lock(mutex_);
        frames_.push_back(std::move(frame));
        changed_.notify_all();
    }
    void Set(bool& flag) {
        std::lock_guard lock(mutex_);
        flag = true;
        changed_.notify_all();
    }
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> frames_;
    bool opened_ = false;
    bool closed_ = false;
    std::unique_ptr<engine::net::WebSocketClient> client_;
};

template <class R>
R Read(const std::string& frame) {
    auto r = proto::Decode<R>(frame);
    EXPECT_TRUE(r.has_value());
    return r.value_or(R{});
}

class MatchServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        MatchServer::Options options;
        options.log = [this](const std::string& line) {
            std::lock_guard lock(logMutex);
            log.push_back(line);
        };
        server = std::make_unique<MatchServer>(options);
        ASSERT_TRUE(server->Start());
    }
    std::vector<std::string> Log() {
        std::lock_guard lock(logMutex);
        return log;
    }

    std::mutex logMutex;
    std::vector<std::string> log;
    std::unique_ptr<MatchServer> server;
};

TEST_F(MatchServerTest, MatchmakingAnswersAsScripted) {
    server->SetMatchResult({.RoomAuthToken = "room-token",
                            .RoomName = "Room 0",
                            .PlayerIndex = 1,
                            .Players = {"u1", "u2"},
                            .PlayerData = {"card1", "card2"}});
    MsgRequestMatch request{.MsgType = 3,
                            .Guid = "g-1",
                            .RoomName = "Room 0",
                            .Players = 2,
                            .PlayerId = "u2",
                            .UserAccessToken = "secret-access-token"};
    {
        Peer peer(server->MatchmakingUrl());
        ASSERT_TRUE(peer.opened());
        peer.Send(request);
        auto frames = peer.Frames(1);
        ASSERT_EQ(frames.size(), 1u);
        auto result = Read<MsgRequestMatchComplete>(frames[0]);
        EXPECT_EQ(result.MsgType, 4);
        EXPECT_EQ(result.Guid, "g-1");
        EXPECT_EQ(result.ServerName, server->RoomServerName());
        EXPECT_EQ(result.RoomAuthToken, "room-token");
        EXPECT_EQ(result.Players, (std::vector<std::string>{"u1", "u2"}));
        EXPECT_TRUE(result.Error.empty());
        auto sent = server->Received();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].msgType, 3);
        EXPECT_EQ(sent[0].As<MsgRequestMatch>()->UserAccessToken, "secret-access-token");
    }

    // Refused token, then an earlier answer in the same batch, then no answer.
    MatchServer::Knobs knobs;
    knobs.refuseToken = true;
    knobs.earlierMatchResult = MsgRequestMatchComplete{.RoomName = "stale"};
    server->SetKnobs(knobs);
    {
        Peer peer(server->MatchmakingUrl());
        peer.Send(request);
        auto frames = peer.Frames(2);
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(Read<MsgRequestMatchComplete>(frames[0]).RoomName, "stale");
        auto refused = Read<MsgRequestMatchComplete>(frames[1]);
        EXPECT_FALSE(refused.Error.empty());
        EXPECT_EQ(refused.ErrorType, 1);
    }
    knobs = {};
    knobs.answerMatchRequest = false;
    server->SetKnobs(knobs);
    Peer silent(server->MatchmakingUrl());
    silent.Send(request);
    EXPECT_TRUE(silent.Frames(1, 300ms).empty());

    // One line per connection opened and closed, and never a token.
    ASSERT_TRUE(server->WaitForOpenConnections(Endpoint::Matchmaking, 1));
    auto lines = Log();
    EXPECT_GE(lines.size(), 5u);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("token"), std::string::npos) << line;
    }
}

TEST_F(MatchServerTest, RoomJoinsRelaysAndPushesStates) {
    server->SetRoomMap(MsgRoomMapResponse{.MsgType = 8, .Data = {{.Key = "k", .StrValue = "v"}}});
    const std::string state("\x10\x00\x50\x04\x58\x05", 6);  // State 0, Index 4, PointsToWin 5
    server->PushState(state);
    Peer first(server->RoomUrl());
    first.Send(MsgJoinRoom{.MsgType = 1, .RoomName = "Room 0", .Create = true, .PlayerId = "u1"});
    auto frames = first.Frames(1);
    ASSERT_EQ(frames.size(), 1u);
    auto joined = Read<MsgJoinRoomResponse>(frames[0]);
    EXPECT_EQ(joined.MsgType, 5);
    EXPECT_EQ(joined.PlayerId, "u1");
    EXPECT_EQ(joined.GameState, state);
    ASSERT_TRUE(joined.RoomMap.has_value());
    EXPECT_EQ(joined.RoomMap->Data.at(0).StrValue, "v");

    Peer second(server->RoomUrl());
    second.Send(MsgJoinRoom{.MsgType = 1, .RoomName = "Room 0", .PlayerId = "u2"});
    ASSERT_EQ(second.Frames(1).size(), 1u);
    frames = first.Frames(2);
    ASSERT_EQ(frames.size(), 2u);
    auto count = Read<MsgPlayerCountChanged>(frames[1]);
    EXPECT_EQ(count.MsgType, 6);
    EXPECT_EQ(count.PlayerCount, 2);

    // Client data goes to the other player only, with the sender's id.
    second.Send(MsgClientMessage{.MsgType = 7, .Data = std::string("aim")});
    frames = first.Frames(3);
    ASSERT_EQ(frames.size(), 3u);
    auto relayed = Read<MsgClientMessage>(frames[2]);
    EXPECT_EQ(relayed.PlayerId, "u2");
    EXPECT_EQ(relayed.Data, "aim");

    // A pushed state reaches both; then one with a lower Index and one with an out-of-range State.
    server->PushState(std::string("\x10\x01\x50\x05", 4));
    server->PushStateWithLowerIndex();
    server->PushStateWithBadEnumeration();
    server->SendGarbage(Endpoint::Room);
    server->SendText(Endpoint::Room, "{\"MsgType\":4}");
    frames = second.Frames(6);  // its own relay does not come back
    ASSERT_EQ(frames.size(), 6u);
    EXPECT_EQ(Read<MsgMatchStateChange>(frames[1]).Data, std::string("\x10\x01\x50\x05", 4));
    EXPECT_EQ(Read<MsgMatchStateChange>(frames[2]).Data, std::string("\x10\x01\x50\x04", 4));
    EXPECT_EQ(Read<MsgMatchStateChange>(frames[3]).Data, std::string("\x10\x63\x50\x06", 4));
    EXPECT_FALSE(proto::Decode<MessageBase>(frames[4]).has_value());
    EXPECT_EQ(frames[5], "text:{\"MsgType\":4}");
    EXPECT_EQ(first.Frames(8).size(), 8u);
}

TEST_F(MatchServerTest, KnobsForJoinsAndClosing) {
    MatchServer::Knobs knobs;
    knobs.answerJoin = false;
    server->SetKnobs(knobs);
    Peer unanswered(server->RoomUrl());
    unanswered.Send(MsgJoinRoom{.MsgType = 1, .PlayerId = "u1"});
    EXPECT_TRUE(unanswered.Frames(1, 300ms).empty());

    knobs = {};
    knobs.joinError = "Room does not exist";
    knobs.closeAfterFrames = 2;
    server->SetKnobs(knobs);
    Peer refused(server->RoomUrl());
    refused.Send(MsgJoinRoom{.MsgType = 1, .PlayerId = "u2"});
    auto frames = refused.Frames(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(Read<MsgJoinRoomResponse>(frames[0]).Error, "Room does not exist");
    server->SendBinary(Endpoint::Room, std::string("\x08\x0C", 2));
    EXPECT_TRUE(refused.WaitClosed());
    EXPECT_EQ(refused.Frames(2).size(), 2u);

    // A name is resolved first.
    Peer byName("ws://localhost:" + std::to_string(server->RoomPort()) + "/");
    EXPECT_TRUE(byName.opened());

    // A frame above the server's limit closes the sender's connection.
    knobs = {};
    server->SetKnobs(knobs);
    Peer large(server->RoomUrl());
    large.SendRaw(std::string(64001, 'x'));
    EXPECT_TRUE(large.WaitClosed());
}

}  // namespace
