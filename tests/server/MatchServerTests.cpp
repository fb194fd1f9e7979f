// The local match server's scripted mode and knobs, seen by a bare websocket client: the matchmaking and
// join replies, the relay, pushed states and the faults that the game's clients must survive.
#include <gtest/gtest.h>

#include <boost/asio/buffers_iterator.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/net/WebSocketClient.h"
#include "online/records/QZBocceRecords.h"
#include "online/records/QZServ.h"
#include "savedata/records/ProtoCodec.h"
#include "server/MatchServer.h"
#include "tests/support/TestSupport.h"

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

    // The client writes one frame at a time and refuses a second while the first is on its way: each send
    // waits for its write to end.
    template <class R>
    void Send(const R& record) {
        SendRaw(proto::Encode(record).value_or(""));
    }
    void SendRaw(std::string bytes) { (void)SendAndWait(std::move(bytes)); }
    // Sends and waits for the send to finish; false when it failed or the connection is gone.
    bool SendAndWait(std::string bytes) {
        auto done = std::make_shared<std::promise<bool>>();
        std::future<bool> sent = done->get_future();
        if (!client_->SendBinary(std::move(bytes), [done](bool ok) { done->set_value(ok); })) return false;
        return sent.wait_for(5s) == std::future_status::ready && sent.get();
    }
    // The first frame after those taken before that `match` accepts, within the wait; the frames before it
    // are taken too.
    template <class F>
    std::optional<std::string> Next(F match, std::chrono::milliseconds wait = 5s) {
        std::unique_lock lock(mutex_);
        std::optional<std::string> found;
        changed_.wait_for(lock, wait, [&] {
            for (; taken_ < frames_.size() && !found; ++taken_)
                if (match(frames_[taken_])) found = frames_[taken_];
            return found.has_value();
        });
        return found;
    }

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
    size_t taken_ = 0;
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
        options.keepReceived = true;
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

int32_t TypeOf(const std::string& frame) {
    auto head = proto::Decode<MessageBase>(frame);
    return head ? head->MsgType : -1;
}

// The match state a frame carries: a join reply's or a state change's.
std::optional<QZBocce::BocceState> StateIn(const std::string& frame) {
    std::optional<std::string> data;
    if (TypeOf(frame) == 5) data = Read<MsgJoinRoomResponse>(frame).GameState;
    if (TypeOf(frame) == 12) data = Read<MsgMatchStateChange>(frame).Data;
    return data ? proto::Decode<QZBocce::BocceState>(*data) : std::nullopt;
}

template <class R>
MsgMatchMessage MatchMessage(const R& message) {
    return MsgMatchMessage{.MsgType = 13, .Data = proto::Encode(message).value_or("")};
}

// Lines the server logs, for a test's server of its own.
struct LogLines {
    std::mutex mutex;
    std::vector<std::string> lines;

    std::function<void(const std::string&)> Sink() {
        return [this](const std::string& line) {
            std::lock_guard lock(mutex);
            lines.push_back(line);
        };
    }
    bool Has(const std::string& part) {
        std::lock_guard lock(mutex);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
};

// One client floods the room endpoint with the largest frames it may send, as fast as its socket takes
// them, again on a new connection each time it is dropped; meanwhile a refereed room plays. The flooder
// is dropped at its bound every time, and the room's relays and states keep coming as they should.
TEST_F(MatchServerTest, AFloodingClientIsDroppedAndTheOtherRoomsPlayOn) {
    LogLines log;
    MatchServer::Options options;
    matchserver::MatchReferee::Rules rules;
    // Nothing runs out while the test plays, however slow the machine.
    rules.turnDuration = rules.startWait = std::chrono::minutes(5);
    options.referee = rules;
    options.log = log.Sink();
    MatchServer refereed(options);
    ASSERT_TRUE(refereed.Start());
    refereed.SetUsers({{"tok0", "user0"}, {"tok1", "user1"}});

    // Paired by matchmaking, joined and started: a turn is open.
    std::vector<std::unique_ptr<Peer>> rooms;
    std::vector<MsgRequestMatchComplete> grants;
    {
        std::vector<std::unique_ptr<Peer>> finds;
        for (int i = 0; i < 2; ++i) {
            finds.push_back(std::make_unique<Peer>(refereed.MatchmakingUrl()));
            finds[i]->Send(MsgRequestMatch{.MsgType = 3,
                                           .Guid = "g" + std::to_string(i),
                                           .RoomName = "bocce",
                                           .Players = 2,
                                           .PlayerId = "user" + std::to_string(i),
                                           .UserAccessToken = "tok" + std::to_string(i),
                                           .PlayerDataString = "card"});
        }
        for (auto& find : finds) {
            auto reply = find->Next([](const std::string& f) { return TypeOf(f) == 4; });
            ASSERT_TRUE(reply);
            grants.push_back(Read<MsgRequestMatchComplete>(*reply));
        }
    }
    for (int i = 0; i < 2; ++i) {
        rooms.push_back(std::make_unique<Peer>(refereed.RoomUrl()));
        rooms[i]->Send(MsgJoinRoom{.MsgType = 1,
                                   .RoomName = grants[i].RoomName,
                                   .Create = true,
                                   .RoomAuthToken = grants[i].RoomAuthToken,
                                   .PlayerId = "user" + std::to_string(i)});
        ASSERT_TRUE(rooms[i]->Next([](const std::string& f) { return TypeOf(f) == 5; }));
    }
    for (auto& room : rooms)
        room->Send(MatchMessage(QZBocce::PlayerStarted{.MessageType = QZBocce::MsgType::MtPlayerStarted}));
    QZBocce::BocceState turn;
    for (auto& room : rooms) {
        auto frame = room->Next([&](const std::string& f) {
            auto state = StateIn(f);
            if (state && state->State == QZBocce::CommandState::PlayerTurn) turn = *state;
            return state && state->State == QZBocce::CommandState::PlayerTurn;
        });
        ASSERT_TRUE(frame);
    }
    ASSERT_TRUE(turn.Turn);
    const int thrower = turn.Turn->Player == "user0" ? 0 : 1;

    std::atomic<bool> stop{false};
    std::atomic<int> flooded{0}, dropped{0};
    std::thread flooder([&] {
        const std::string frame =
            proto::Encode(MsgClientMessage{.MsgType = 7, .Data = std::string(63900, 'f')}).value_or("");
        while (!stop) {
            Peer flood(refereed.RoomUrl());
            while (!stop && flood.SendAndWait(frame)) ++flooded;
            if (!stop && flood.WaitClosed()) ++dropped;
        }
    });
    // A failed assertion returns early: the flood still ends and its thread is joined.
    struct StopFlood {
        std::atomic<bool>& stop;
        std::thread& thread;
        ~StopFlood() {
            stop = true;
            if (thread.joinable()) thread.join();
        }
    } stopFlood{stop, flooder};
    // The thrower aims through the flood: each relay reaches the other player at once.
    ASSERT_TRUE(testsupport::WithinWallClock(20s, [&] { return dropped >= 1; }));
    for (int i = 0; i < 20; ++i) {
        const std::string aim = "aim " + std::to_string(i);
        rooms[thrower]->Send(MsgClientMessage{.MsgType = 7, .Data = aim});
        auto relayed = rooms[1 - thrower]->Next(
            [&](const std::string& f) { return TypeOf(f) == 7 && Read<MsgClientMessage>(f).Data == aim; });
        ASSERT_TRUE(relayed) << i;
    }
    QZBocce::PlayerTurnResponse response{.MessageType = QZBocce::MsgType::MtPlayerTurnResponse,
                                         .TurnId = turn.Turn->TurnId};
    rooms[thrower]->Send(MatchMessage(response));
    for (auto& room : rooms)
        EXPECT_TRUE(room->Next([](const std::string& f) {
            auto state = StateIn(f);
            return state && state->State == QZBocce::CommandState::SymulationStart;
        }));
    stop = true;
    flooder.join();

    EXPECT_GE(dropped.load(), 1);
    EXPECT_TRUE(log.Has("dropped: it sends more than"));
    for (auto& room : rooms) EXPECT_TRUE(room->opened());
    EXPECT_TRUE(refereed.WaitForOpenConnections(Endpoint::Room, 2));
}

// A client that joins a room and never reads: what waits to be sent to it grows with what the room relays,
// up to its bound, and then it is dropped; the sender stays.
TEST_F(MatchServerTest, AClientThatDoesNotReadIsDroppedAtItsBound) {
    LogLines log;
    MatchServer::Options options;
    options.log = log.Sink();
    options.bounds.queuedBytes = 256 << 10;
    options.bounds.bytesPerSecond = 1e9;  // the sender is not the one to stop here
    MatchServer relaying(options);
    ASSERT_TRUE(relaying.Start());

    // A websocket client by hand, with a small receive buffer, that sends its join and reads nothing more.
    namespace asio = boost::asio;
    asio::io_context io;
    asio::ip::tcp::socket slow(io);
    slow.open(asio::ip::tcp::v4());
    slow.set_option(asio::socket_base::receive_buffer_size(4096));
    slow.connect({asio::ip::make_address("127.0.0.1"), relaying.RoomPort()});
    asio::write(slow, asio::buffer(std::string("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                                               "Connection: Upgrade\r\n"
                                               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                               "Sec-WebSocket-Version: 13\r\n\r\n")));
    asio::streambuf answer;
    asio::read_until(slow, answer, "\r\n\r\n");
    std::string head(asio::buffers_begin(answer.data()), asio::buffers_end(answer.data()));
    ASSERT_EQ(head.rfind("HTTP/1.1 101", 0), 0u) << head;
    // One masked binary frame (a zero mask leaves the payload as it is).
    const std::string join =
        proto::Encode(MsgJoinRoom{.MsgType = 1, .RoomName = "r", .PlayerId = "slow"}).value_or("");
    ASSERT_LT(join.size(), 126u);
    std::string frame = {'\x82', char(0x80 | join.size()), 0, 0, 0, 0};
    asio::write(slow, asio::buffer(frame + join));
    ASSERT_TRUE(relaying.WaitForOpenConnections(Endpoint::Room, 1));

    Peer fast(relaying.RoomUrl());
    fast.Send(MsgJoinRoom{.MsgType = 1, .RoomName = "r", .PlayerId = "fast"});
    ASSERT_TRUE(fast.Next([](const std::string& f) { return TypeOf(f) == 5; }));
    const std::string big =
        proto::Encode(MsgClientMessage{.MsgType = 7, .Data = std::string(60000, 'b')}).value_or("");
    for (int sent = 0; sent < 2000 && !log.Has("dropped: it does not read"); ++sent)
        ASSERT_TRUE(fast.SendAndWait(big));
    EXPECT_TRUE(testsupport::WithinWallClock(10s, [&] { return log.Has("dropped: it does not read"); }));
    EXPECT_TRUE(relaying.WaitForOpenConnections(Endpoint::Room, 1));
    EXPECT_TRUE(fast.SendAndWait(big));
}

}  // namespace
