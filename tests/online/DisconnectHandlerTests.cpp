// The disconnect rules of the legacy online match, with the room's player count scripted on an in-memory
// transport and real time run by the frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/ConfigBase.h"
#include "online/screens/DisconnectHandler.h"
#include "tests/online/PairedNetwork.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestSupport.h"

namespace {

using onlinetest::PairedNetwork;

struct RecordingMatch : DisconnectHandlerDelegate {
    bool running = true;
    int disconnects = 0;
    std::vector<bool> reconnects;
    std::vector<float> countdown;
    std::vector<std::pair<bool, std::string>> finishes;

    bool isGameRunning() override { return running; }
    void OnGameShouldFinishBecauseOfDisconnect(bool forfeited, const std::string& msg) override {
        finishes.emplace_back(forfeited, msg);
    }
    void OnDisconnect() override { ++disconnects; }
    void OnReconnect(bool wasWaiting) override { reconnects.push_back(wasWaiting); }
    void UpdateWaitingTime(float left) override { countdown.push_back(left); }
    void StopShowingWaitingTime() override {}
};

class DisconnectHandlerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testsupport::UseConfig([](ConfigBase& config) { config.maxDisconnects = 2; });
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        handler = engine::SceneObject::Create("DisconnectHandler")->AddComponent<DisconnectHandler>();
        handler->SetNetwork(&network);
        handler->Init(&match, "bocce-room-1");
    }

    void Step(float seconds = 0.1f) { engine::Engine::Step(seconds); }
    // The opponent leaves and the next frame sees it; then, when `back`, comes back a frame later.
    void OpponentDrops(bool back) {
        network.players = 0;
        Step();
        if (!back) return;
        network.players = 1;
        Step();
    }

    PairedNetwork network;
    RecordingMatch match;
    DisconnectHandler* handler = nullptr;
};

// Two drops are waited for; the third ends the match at once, for the player who stayed.
TEST_F(DisconnectHandlerTest, AThirdOpponentDropEndsTheMatchAtOnce) {
    for (int drop = 1; drop <= 2; ++drop) {
        SCOPED_TRACE(drop);
        OpponentDrops(false);
        EXPECT_EQ(handler->state, DisconnectHandler::MultiplayerState::WaitingForOpponent);
        // The network restarts to meet the opponent again.
        EXPECT_EQ(network.stops, drop);
        EXPECT_EQ(network.starts.size(), static_cast<size_t>(drop));
        network.players = 1;
        Step();
        EXPECT_TRUE(handler->isConnectionOk());
    }
    EXPECT_EQ(match.reconnects, (std::vector<bool>{true, true}));
    EXPECT_TRUE(match.finishes.empty());
    OpponentDrops(false);
    EXPECT_EQ(handler->opponentExits, 3);
    ASSERT_EQ(match.finishes.size(), 1u);
    EXPECT_EQ(match.finishes[0], std::pair(false, std::string("You win! Opponent forfeited!")));
    EXPECT_EQ(match.disconnects, 3);
}

// The waiting side counts down from 15 + 1.5 s, never below zero, and wins when the time is out.
TEST_F(DisconnectHandlerTest, TheWaitingSidesCountdownStartsAtSixteenAndAHalfSeconds) {
    OpponentDrops(false);
    Step(0);
    ASSERT_FALSE(match.countdown.empty());
    EXPECT_FLOAT_EQ(match.countdown.front(), 16.5f);
    engine::Time::SetTimeScale(0);  // the match freezes game time; the wait runs on real time
    for (int i = 0; i < 16 && match.finishes.empty(); ++i) Step(1);
    EXPECT_TRUE(match.finishes.empty());
    EXPECT_NEAR(match.countdown.back(), 0.5f, 1e-3);
    Step(1);
    ASSERT_EQ(match.finishes.size(), 1u);
    EXPECT_EQ(match.finishes[0], std::pair(false, std::string("Opponent timed out!")));
    EXPECT_EQ(match.countdown.back(), 0.0f);
}

// The local player who comes back late forfeits; the message follows the exit count, not the time.
// Leaving twice inside one chain counts one exit.
TEST_F(DisconnectHandlerTest, ALocalPlayerBackTooLateOrTooOftenForfeits) {
    handler->StopServer();
    handler->StopServer();
    EXPECT_EQ(handler->exits, 1);
    EXPECT_EQ(handler->state, DisconnectHandler::MultiplayerState::NeetToConnect);
    Step(10);
    handler->ReconnectToServer();
    EXPECT_EQ(network.starts.size(), 1u);
    EXPECT_TRUE(match.finishes.empty());
    network.players = 1;
    Step();
    EXPECT_EQ(match.reconnects, std::vector<bool>{false});

    handler->StopServer();
    Step(16);
    handler->ReconnectToServer();
    ASSERT_EQ(match.finishes.size(), 1u);
    EXPECT_EQ(match.finishes[0], std::pair(true, std::string("Disconnected! You forfeit the match!")));

    match.finishes.clear();
    network.players = 1;
    Step();
    handler->StopServer();
    Step();
    network.players = 1;
    Step();
    handler->StopServer();  // the fourth exit
    handler->ReconnectToServer();
    ASSERT_EQ(match.finishes.size(), 1u);
    EXPECT_EQ(match.finishes[0],
              std::pair(true, std::string("Too many disconnects! You forfeited the match.")));
}

TEST_F(DisconnectHandlerTest, WithoutANetworkADropIsOnlyReported) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    OpponentDrops(false);
    EXPECT_EQ(match.disconnects, 1);
    EXPECT_EQ(handler->opponentExits, 0);
    EXPECT_TRUE(handler->isConnectionOk());
    EXPECT_TRUE(network.starts.empty());
}

// Meeting again: the room is asked for every 0.5 s of real time until it is made; a refused creation
// (the other player made it) joins it instead.
TEST_F(DisconnectHandlerTest, TheRoomIsAskedForEveryHalfSecondUntilMade) {
    engine::Time::SetTimeScale(0);
    handler->OnJoinedLobby();
    EXPECT_EQ(network.createRoomCalls, 1);
    for (int i = 0; i < 10; ++i) Step(0.1f);
    EXPECT_EQ(network.createRoomCalls, 3);
    network.createRoomSucceeds = true;
    for (int i = 0; i < 10; ++i) Step(0.1f);
    EXPECT_EQ(network.createRoomCalls, 4);
    handler->OnCreatedRoom();
    EXPECT_EQ(handler->state, DisconnectHandler::MultiplayerState::RoomCreator);
    handler->OnPhotonCreateRoomFailed();
    EXPECT_EQ(handler->state, DisconnectHandler::MultiplayerState::RoomJoin);
    EXPECT_EQ(network.joins, std::vector<std::string>{"bocce-room-1"});
}

}  // namespace
