#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/LeaderboardRequests.h"
#include "backend/PrizeRequests.h"
#include "backend/QZRequestCache.h"
#include "foundation/QZUID.h"
#include "savedata/ProtoIO.h"
#include "tests/backend/BackendFixture.h"

namespace backendtest {
namespace {

using Answer = testsupport::LocalBackend::Answer;
using Names = std::vector<std::string>;

// The leaderboard, competition and prize calls against the local backend, which keeps the competition.
class CompetitionCallsTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        QZUID::uid.reset();
        // The clock is moved by hours; no request may time out for it.
        RequestClock::SetForTests([] { return 0.0f; });
    }

    static Backend& backend() { return *Backend::instance(); }

    // Runs `start` on the backend and steps until its callback; gives how often the callback came.
    int Run(const std::function<void(Backend::OnComplete)>& start) {
        int calls = 0;
        start([&](Backend::ServerRequest&) { ++calls; });
        EXPECT_TRUE(StepUntil([&] { return calls > 0; }));
        engine::Engine::Step(1.0f / 60);
        return calls;
    }

    std::string Pid() const { return server.PlayerIdOf(QZUID::InstallId()).value_or("?"); }

    // A finished score update of this player.
    void Score(int32_t score, const std::string& name = "lucia") {
        auto update = std::make_shared<Backend::UpdateRequest>(3, name, "italy");
        update->s = score;
        ASSERT_EQ(Run([&](auto done) { backend().UpdateUser(update, done); }), 1);
        ASSERT_EQ(update->status, Status::Success) << update->errorMessage().value_or("");
    }
};

TEST_F(CompetitionCallsTest, TheLeaderboardCallsSendTheirParametersInOrderAndReadTheBoard) {
    Score(40);
    struct Case {
        const char* name;
        bool segmented;
        int32_t comp;
        Names names;  // between timestamp, run_platform and ap, sig
    } cases[] = {
        {"plain",
         false,
         -1,
         {"app", "pid", "sR", "country", "res", "distAroundPlayer", "topEntries", "leadTotalEntries", "lv",
          "e"}},
        {"plain of competition 0",
         false,
         0,
         {"app", "pid", "sR", "country", "res", "distAroundPlayer", "topEntries", "leadTotalEntries", "lv",
          "comp", "e"}},
        {"segmented",
         true,
         -1,
         {"app", "pid", "sR", "country", "res", "distAroundPlayer", "topEntries", "maxEntriesPerLead",
          "leadTotalEntries", "lv", "e"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Backend::ServerRequest> request;
        if (c.segmented) {
            auto lead = std::make_shared<Backend::SegmentedLeaderboardsRequest>(12, "italy");
            lead->comp = c.comp;
            request = lead;
            EXPECT_EQ(Run([&](auto done) { backend().GetSegmentedCompetitionLeaderboards(lead, done); }), 1);
            ASSERT_NE(lead->response(), nullptr);
            ASSERT_EQ(lead->response()->segmentedLeaderboards.size(), 1u);
            const auto& board = lead->response()->segmentedLeaderboards[0];
            EXPECT_EQ(board.player->playerId, Pid());
            EXPECT_EQ(board.rankRange.at(0).players.at(0).score, "40");
        } else {
            auto lead = std::make_shared<Backend::LeaderboardsRequest>(12, "italy");
            lead->comp = c.comp;
            request = lead;
            EXPECT_EQ(Run([&](auto done) { backend().GetCompetitionLeaderboards(lead, done); }), 1);
            ASSERT_NE(lead->response(), nullptr);
            EXPECT_EQ(lead->response()->competitionIndex, 1);
            ASSERT_EQ(lead->response()->leaderboards.size(), 1u);
            EXPECT_EQ(lead->response()->leaderboards[0].player->leaderboardIndex, 0);
            EXPECT_EQ(lead->response()->leaderboards[0].rankings.at(0).name, "lucia");
        }
        EXPECT_EQ(request->status, Status::Success);
        auto sent = server.RequestsTo(c.segmented ? "comp/segmentedLead" : "comp/lead").back();
        EXPECT_EQ(sent.status, 200);
        Names names{"timestamp", "run_platform"};
        names.insert(names.end(), c.names.begin(), c.names.end());
        names.insert(names.end(), {"ap", "sig"});
        EXPECT_EQ(ParamNames(sent.target), names);
        EXPECT_EQ(sent.Query("app"), "Bocce");
        EXPECT_EQ(sent.Query("pid"), Pid());
        EXPECT_EQ(sent.Query("sR"), "12");
        EXPECT_EQ(sent.Query("country"), "italy");
        EXPECT_EQ(sent.Query("res"), "protobuf");
        EXPECT_EQ(sent.Query("distAroundPlayer"), "true");
        EXPECT_EQ(sent.Query("topEntries"), "5");
        EXPECT_EQ(sent.Query("leadTotalEntries"), "true");
        EXPECT_EQ(sent.Query("lv"), std::to_string(QZServerConstants::Required().leadVersion));
        EXPECT_EQ(sent.Query("e"), "10");
        if (c.comp >= 0) {
            EXPECT_EQ(sent.Query("comp"), "0");
        }
        if (c.segmented) {
            EXPECT_EQ(sent.Query("maxEntriesPerLead"), "5");
        }
    }
}

TEST_F(CompetitionCallsTest, AnUpdateSendsRank2AlwaysAndTheNameAndScoreOnlyWhenTheyCount) {
    struct Case {
        const char* name;
        std::optional<std::string> player;
        int32_t score;
        bool sendsName;
        bool sendsScore;
        int32_t boardScore;  // after the update
    } cases[] = {
        {"score 0", "lucia", 0, true, true, 0},        {"score 25", "lucia", 25, true, true, 25},
        {"no score", "lucia", -1, true, false, 25},    {"empty name", "", 5, false, true, 30},
        {"no name", std::nullopt, 5, false, true, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        auto update = std::make_shared<Backend::UpdateRequest>(7, c.player, "italy");
        update->s = c.score;
        EXPECT_EQ(Run([&](auto done) { backend().UpdateUser(update, done); }), 1);
        ASSERT_EQ(update->status, Status::Success) << update->errorMessage().value_or("");
        ASSERT_NE(update->response(), nullptr);
        EXPECT_TRUE(update->response()->success);
        EXPECT_TRUE(log.Contains("UpdateUser"));
        EXPECT_TRUE(log.Contains("Update success Success"));

        auto sent = server.RequestsTo("comp/update").back();
        EXPECT_EQ(sent.status, 200);  // signed, fresh nonce, known player
        Names names{"timestamp", "run_platform", "app", "pid", "sR", "c", "nonce", "rank2", "lv"};
        if (c.sendsName) names.push_back("n");
        if (c.sendsScore) names.push_back("s");
        names.insert(names.end(), {"ap", "sig"});
        EXPECT_EQ(ParamNames(sent.target), names);
        EXPECT_EQ(sent.Query("rank2"), "0");
        EXPECT_EQ(sent.Query("nonce"), server.RequestsTo("client/nonce").back().answer);
        if (c.sendsScore) {
            EXPECT_EQ(sent.Query("s"), std::to_string(c.score));
        }
        ASSERT_EQ(server.Board().size(), 1u);
        EXPECT_EQ(server.Board()[0].score, c.boardScore);
    }
}

TEST_F(CompetitionCallsTest, WithoutAnIdOrANonceACallIsNotSentAndItsCallbackComesOnce) {
    server.Script("users/getId", Answer{500, "Down", "text/plain"});
    auto lead = std::make_shared<Backend::LeaderboardsRequest>(1, "italy");
    EXPECT_EQ(Run([&](auto done) { backend().GetCompetitionLeaderboards(lead, done); }), 1);
    EXPECT_EQ(lead->status, Status::NotSent);
    auto prizes = std::make_shared<Backend::AckPrizesRequest>();
    EXPECT_EQ(Run([&](auto done) { backend().AckPrizes(prizes, done); }), 1);
    EXPECT_EQ(prizes->status, Status::NotSent);
    server.Unscript("users/getId");

    server.Script("client/nonce", Answer{500, "Down", "text/plain"});
    auto update = std::make_shared<Backend::UpdateRequest>(1, "lucia", "italy");
    EXPECT_EQ(Run([&](auto done) { backend().UpdateUser(update, done); }), 1);
    EXPECT_EQ(update->status, Status::NotSent);
    EXPECT_TRUE(log.Contains("Update success NotSent"));
    EXPECT_TRUE(server.RequestsTo("comp/lead").empty());
    EXPECT_TRUE(server.RequestsTo("comp/update").empty());
    EXPECT_TRUE(server.RequestsTo("comp/ackPrizes").empty());
}

TEST_F(CompetitionCallsTest, TheActiveCompetitionIsAnsweredFromTheCacheUntilItEnds) {
    using namespace std::chrono;
    server.SetCompetition(4, 3600);
    auto Active = [&] {
        auto request = std::make_shared<Backend::ActiveCompetitionRequest>();
        request->cache = CacheStategy::GetFromCache;
        EXPECT_EQ(Run([&](auto done) { backend().GetActiveCompetition(request, done); }), 1);
        EXPECT_EQ(request->status, Status::Success) << request->errorMessage().value_or("");
        return request;
    };
    const auto start = engine::Clock::LocalNow();
    auto first = Active();
    ASSERT_NE(first->response(), nullptr);
    EXPECT_EQ(first->response()->competitionIndex, 4);
    EXPECT_NEAR(duration_cast<seconds>(first->endTime - start).count(), 3600, 1);
    auto sent = server.RequestsTo("comp/active").back();
    EXPECT_EQ(ParamNames(sent.target), (Names{"timestamp", "run_platform", "app", "ap", "sig"}));
    EXPECT_EQ(sent.status, 200);

    // Within the hour: nothing is sent; the end and the answer are the cached request's.
    engine::Clock::Advance(minutes(59));
    auto second = Active();
    EXPECT_EQ(server.RequestsTo("comp/active").size(), 1u);
    EXPECT_EQ(second->endTime, first->endTime);
    ASSERT_NE(second->response(), nullptr);
    EXPECT_EQ(second->response()->competitionIndex, 4);
    EXPECT_LT(second->timeSpanTillEndOfCompetition(), minutes(2));

    // Past the end it asks again.
    engine::Clock::Advance(minutes(2));
    server.SetCompetition(5, 0);
    auto third = Active();
    EXPECT_EQ(server.RequestsTo("comp/active").size(), 2u);
    EXPECT_EQ(third->response()->competitionIndex, 5);
    // A competition that has ended already leaves no live entry: the next request asks again.
    auto fourth = Active();
    EXPECT_EQ(server.RequestsTo("comp/active").size(), 3u);
    EXPECT_LE(fourth->timeSpanTillEndOfCompetition(), seconds(0));

    // A body that does not decode: Success without a response, nothing kept, the end time untouched.
    QZRequestCache::instance().cache.clear();
    server.Script("comp/active", Answer{200, "\xff\xff\xff"});
    auto bad = Active();
    EXPECT_EQ(bad->response(), nullptr);
    EXPECT_EQ(bad->endTime, std::chrono::system_clock::time_point{});
    EXPECT_TRUE(QZRequestCache::instance().cache.empty());
}

TEST_F(CompetitionCallsTest, PositionsArePostedSignedAndNamesAreJoined) {
    Score(12);
    PlayerPositions wanted;
    wanted.players.emplace_back().playerId = Pid();
    auto positions = std::make_shared<Backend::GetPlayerPositionsRequest>();
    positions->AddData(wanted);
    EXPECT_EQ(positions->GetRequestData().players.at(0).playerId, Pid());
    EXPECT_EQ(Run([&](auto done) { backend().GetPlayerPositionList(positions, done); }), 1);
    ASSERT_EQ(positions->status, Status::Success);
    auto sent = server.RequestsTo("comp/getPositions").back();
    EXPECT_EQ(sent.status, 200);  // the body is signed with the URL
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.Header("Content-Type"), "text/plain");
    EXPECT_EQ(sent.body, ProtoIO::SerializeToByte64(wanted));
    EXPECT_EQ(ParamNames(sent.target),
              (Names{"timestamp", "run_platform", "app", "pid", "res", "ap", "sig"}));
    ASSERT_NE(positions->response(), nullptr);
    const auto& player = positions->response()->players.at(0);
    EXPECT_EQ(player.name, "lucia");
    EXPECT_EQ(player.score, "12");
    EXPECT_EQ(player.leadPositions.at(0).leaderboardIndex, 0);
    positions->data = "not base64!";
    EXPECT_TRUE(positions->GetRequestData().players.empty());

    auto settings = std::make_shared<Backend::AppDataPositionsRequest>();
    settings->AddName("Rooms");
    settings->AddName("Extra");
    EXPECT_EQ(Run([&](auto done) { backend().ExecuteRequestWithPid(settings, done); }), 1);
    sent = server.RequestsTo("getposition").back();
    EXPECT_EQ(sent.status, 200);
    EXPECT_EQ(ParamNames(sent.target),
              (Names{"timestamp", "run_platform", "app", "pid", "name", "ap", "sig"}));
    EXPECT_EQ(sent.Query("name"), "Rooms,Extra");
    ASSERT_NE(settings->response(), nullptr);
    ASSERT_EQ(settings->response()->position.size(), 2u);
    EXPECT_EQ(settings->response()->position[1].name, "Extra");
}

TEST_F(CompetitionCallsTest, TheUnsignedCallsReadTheServerTimeAndTheExchange) {
    struct Case {
        const char* body;
        bool valid;
    } cases[] = {{"1000", true}, {"abc", false}, {"", false}, {"12x", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        server.Script("client/time", Answer{200, c.body, "text/plain", {}, false, false});
        auto time = std::make_shared<Backend::ServerTimeRequest>();
        EXPECT_EQ(Execute(time), 1);
        EXPECT_EQ(time->isTimeValid, c.valid);
        if (c.valid) {
            EXPECT_EQ(time->currentTime, engine::Clock::FromCalendar(1970, 1, 1, 0, 0, 1));
        }
    }
    EXPECT_EQ(ParamNames(server.RequestsTo("client/time").back().target),
              (Names{"timestamp", "run_platform"}));
    server.Unscript("client/time");
    auto time = std::make_shared<Backend::ServerTimeRequest>();
    EXPECT_EQ(Execute(time), 1);
    EXPECT_TRUE(time->isTimeValid);

    auto exchange = std::make_shared<Backend::ExchangeCurrencyRequest>(2.5, "  EUR \t");
    EXPECT_EQ(exchange->cache, CacheStategy::DontCache);
    EXPECT_EQ(exchange->currency, "EUR");
    EXPECT_EQ(Backend::ExchangeCurrencyRequest(1, std::nullopt).currency, std::nullopt);
    EXPECT_EQ(Execute(exchange), 1);
    auto sent = server.RequestsTo("ia/exchange").back();
    EXPECT_EQ(ParamNames(sent.target), (Names{"timestamp", "run_platform", "currency", "amount"}));
    EXPECT_EQ(sent.Query("currency"), "EUR");
    ASSERT_NE(exchange->response(), nullptr);
    EXPECT_EQ(exchange->response()->currency, "EUR");
    EXPECT_DOUBLE_EQ(exchange->response()->amount, 2.5);
}

TEST_F(CompetitionCallsTest, PrizesOfAFinishedCompetitionComeUntilTheyAreAcknowledged) {
    Score(90);
    server.FinishCompetition({500});
    ASSERT_TRUE(server.HasPendingPrize(Pid()));

    auto plain = std::make_shared<Backend::GetPrizesRequest>(3, "italy");
    EXPECT_EQ(Run([&](auto done) { backend().GetPrizes(plain, done); }), 1);
    ASSERT_NE(plain->response(), nullptr);
    EXPECT_EQ(plain->response()->leaderboards.at(0).winnings->prize_coins, 500);
    auto sent = server.RequestsTo("comp/getPrizes").back();
    EXPECT_EQ(ParamNames(sent.target),
              (Names{"timestamp", "run_platform", "app", "pid", "sR", "country", "distAroundPlayer",
                     "topEntries", "leadTotalEntries", "leadType", "ap", "sig"}));
    EXPECT_EQ(sent.Query("leadType"), "nonsegmented");
    EXPECT_TRUE(log.Contains("GetPrizes"));

    auto segmented = std::make_shared<Backend::GetPrizesRequestCombinationLead>(3, "italy");
    EXPECT_EQ(Run([&](auto done) { backend().GetCombinationPrizes(segmented, done); }), 1);
    ASSERT_NE(segmented->response(), nullptr);
    EXPECT_EQ(segmented->response()->segmentedLeaderboards.at(0).winnings->prize_coins, 500);
    sent = server.RequestsTo("comp/getPrizes").back();
    EXPECT_EQ(ParamNames(sent.target),
              (Names{"timestamp", "run_platform", "app", "pid", "sR", "country", "distAroundPlayer",
                     "topEntries", "leadTotalEntries", "maxEntriesPerLead", "leadType", "ap", "sig"}));
    EXPECT_EQ(sent.Query("leadType"), "segmented");

    auto ack = std::make_shared<Backend::AckPrizesRequest>();
    EXPECT_EQ(Run([&](auto done) { backend().AckPrizes(ack, done); }), 1);
    ASSERT_NE(ack->response(), nullptr);
    EXPECT_TRUE(ack->response()->success);
    EXPECT_EQ(ParamNames(server.RequestsTo("comp/ackPrizes").back().target),
              (Names{"timestamp", "run_platform", "app", "pid", "ap", "sig"}));
    EXPECT_TRUE(log.Contains("AckPrizes"));
    EXPECT_FALSE(server.HasPendingPrize(Pid()));
    EXPECT_EQ(server.CompetitionIndex(), 2);
    EXPECT_TRUE(server.Board().empty());
}

}  // namespace
}  // namespace backendtest
