// Two clients in one process, on two courts, play a whole match through the local match server's
// matchmaking and referee.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "foundation/ConfigBase.h"
#include "online/FindMatch.h"
#include "server/MatchServer.h"
#include "tests/online/OnlineCourt.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace std::chrono_literals;
using Joined = RoomServer::ConnectionState;
using End = MatchEndArguments::EndType;
using onlinetest::Step;
using onlinetest::StepUntil;

// Runs two full clients against one server whose referee decides turns and scores; nothing is
// scripted. Both courts live in the same scene and advance with the same frames.
class OnlineMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        testsupport::UseConfig(
            [](ConfigBase& c) { c.cloudSyncType = ConfigBase::QZFileIOCloudSyncTypes::QZSaveLocalOnly; });
        engine::Screen::SetResolution(720, 1280);
        matchserver::MatchServer::Options options;
        matchserver::MatchReferee::Rules rules;
        // A single point decides the match, so one round in which somebody scores is enough to
        // finish it.
        rules.pointsToWin = 1;
        // Wall-clock limits far beyond what the stepped frames take.
        rules.turnDuration = 300s;
        rules.startWait = 300s;
        rules.symWaitAfterOne = 20s;
        rules.reconnectGrace = 300s;
        options.referee = rules;
        server = std::make_unique<matchserver::MatchServer>(options);
        ASSERT_TRUE(server->Start());
        // Ties each access token to its user. The match requests in the test use the same pairs.
        server->SetUsers({{"tokA", "userA"}, {"tokB", "userB"}});
    }
    // Both matches are released before the scene and the server they use are taken down.
    void TearDown() override {
        a.ga.reset();
        b.ga.reset();
        engine::Engine::Reset();
        server.reset();
    }

    // Matchmaking, then the join of the room it names.
    void Find(onlinetest::OnlineCourt& court, FindMatch* find, const std::string& user) {
        // Valid once the room has been found. The server, the room name and the token for joining
        // all come from the matchmaker's reply, not from the test.
        const QZServ::MsgRequestMatchComplete& found = find->roomCreated();
        court.Join("ws://" + found.ServerName + "/", found.RoomName, user, found.RoomAuthToken);
    }

    testsupport::TempDataDir dataDir;
    std::unique_ptr<matchserver::MatchServer> server;
    onlinetest::OnlineCourt a, b;
};

TEST_F(OnlineMatchTest, TwoClientsPlayAWholeMatchAndEndWithTheSameScores) {
    a.Build("A", {});
    // Moved 100 along x, so that the balls of one court cannot meet those of the other in the
    // shared scene.
    b.Build("B", {100, 0, 0});
    FindMatch* findA = FindMatch::Create();
    FindMatch* findB = FindMatch::Create();
    findA->Find(
        QZServ::MsgRequestMatch{
            .MsgType = 3, .RoomName = "bocce", .Players = 2, .PlayerId = "userA", .UserAccessToken = "tokA"},
        server->MatchmakingUrl());
    findB->Find(
        QZServ::MsgRequestMatch{
            .MsgType = 3, .RoomName = "bocce", .Players = 2, .PlayerId = "userB", .UserAccessToken = "tokB"},
        server->MatchmakingUrl());
    // Both requests ask for a room of two, so they are waited for together, in the same frames.
    ASSERT_TRUE(StepUntil([&] { return findA->isRoomFound() && findB->isRoomFound(); }));
    Find(a, findA, "userA");
    Find(b, findB, "userB");
    ASSERT_TRUE(StepUntil([&] {
        return a.room->connectionState() == Joined::JoinedRoom &&
               b.room->connectionState() == Joined::JoinedRoom;
    }));
    a.StartMatch("userA", "userB");
    // The ids are swapped, because each client is player 0 on its own court. The score checks at
    // the end are crossed for the same reason.
    b.StartMatch("userB", "userA");

    int throws = 0;
    // Sixty seconds below the referee's 300 s limits, so a stuck match fails here before a turn
    // can time out and end it another way.
    const auto deadline = std::chrono::steady_clock::now() + 240s;
    // Runs until both clients have heard the end, since one may hear it some frames before the
    // other.
    while (a.ends.empty() || b.ends.empty()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << throws << " throws";
        for (onlinetest::OnlineCourt* court : {&a, &b}) {
            if (!court->IsAiming()) continue;
            // The target ball in the middle of the court, the balls spread around it.
            const float x = static_cast<float>((throws % 5) - 2) * 0.3f;
            // The remainder runs from 0 to 4, so x goes through -0.6, -0.3, 0, 0.3 and 0.6 and
            // then starts again. The counter is shared by both players, so consecutive balls are
            // aimed at different spots whoever throws them.
            court->Throw({x, 0.5f, throws == 0 ? -2.0f : -2.5f});
            ++throws;
        }
        Step();
    }
    // At least the target ball and four balls each.
    EXPECT_GE(throws, 9);
    ASSERT_EQ(a.ends.size(), 1u);
    ASSERT_EQ(b.ends.size(), 1u);
    // Needed beside the next check, which two cancelled matches would pass as well, both of its
    // sides being false.
    EXPECT_NE(a.ends[0], End::Cancel);
    EXPECT_EQ(a.ends[0] == End::Won, b.ends[0] == End::Lost);
    ASSERT_TRUE(a.screen->endGameState && b.screen->endGameState);
    const GameScreen::EndGameState& endA = *a.screen->endGameState;
    const GameScreen::EndGameState& endB = *b.screen->endGameState;
    EXPECT_EQ(endA.p1Score, endB.p2Score);
    EXPECT_EQ(endA.p2Score, endB.p1Score);
    // The winner must have reached the one point set in the rules.
    EXPECT_GE(std::max(endA.p1Score, endA.p2Score), 1);
    EXPECT_EQ(endA.winReason, static_cast<int>(QZBocce::WinReasonEnum::PlayerWonByPoints));
    // The aim of each thrower reached the other client.
    EXPECT_TRUE(a.type().lastControlSet);
    EXPECT_TRUE(b.type().lastControlSet);
}

}  // namespace
