/*
 * Drives the leaderboard position lookup against a scripted local backend and checks what its
 * callback gets and what stays in its cache. Answer scripts an encoded PlayerPositions for
 * comp/getPositions, and Ask puts one question and steps frames until the callback has run. The
 * tests then compare the result with playerPositions and with the requests the server recorded.
 * The manager is reached through instance(), so what one question caches is there for the next one
 * in the same test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "backend/LeaderboardPositionInfoManager.h"
#include "backend/LeaderboardRequests.h"
#include "savedata/records/ProtoCodec.h"
#include "tests/backend/BackendFixture.h"

namespace {

using backendtest::BackendFixture;
using Position = PlayerPositions::PlayerPosition;

// The fixed name, country, score and lead name come back in the log lines the first test expects,
// so a change here needs the same change there. The index is what tells two positions of one
// player apart.
Position At(const std::string& pid, int32_t index, int32_t total = 50) {
    Position position;
    position.playerId = pid;
    position.name = "Ann";
    position.country = "italy";
    position.score = "120";
    PlayerPositions::PlayerPosition::LeadPosition lead;
    lead.leadName = "Gold";
    lead.leaderboardIndex = index;
    lead.totalInLead = total;
    position.leadPositions.push_back(lead);
    return position;
}

class LeaderboardPositionInfoManagerTest : public BackendFixture {
protected:
    // The body is encoded for a failing status too, so a 500 and a 200 with no player differ in
    // the status alone.
    void Answer(const PlayerPositions& positions, int status = 200) {
        testsupport::LocalBackend::Answer answer;
        answer.status = status;
        answer.body = *proto::Encode(positions);
        server.Script("comp/getPositions", answer);
    }
    // Asks and steps until the callback; gives what it got.
    std::optional<std::optional<Position>> Ask(const std::string& pid) {
        // The outer optional is empty until the callback has run; the inner one is empty when the
        // callback was given null. Assigning an empty optional<Position> still fills the outer
        // level. The position is copied, so nothing depends on how long the pointer stays valid.
        std::optional<std::optional<Position>> got;
        LeaderboardPositionInfoManager::instance()->GetPlayerPostion(
            pid, [&](const Position* position) { got = position ? std::optional(*position) : std::nullopt; });
        StepUntil([&] { return got.has_value(); });
        return got;
    }
};

TEST_F(LeaderboardPositionInfoManagerTest, AnAnswerIsCachedAndTheSecondQuestionNeedsNoRequest) {
    PlayerPositions answer;
    answer.players.push_back(At("p7", 4));
    Answer(answer);
    auto first = Ask("p7");
    ASSERT_TRUE(first && *first);
    EXPECT_EQ((*first)->leadPositions.at(0).leaderboardIndex, 4);
    const auto sent = server.RequestsTo("comp/getPositions");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    QZServerRequestsBackend::GetPlayerPositionsRequest body;
    body.data = sent[0].body;
    const PlayerPositions wanted = body.GetRequestData();
    ASSERT_EQ(wanted.players.size(), 1u);
    EXPECT_EQ(wanted.players[0].playerId, "p7");
    EXPECT_TRUE(wanted.players[0].leadPositions.empty());
    EXPECT_TRUE(log.Contains("Starting Get Player Position List"));
    EXPECT_TRUE(log.Contains("End Get Player Position List Success"));
    EXPECT_TRUE(log.Contains("New Player Positions 1"));
    EXPECT_TRUE(log.Contains("PLAYER Ann country italy 120"));
    EXPECT_TRUE(log.Contains("POSITION 4 leadName Gold"));

    // At once, from the cache.
    bool called = false;
    LeaderboardPositionInfoManager::instance()->GetPlayerPostion(
        "p7", [&](const Position* position) { called = position && position->playerId == "p7"; });
    EXPECT_TRUE(called);
    EXPECT_EQ(server.RequestsTo("comp/getPositions").size(), 1u);
}

TEST_F(LeaderboardPositionInfoManagerTest, AFailedOrEmptyAnswerGivesNoneAndCachesNothing) {
    struct Case {
        const char* what;
        int status;
    };
    for (const Case& c : {Case{"failed", 500}, Case{"no player", 200}}) {
        SCOPED_TRACE(c.what);
        Answer(PlayerPositions{}, c.status);
        auto got = Ask("p1");
        ASSERT_TRUE(got);
        EXPECT_FALSE(*got);
        EXPECT_TRUE(LeaderboardPositionInfoManager::instance()->playerPositions.empty());
    }
}

TEST_F(LeaderboardPositionInfoManagerTest, AnExternalPositionReplacesThePlayersCachedOne) {
    LeaderboardPositionInfoManager& manager = *LeaderboardPositionInfoManager::instance();
    // The list goes [a1], then [a1, b2], then [b2, a0]: the newer entry for "a" removes the old
    // one and joins at the back. The null pointer adds nothing, which leaves two entries with "b"
    // in front.
    const Position a = At("a", 1), b = At("b", 2), newerA = At("a", 0);
    manager.AddPlayerPositionFromExternalSource(&a);
    manager.AddPlayerPositionFromExternalSource(&b);
    manager.AddPlayerPositionFromExternalSource(&newerA);
    manager.AddPlayerPositionFromExternalSource(nullptr);
    ASSERT_EQ(manager.playerPositions.size(), 2u);
    EXPECT_EQ(manager.playerPositions[0].playerId, "b");
    EXPECT_EQ(manager.TryGetPlayerFromCachedList("a")->leadPositions[0].leaderboardIndex, 0);
    // Ids are compared with their case, so "A" does not find "a".
    EXPECT_EQ(manager.TryGetPlayerFromCachedList("A"), nullptr);
    manager.ClearPlayerCache();
    EXPECT_TRUE(manager.playerPositions.empty());
}

}  // namespace
