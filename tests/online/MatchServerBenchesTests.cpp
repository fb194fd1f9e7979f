// The match-server benches against the local match server: the bench's request and its retry, the bot's
// handling of match states, a whole match of two bots on the open mode, and the direct room bench.
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <set>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/ConfigBase.h"
#include "online/BGameClient.h"
#include "online/ConnectionTest.h"
#include "online/FindMatch.h"
#include "online/RoomConnectionTest.h"
#include "online/RoomServer.h"
#include "server/MatchServer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingMatchServer.h"
#include "tests/support/TestSupport.h"

// A namespace of this file's own: its helpers may share names with other files' helpers.
namespace matchserverbenchestest {

using matchserver::Endpoint;
using namespace std::chrono_literals;

// Runs frames until done() holds, and returns false once the limit has passed. Two clocks are at
// work: frame is the game time of one step, limit is wall-clock time, so a test can cover many
// game seconds quickly and still fails instead of hanging. done() is tested before each step, so a
// condition that already holds costs no frame and the loop ends right after the frame that met it.
template <class F>
bool StepUntil(F done, float frame = 0.1f, std::chrono::milliseconds limit = 20s) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        testsupport::StepFrame(frame);
    }
    return true;
}

// Advances a fixed amount of game time, for checks that something does not happen, where there is
// no condition to wait for. The sleep leaves real time for network traffic between frames. The
// 1e-4 margin absorbs the rounding error of summing t; without it, a sum that ends just below
// seconds would run one frame too many.
void StepFor(float seconds, float frame = 0.1f) {
    for (float t = 0; t < seconds - 1e-4f; t += frame) {
        engine::Engine::Step(frame);
        std::this_thread::sleep_for(1ms);
    }
}

// Builds a new list on each call, in the order of Received(), so a condition that calls it again
// while polling sees frames that came in since.
std::vector<matchserver::ReceivedFrame> OfType(const matchserver::MatchServer& server, int type) {
    std::vector<matchserver::ReceivedFrame> frames;
    for (auto& f : server.Received())
        if (f.msgType == type) frames.push_back(f);
    return frames;
}

// The QZBocce messages the clients sent inside MsgMatchMessage, of one type.
template <class R>
std::vector<R> GameMessages(const matchserver::MatchServer& server, QZBocce::MsgType type) {
    // Decoding takes two passes over the same bytes: first as MessageBase to read the type, then
    // as R once the type matches. A frame that fails either pass is left out, so the size of the
    // result counts whole messages of that type.
    std::vector<R> found;
    for (auto& f : OfType(server, 13)) {
        auto wrapped = f.As<QZServ::MsgMatchMessage>();
        if (!wrapped) continue;
        auto head = proto::Decode<QZBocce::MessageBase>(wrapped->Data.value_or(""));
        if (head && head->MessageType == type)
            if (auto m = proto::Decode<R>(wrapped->Data.value_or(""))) found.push_back(*m);
    }
    return found;
}

// Returns the bench on an object that is still inactive. The caller must set the address first and
// then call SetActive(true), otherwise the bench would start without knowing where to connect.
template <class T>
T* AddBench(const std::string& name) {
    auto* object = engine::SceneObject::Create(name);
    object->SetActive(false);
    return object->AddComponent<T>();
}

class MatchServerBenchesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testsupport::UseConfig([](ConfigBase& c) { c.debug = true; });
        server = testsupport::RecordingMatchServer();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against a
        // server that did not start.
        ASSERT_TRUE(server->Start());
    }
    void TearDown() override {
        // The engine is reset while the server still exists, so clients left in the scene are not
        // left facing a destroyed server.
        engine::Engine::Reset();
        server.reset();
        EngineTest::TearDown();
    }

    // Made anew for each test, so the counts of received frames cover the traffic of that test
    // alone.
    std::unique_ptr<matchserver::MatchServer> server;
};

TEST_F(MatchServerBenchesTest, TheBenchAsksForABocceRoomAndHandsTheRoomToABot) {
    // The answer names "Room 0-7" while the bench asks for "Room 0". The difference lets the
    // checks below tell whether the bot was given the room that was found or the one that was
    // requested.
    server->SetMatchResult({.RoomAuthToken = "t", .RoomName = "Room 0-7", .PlayerIndex = 1});
    auto* bench = AddBench<ConnectionTest>("bench");
    bench->matchmakingAddress = server->MatchmakingUrl();
    bench->gameObject()->SetActive(true);
    // The bot appears once the search has succeeded, so by then the request must already be in the
    // server's list.
    ASSERT_TRUE(StepUntil([] { return engine::SceneObject::FindObjectOfType<BGameClient>() != nullptr; }));

    auto requests = OfType(*server, 3);
    ASSERT_EQ(requests.size(), 1u);
    auto request = requests[0].As<QZServ::MsgRequestMatch>();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->RoomName, "Room 0");
    EXPECT_EQ(request->Players, 2);
    EXPECT_EQ(request->RatingChangeName, "default");
    EXPECT_EQ(request->GameType, "bocce");
    // 36 characters is the length of a GUID in text form, 32 digits and 4 hyphens. The player and
    // the request each need their own, hence the check that they differ.
    EXPECT_EQ(request->PlayerId.size(), 36u);
    EXPECT_EQ(request->Guid.size(), 36u);
    EXPECT_NE(request->PlayerId, request->Guid);

    auto* bot = engine::SceneObject::FindObjectOfType<BGameClient>();
    EXPECT_EQ(bot->gameObject()->name(), "BGameClient");
    EXPECT_EQ(bot->connectArguments.playerId, request->PlayerId);
    EXPECT_EQ(bot->connectArguments.roomName, "Room 0-7");
    EXPECT_EQ(bot->connectArguments.authToken, "t");
    EXPECT_EQ(bot->connectArguments.serverAddress, server->RoomServerName());
    // The bot existing does not mean that it has joined yet, so the join frame needs a wait of its
    // own.
    ASSERT_TRUE(StepUntil([&] { return !OfType(*server, 1).empty(); }));
    auto join = OfType(*server, 1)[0].As<QZServ::MsgJoinRoom>();
    EXPECT_EQ(join->RoomName, "Room 0-7");
    EXPECT_TRUE(join->Create);
    EXPECT_EQ(join->PlayerId, request->PlayerId);
}

TEST_F(MatchServerBenchesTest, ASearchThatFindsNoRoomIsTriedAgainFiveSecondsLater) {
    boost::asio::io_context io;
    // Binding to port 0 lets the system pick a free port. Closing the acceptor again leaves an
    // address where nothing listens, so the search fails by a refused connection.
    boost::asio::ip::tcp::acceptor closed(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    const std::string address = "ws://127.0.0.1:" + std::to_string(closed.local_endpoint().port()) + "/";
    closed.close();
    engine::Log::Capture log;
    auto* bench = AddBench<ConnectionTest>("bench");
    bench->matchmakingAddress = address;
    bench->gameObject()->SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return log.Count("bench NO ROOM FOUND") == 1; }, 0.05f));
    // The pointer is taken once and read across the retry and the deactivation, so the bench has
    // to keep the same FindMatch object throughout.
    FindMatch* find = bench->findMatch.get();
    ASSERT_NE(find, nullptr);
    // The wait is counted in frame time. Four frames of 1 s leave the retry pending, and the fifth
    // brings it to 5 s and starts the search again.
    StepFor(4.0f, 1.0f);
    EXPECT_FALSE(find->isRunning());
    StepFor(1.0f, 1.0f);
    EXPECT_TRUE(find->isRunning());
    ASSERT_TRUE(StepUntil([&] { return log.Count("bench NO ROOM FOUND") == 2; }, 0.05f));

    // This falls into the second wait. Deactivating the bench must also drop the pending retry,
    // which is why action is checked along with the search.
    bench->gameObject()->SetActive(false);
    EXPECT_FALSE(find->isRunning());
    EXPECT_FALSE(bench->action);
}

TEST_F(MatchServerBenchesTest, TheBotHandlesOnlyStatesWithAGreaterIndexAndItsLatestTurn) {
    // The bot is made without a bench, so the test decides each state it sees. Its playerId "me"
    // is what the turns below are addressed to.
    BGameClient* bot = BGameClient::Create();
    bot->Connect(
        {.serverAddress = server->RoomServerName(), .roomName = "r", .authToken = "t", .playerId = "me"});
    engine::Log::Capture log;
    auto push = [&](QZBocce::BocceState state) { server->PushState(proto::Encode(state).value_or("")); };
    push({.State = QZBocce::CommandState::WaitingToStart, .Index = 5});
    auto started = [&] {
        return GameMessages<QZBocce::PlayerStarted>(*server, QZBocce::MsgType::MtPlayerStarted);
    };
    // One PlayerStarted per handled WaitingToStart state makes the number of these messages a
    // measure of how many states got through the index check.
    ASSERT_TRUE(StepUntil([&] { return started().size() == 1; }));
    EXPECT_TRUE(log.Contains("Changed state 5"));
    EXPECT_TRUE(log.Contains("SEND START me"));

    // Lower and equal indexes are ignored; a greater one is handled.
    server->PushStateWithLowerIndex();
    push({.State = QZBocce::CommandState::WaitingToStart, .Index = 5});
    // Ignored states leave no trace to wait for, so a second of frames passes before the counts
    // are compared with those from before.
    StepFor(1.0f);
    EXPECT_EQ(started().size(), 1u);
    EXPECT_FALSE(log.Contains("Changed state 4"));
    EXPECT_EQ(log.Count("Changed state 5"), 1u);
    push({.State = QZBocce::CommandState::WaitingToStart, .Index = 6});
    ASSERT_TRUE(StepUntil([&] { return started().size() == 2; }));

    // A second turn while the first answer waits: only the second is answered, 7 s after it came.
    push({.State = QZBocce::CommandState::PlayerTurn,
          .Turn = QZBocce::TurnParams{.Player = "me", .TurnId = "first"},
          .Index = 7});
    // The first turn must be handled before time is counted, because its 7 s delay starts at that
    // point.
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Changed state 7"); }));
    StepFor(3.0f);
    push({.State = QZBocce::CommandState::PlayerTurn,
          .Turn =
              QZBocce::TurnParams{
                  .Player = "me", .TurnId = "second", .StartReason = QZBocce::TurnStartReason::Timeout},
          .Index = 8});
    // No frame goes by until the second turn has come: the first one's answer is due 4 s of frames on.
    ASSERT_TRUE(testsupport::WithinWallClock(5s, [&] {
        const RoomServer* room = bot->room.get();
        return room && room->connection() && room->connection()->ReceivedNotTaken() > 0;
    }));
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Changed state 8"); }));
    auto turns = [&] {
        return GameMessages<QZBocce::PlayerTurnResponse>(*server, QZBocce::MsgType::MtPlayerTurnResponse);
    };
    // Counted from the first turn, this reaches 3 + 6.5 = 9.5 s, well past the 7 s at which its
    // answer was due, while the second turn is at 6.5 s. An empty list therefore shows both that
    // the first answer was dropped and that the second is not sent early.
    StepFor(6.5f);
    EXPECT_TRUE(turns().empty());
    ASSERT_TRUE(StepUntil([&] { return turns().size() == 1; }));
    // Another 5 s of frames make sure that no late answer to the first turn follows.
    StepFor(5.0f);
    ASSERT_EQ(turns().size(), 1u);
    const QZBocce::PlayerTurnResponse turn = turns()[0];
    EXPECT_EQ(turn.TurnId, "second");
    EXPECT_EQ(turn.BallAndLevel->BallType, "test");
    EXPECT_EQ(turn.BallAndLevel->BallLevel, 0);
    EXPECT_EQ(turn.Velocity->x, 0);
    EXPECT_TRUE(log.Contains("MY TURN me Start reason Timeout"));

    // The simulation answer: the state's balls and one more of the player in turn.
    QZBocce::WorldState world;
    // The world holds one ball with index 0, so the added ball must get index 1. It belongs to
    // "other", the player of the turn, and not to "me", since a bot answers simulations of its
    // opponent's throws too.
    world.Balls.push_back({.Index = 0, .Player = "other"});
    push({.World = world,
          .State = QZBocce::CommandState::SymulationStart,
          .Turn = QZBocce::TurnParams{.Player = "other", .TurnId = "third"},
          .Symulation = QZBocce::SymulationState{.SymId = "sym"},
          .Index = 9});
    auto sims = [&] {
        return GameMessages<QZBocce::SymulationResponse>(*server, QZBocce::MsgType::MtSymulationResponse);
    };
    ASSERT_TRUE(StepUntil([&] { return sims().size() == 1; }));
    const QZBocce::SymulationResponse sim = sims()[0];
    EXPECT_EQ(sim.SymId, "sym");
    ASSERT_EQ(sim.World->Balls.size(), 2u);
    EXPECT_EQ(sim.World->Balls[1].Index, 1);
    EXPECT_EQ(sim.World->Balls[1].Player, "other");
    EXPECT_EQ(sim.World->Balls[1].BallAndLevel->BallType, "test");

    push({.State = QZBocce::CommandState::CancelMatchError, .Index = 10});
    ASSERT_TRUE(StepUntil([&] { return bot->isMatchComplete(); }));
    EXPECT_TRUE(log.Contains("Match complete"));
    // The end of the match must leave no delayed answer running.
    EXPECT_FALSE(bot->action);
}

TEST_F(MatchServerBenchesTest, TwoBenchesMeetAndTheirBotsPlayTheMatchToItsEnd) {
    server->SetOpenMode();
    engine::Log::Capture log;
    for (const char* name : {"bench1", "bench2"}) {
        auto* bench = AddBench<ConnectionTest>(name);
        bench->matchmakingAddress = server->MatchmakingUrl();
        bench->gameObject()->SetActive(true);
    }
    auto bots = [] { return engine::SceneObject::FindObjectsOfType<BGameClient>(); };
    ASSERT_TRUE(StepUntil([&] { return bots().size() == 2; }));
    // The order of the two bots is not fixed, so the checks treat them alike and do not predict
    // which one wins.
    const std::vector<BGameClient*> both = bots();
    EXPECT_EQ(both[0]->connectArguments.roomName, both[1]->connectArguments.roomName);
    // The limit is double the usual one because the match includes two throws, each answered after
    // a delay, and the simulations that follow them.
    ASSERT_TRUE(
        StepUntil([&] { return both[0]->isMatchComplete() && both[1]->isMatchComplete(); }, 0.1f, 40s));
    EXPECT_EQ(log.Count("Match complete"), 2u);

    const auto* state = both[0]->room->MatchState<QZBocce::BocceState>();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->State, QZBocce::CommandState::MatchComplete);
    EXPECT_EQ(state->WinReason, QZBocce::WinReasonEnum::PlayerWonByPoints);
    EXPECT_FALSE(state->WinnerId.empty());
    ASSERT_TRUE(state->World);
    EXPECT_EQ(state->World->Balls.size(), 2u);  // one ball added by each throw's simulation
    EXPECT_EQ(
        GameMessages<QZBocce::PlayerTurnResponse>(*server, QZBocce::MsgType::MtPlayerTurnResponse).size(),
        2u);
    // Both bots answered both simulations; a bot that sees the state before its own answer is listed may
    // answer once more, which the server ignores.
    std::set<std::string> symIds;
    // Distinct ids are counted instead of messages, so a repeated answer does not change the
    // result: two throws give two ids.
    for (const auto& sim :
         GameMessages<QZBocce::SymulationResponse>(*server, QZBocce::MsgType::MtSymulationResponse))
        symIds.insert(sim.SymId);
    EXPECT_EQ(symIds.size(), 2u);
}

TEST_F(MatchServerBenchesTest, TheRoomBenchRelaysDataAndLogsThePlayersAndTheMap) {
    server->SetOpenMode();
    engine::Log::Capture log;
    for (const char* name : {"room1", "room2"}) {
        auto* bench = AddBench<RoomConnectionTest>(name);
        // This bench is given the room server's address directly and goes through no matchmaking.
        bench->roomServerAddress = server->RoomUrl();
        bench->gameObject()->SetActive(true);
    }
    // Three maps each (every bench has joined a second time), and a block relayed while both were in.
    ASSERT_TRUE(StepUntil(
        [&] {
            return log.Count("DICT room1") >= 3 && log.Count("DICT room2") >= 3 &&
                   log.ContainsSubstring(" players2 ") && log.ContainsSubstring(", size 30720");
        },
        0.25f));
    EXPECT_TRUE(log.Contains("['mode']=open"));
    EXPECT_TRUE(log.ContainsSubstring("from player connection "));

    // Only each bench's first join creates the room.
    auto joins = OfType(*server, 1);
    // Two benches with at least two joins each give four or more. The exact number depends on how
    // many rounds ran before the wait ended.
    ASSERT_GE(joins.size(), 4u);
    int creates = 0;
    for (auto& f : joins) {
        auto join = f.As<QZServ::MsgJoinRoom>();
        EXPECT_EQ(join->RoomName, "Room0");
        // These joins carry neither a player id nor a token, unlike those of the bot, which pass
        // on what the matchmaking returned.
        EXPECT_TRUE(join->PlayerId.empty());
        EXPECT_TRUE(join->RoomAuthToken.empty());
        creates += join->Create ? 1 : 0;
    }
    EXPECT_EQ(creates, 2);
    EXPECT_TRUE(joins[0].As<QZServ::MsgJoinRoom>()->Create);
    // The loop would also pass with no frames at all; the wait for ", size 30720" in the log is
    // what shows that a block arrived.
    for (auto& f : OfType(*server, 7)) EXPECT_EQ(f.As<QZServ::MsgClientMessage>()->Data->size(), 30720u);
}

}  // namespace matchserverbenchestest
