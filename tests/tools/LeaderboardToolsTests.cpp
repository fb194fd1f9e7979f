/*
 * Runs the leaderboard tools against a scripted local backend and checks the requests that reached
 * it, the log and the number of callbacks. The fixture scripts a successful update and prepares
 * one population component; tests then set an id range, step the engine until the callback comes
 * and read the recorded requests. Those records build up over a test, so a second run is judged by
 * the last entries or by an unchanged total.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/LeaderboardRecords.h"
#include "backend/records/ResponseRecords.h"
#include "engine/core/SceneObject.h"
#include "savedata/ProtoIO.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/backend/BackendFixture.h"
#include "tools/backend/PlayerPositionRequestTest.h"
#include "tools/backend/QZLeaderboardsPopulation.h"

namespace backendtest {
namespace {

using Answer = testsupport::LocalBackend::Answer;

// The body of a successful answer: an encoded status message, which the tool has to decode before
// it can log Success.
std::string Ok() {
    StatusMessage status;
    status.success = true;
    return *ProtoSerializer().Encode(status);
}

class LeaderboardToolsTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // Set after the base fixture's set-up; a test that needs a failing update scripts the same
        // path again.
        server.Script("comp/update", Answer{200, Ok()});
        population = engine::SceneObject::Create("Tools")->AddComponent<QZLeaderboardsPopulation>();
        population->level = 3;
        population->nameBase = "Bot";
        population->startScore = 50;
    }

    // Runs the population to its callback; gives how often the callback came.
    int Populate(int32_t start, int32_t end) {
        population->startPid = start;
        population->endPid = end;
        // The callback captures this local by reference, so the extra frames below also run while
        // it is still in scope.
        int calls = 0;
        population->UpdateLeaderboards([&] { ++calls; });
        EXPECT_TRUE(StepUntil([&] { return calls > 0; }));
        for (int i = 0; i < 3; ++i) engine::Engine::Step(1.0f / 60);  // a second callback would come now
        return calls;
    }

    // One value for each update request since the test began, in the order the server lists them,
    // not just those of the latest run.
    std::vector<std::optional<std::string>> Sent(const std::string& name) {
        std::vector<std::optional<std::string>> values;
        for (const auto& r : server.RequestsTo("comp/update")) values.push_back(r.Query(name));
        return values;
    }

    QZLeaderboardsPopulation* population = nullptr;
};

using Values = std::vector<std::optional<std::string>>;

TEST_F(LeaderboardToolsTest, APopulationSendsOneUpdatePerIdEachWithItsOwnNonce) {
    EXPECT_EQ(Populate(100, 102), 1);
    EXPECT_EQ(Sent("n"), (Values{"Bot100", "Bot101", "Bot102"}));
    EXPECT_EQ(Sent("pid"), (Values{"100", "101", "102"}));
    EXPECT_EQ(Sent("c"), (Values{"czech", "czech", "czech"}));
    EXPECT_EQ(Sent("sR"), (Values{"3", "3", "3"}));
    EXPECT_EQ(Sent("s"), (Values{"50", "50", "50"}));
    for (const auto& r : server.RequestsTo("comp/update")) EXPECT_EQ(r.status, 200);
    // Three ids, three nonces: none is shared between updates.
    EXPECT_EQ(server.RequestsTo("client/nonce").size(), 3u);
    // Back at -1 once the run is over, which lets the next run begin at its own startPid.
    EXPECT_EQ(population->currentPid, -1);
    EXPECT_TRUE(log.Contains("pid: 101, name: Bot, level: 3, score: 50"));
    EXPECT_EQ(log.Count("Update success Success"), 3u);

    // The next run starts again at the first id, and the country goes in lower case.
    population->updateCountry = "Italy";
    EXPECT_EQ(Populate(100, 100), 1);
    // Only the last entry belongs to this run; the three of the first run are still in the list.
    EXPECT_EQ(Sent("n").back(), "Bot100");
    EXPECT_EQ(Sent("c").back(), "italy");
}

// The end is compared only after an update has gone out, so 7 to 3 still sends id 7 and then
// finishes with one callback.
TEST_F(LeaderboardToolsTest, ARunThatEndsBeforeItStartsSendsTheFirstUpdateOnly) {
    EXPECT_EQ(Populate(7, 3), 1);
    EXPECT_EQ(Sent("pid"), (Values{"7"}));
    EXPECT_EQ(population->currentPid, -1);
}

TEST_F(LeaderboardToolsTest, FailedNoncesAndUpdatesDoNotStopTheRun) {
    server.Script("comp/update", Answer{500, "Server error"});
    EXPECT_EQ(Populate(1, 2), 1);
    EXPECT_EQ(Sent("pid"), (Values{"1", "2"}));
    // Both updates got the 500, and the run still went on from id 1 to id 2 and called back once.
    EXPECT_EQ(log.Count("Update success Error"), 2u);

    server.Script("client/nonce", Answer{500, "no nonce", "text/plain", {}, false, false});
    EXPECT_EQ(Populate(1, 3), 1);
    // The two are those of the first run. The second run adds no update, yet logs NotSent for each
    // of the ids 1, 2 and 3.
    EXPECT_EQ(Sent("pid").size(), 2u);  // none sent without a nonce
    EXPECT_EQ(log.Count("Update success NotSent"), 3u);
}

TEST_F(LeaderboardToolsTest, PositionsOfARunGoInOneRequest) {
    server.Script("comp/getPositions", Answer{200, *ProtoSerializer().Encode(PlayerPositions{})});
    auto* positions = population->gameObject()->AddComponent<PlayerPositionRequestTest>();
    positions->startPid = 5;
    positions->endPid = 7;
    int calls = 0;
    positions->GetPlayerPositionList([&] { ++calls; });
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    // One more frame, in which a repeated callback would raise the count to 2.
    engine::Engine::Step(1.0f / 60);
    EXPECT_EQ(calls, 1);
    auto sent = server.RequestsTo("comp/getPositions");
    ASSERT_EQ(sent.size(), 1u);
    std::optional<PlayerPositions> asked;
    // The body is base64 text of the serialized message, so it is decoded before the ids are
    // compared.
    ASSERT_TRUE(ProtoIO::LoadFromBase64String<PlayerPositions>(sent[0].body, asked));
    ASSERT_TRUE(asked.has_value());
    std::vector<std::string> ids;
    for (const auto& player : asked->players) ids.push_back(player.playerId);
    EXPECT_EQ(ids, (std::vector<std::string>{"5", "6", "7"}));
}

}  // namespace
}  // namespace backendtest
