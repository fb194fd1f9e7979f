/*
 * Checks how leaderboard prizes are worked out, stored, acknowledged and paid. The first tests
 * build ClientPrize and LeaderboardsAdapter from plain records without a server. The others take
 * winnings through QZPrizesBackend: SaveWinnings remembers a running competition or stores an
 * ended one, the server is sent an acknowledgement, GetPrizesIfCompFinished offers the result once
 * that is confirmed, and ApplyWinnings pays it into a wallet and clears it. The stored WinningsDAO
 * carries a result over a restart between these steps.
 */
#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "backend/LeaderboardRequests.h"
#include "backend/LeaderboardsAdapter.h"
#include "backend/PrizeRequests.h"
#include "backend/QZPrizesBackend.h"
#include "engine/core/Clock.h"
#include "foundation/QZUID.h"
#include "profile/WalletManager.h"
#include "savedata/ProtoIO.h"
#include "savedata/SaveFile.h"
#include "savedata/records/PlayerModel.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/backend/BackendFixture.h"

namespace backendtest {
namespace {

using Answer = testsupport::LocalBackend::Answer;
using ClientPrize = LeaderboardsAdapter::ClientPrize;
using std::chrono::seconds;

TEST(ClientPrizeTest, RewardsAddToThePrizeByTheirExactRules) {
    // The prize starts with 10 coins and 1 cash, and the text adds to that: "coins=5" gives 15,
    // and "qzdollars=3" counts as cash and gives 4. Tokens come from the text alone and so start
    // at 0. A piece that can't be read adds nothing and does not spoil the others.
    struct Case {
        const char* rewards;
        int32_t coins, cash, tokens;
    } cases[] = {
        {"coins=5,qzdollars=3,tokens=2", 15, 4, 2},
        {"coins=5,qzdollars=3, tokens=2", 15, 4, 0},  // the key is " tokens"
        {"coins=5=1", 10, 1, 0},                      // three pieces: no pair
        {"coins=2,coins=7", 12, 1, 0},                // the first wins
        {"coins= +4 ", 14, 1, 0},                     // sign and white space around the number
        {"coins=abc,tokens=99999999999", 10, 1, 0},   // not a number, beyond 32 bits
        {"", 10, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewards);
        Lead_Leaderboard_Prize prize;
        prize.prize_coins = 10;
        prize.prize_cash = 1;
        prize.rewards = c.rewards;
        ClientPrize client(&prize);
        EXPECT_EQ(client.coins, c.coins);
        EXPECT_EQ(client.cash, c.cash);
        EXPECT_EQ(client.tokens, c.tokens);
    }
    EXPECT_EQ(ClientPrize::GetInt("coins", std::nullopt), 0);
    // With no prize record behind it, the object still answers with zeros and an empty name, so
    // callers need no check first.
    ClientPrize none;
    EXPECT_EQ(none.coins + none.cash + none.tokens + none.index(), 0);
    EXPECT_EQ(none.name(), "");
}

TEST(ClientPrizeTest, ASumBeyond32BitsStopsAtTheLimit) {
    Lead_Leaderboard_Prize prize;
    // The largest 32-bit value plus 5 has no 32-bit result, and overflowing a signed integer is
    // undefined in C++. The sum therefore has to be held at the limit before it is stored.
    prize.prize_coins = std::numeric_limits<int32_t>::max();
    prize.rewards = "coins=5";
    EXPECT_EQ(ClientPrize(&prize).coins, std::numeric_limits<int32_t>::max());
}

TEST(LeaderboardsAdapterTest, TheTestBoardHasItsNumbers) {
    LeaderboardsAdapter adapter = LeaderboardsAdapter::CreateTestSegmentedLeaderboard();
    EXPECT_EQ(adapter.compEndTimestamp, 604800);
    ASSERT_EQ(adapter.leaderboards.size(), 1u);
    // The cast to a reference throws if the board is of another type. The board belongs to the
    // adapter, so the reference is good for as long as the adapter keeps it.
    auto& board = dynamic_cast<LeaderboardsAdapter::SingleSegmentedLeaderboard&>(*adapter.leaderboards[0]);
    EXPECT_EQ(board.name(), "World");
    EXPECT_FALSE(board.isEmpty());
    ASSERT_TRUE(board.isPlayerRanked());
    EXPECT_EQ(board.player()->leaderboardIndex, 6);
    EXPECT_EQ(board.player()->score, "9940");
    const auto& ranges = board.leaderboard->rankRange;
    ASSERT_EQ(ranges.size(), 5u);
    EXPECT_EQ(ranges[0].players.at(0).score, "10000");
    EXPECT_EQ(ranges[3].players.at(0).score, "9970");
    EXPECT_EQ(ranges[4].name, "Top 10%");
    EXPECT_EQ(ranges[4].players.at(0).score, "9870");
    EXPECT_EQ(ranges[4].players.size(), 10u);
    int stars = std::stoi(ranges[4].players.at(9).stars);
    EXPECT_TRUE(stars >= 400 && stars <= 2799);
    EXPECT_EQ(board.winnings()->coins, 10);
    EXPECT_EQ(board.winnings()->cash, 10);
    EXPECT_EQ(board.winnings()->name(), "Top 5%");
    EXPECT_TRUE(board.prizes().empty());
}

TEST(LeaderboardsAdapterTest, SegmentedFirstEmptinessAndPrizesRebuiltOnlyWhenTheCountChanges) {
    // The adapter shares this object, so later changes made through leads are seen by its boards.
    // The boards pushed in below are copies, which is why the test then edits leads and not the
    // local variables.
    auto leads = std::make_shared<CombinationLeads>();
    leads->competitionIndex = 3;
    leads->compEndTimestamp = -5;
    Lead_SegmentedLeaderboard segmented;
    segmented.name = "seg";
    segmented.rankRange.resize(2);
    leads->segmentedLeaderboards.push_back(segmented);
    Lead_Leaderboard plain;
    plain.name = "plain";
    plain.prizes.resize(1);
    leads->nonSegmentedLeaderboards.push_back(plain);
    LeaderboardsAdapter adapter(leads);
    ASSERT_EQ(adapter.leaderboards.size(), 2u);
    EXPECT_EQ(adapter.leaderboards[0]->name(), "seg");
    // Two rank ranges without players still make an empty board. The player added next goes into
    // the second range, so looking at the first one would not be enough.
    EXPECT_TRUE(adapter.leaderboards[0]->isEmpty());
    leads->segmentedLeaderboards[0].rankRange[1].players.emplace_back();
    EXPECT_FALSE(adapter.leaderboards[0]->isEmpty());
    EXPECT_EQ(adapter.competitionIndex, 3);
    EXPECT_EQ(adapter.compEndTimestamp, -5);

    auto& board = *adapter.leaderboards[1];
    EXPECT_TRUE(board.isEmpty());
    EXPECT_FALSE(board.isPlayerRanked());
    // An equal address on the second call shows that the list was kept and not built again. Going
    // from one prize to two makes the counts differ and causes a rebuild, after which this pointer
    // must not be followed.
    const ClientPrize* first = &board.prizes().at(0);
    EXPECT_EQ(&board.prizes().at(0), first);
    leads->nonSegmentedLeaderboards[0].prizes.resize(2);
    EXPECT_EQ(board.prizes().size(), 2u);

    LeaderboardsAdapter empty(std::make_shared<CombinationLeads>());
    EXPECT_TRUE(empty.leaderboards.empty());
    EXPECT_EQ(empty.compEndTimestamp, 0);
}

// The prizes backend against the local backend, which keeps the competition and its prizes.
class QZPrizesBackendTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        QZUID::uid.reset();
        // With a request clock that hands out no time, requests do not run into their time-outs
        // while a test holds an answer back.
        RequestClock::SetForTests([] { return 0.0f; });
    }

    QZPrizesBackend& prizes() { return *QZPrizesBackend::instance(); }

    // A finished request of the plain prize call answered with `lead`.
    static std::shared_ptr<Backend::GetPrizesRequest> Answered(const Lead& lead) {
        // Puts a request into its finished state by hand, so SaveWinnings can be tested with no
        // transfer and comp/getPrizes stays unasked unless the code under test asks.
        auto request = std::make_shared<Backend::GetPrizesRequest>(3, "italy");
        request->status = Status::Success;
        request->SetResponse(lead);
        return request;
    }

    // The end is given in seconds from now, as the server sends it: 3600 is a competition with an
    // hour to go, and -1 one that is over.
    static Lead Board(int32_t coins, int32_t cash, const std::string& rewards, int64_t end) {
        Lead lead;
        lead.compEndTimestamp = end;
        Lead_Leaderboard board;
        Lead_Leaderboard_Prize won;
        won.prize_coins = coins;
        won.prize_cash = cash;
        won.rewards = rewards;
        board.winnings = won;
        lead.leaderboards.push_back(board);
        return lead;
    }

    static std::optional<WinningsDAO> Stored() {
        // As the game reads it: the cloud-sync layer may keep it as Base64 text.
        return SaveFile(QZPrizesBackend::WinningsFilename).Load<WinningsDAO>();
    }

    bool StepUntilAcked() {
        return StepUntil([&] { return prizes().winningsModel.ackReceived; });
    }
};

TEST_F(QZPrizesBackendTest, ARunningCompetitionIsOnlyRememberedAndAnEndedOneIsStoredAndAcknowledged) {
    // The bare call creates the instance, which has to happen before the record its first start
    // writes can be read.
    prizes();
    ASSERT_TRUE(Stored());  // the first start writes an empty record
    EXPECT_FALSE(prizes().HasActiveCompTimestamp());

    auto now = engine::Clock::LocalNow();
    prizes().SaveWinnings(*Answered(Board(10, 5, "", 3600)));
    ASSERT_TRUE(prizes().cachedCompEnd);
    // The end may not come earlier than the server's 3600 s. The upper bound leaves room for up to
    // 119 s on top, so an end that lies much too late fails as well.
    EXPECT_GE(*prizes().cachedCompEnd - now, seconds(3600));
    EXPECT_LE(*prizes().cachedCompEnd - now, seconds(3719));
    EXPECT_TRUE(prizes().HasActiveCompTimestamp());
    EXPECT_GE(prizes().TimeToCompEnd(), seconds(3600));
    EXPECT_FALSE(prizes().HasResult());
    EXPECT_FALSE(Stored()->winningsLead);
    prizes().CheckPrizes(3, "italy");  // still running: nothing is asked
    EXPECT_TRUE(server.RequestsTo("comp/getPrizes").empty());

    // A far-off end from the server stays within the clock's range.
    prizes().SaveWinnings(*Answered(Board(10, 5, "", std::numeric_limits<int64_t>::max())));
    EXPECT_TRUE(prizes().HasActiveCompTimestamp());

    // The far-off end from the step above is dropped, so what follows depends on the ended
    // competition alone.
    prizes().cachedCompEnd.reset();
    // The answer is held back: a local server can answer within the call that sends the ack.
    server.Delay("comp/ackPrizes", std::chrono::milliseconds(500));
    prizes().SaveWinnings(*Answered(Board(10, 5, "", -1)));
    ASSERT_TRUE(prizes().HasResult());
    EXPECT_FALSE(prizes().winningsModel.ackReceived);
    // The winnings are on disk while the acknowledgement is still open. If the game stopped here,
    // the next start would find them in the record.
    ASSERT_TRUE(Stored()->winningsLead);
    ASSERT_TRUE(StepUntilAcked());
    EXPECT_EQ(server.RequestsTo("comp/ackPrizes").size(), 1u);
    EXPECT_TRUE(Stored()->ackReceived);
    EXPECT_TRUE(prizes().GetPrizesIfCompFinished());
}

TEST_F(QZPrizesBackendTest, AFailedFetchRaisesOnlyTheRefreshAndARefusedAckIsSentAgain) {
    int refreshed = 0;
    // The handler throws on purpose. SaveWinnings has to survive that and finish its work, which
    // the second refresh and the acknowledgement sent after it show.
    prizes().onRefreshed.Add([&] {
        ++refreshed;
        throw std::runtime_error("a screen's fault");
    });
    Backend::GetPrizesRequest failed(3, "italy");
    failed.status = Status::Error;
    prizes().SaveWinnings(failed);
    EXPECT_EQ(refreshed, 1);
    EXPECT_FALSE(prizes().HasResult());
    EXPECT_FALSE(prizes().cachedCompEnd);

    // The answer has status 200 but says success = false in its body, so the status alone must not
    // count as an acknowledgement.
    StatusMessage refused;
    refused.success = false;
    server.Script("comp/ackPrizes", Answer{200, *ProtoSerializer().Encode(refused)});
    prizes().SaveWinnings(*Answered(Board(10, 5, "", -1)));
    EXPECT_EQ(refreshed, 2);
    ASSERT_TRUE(StepUntil([&] { return server.RequestsTo("comp/ackPrizes").size() == 1; }));
    // Twenty more frames give the refusal time to be handled. The result is then still held but
    // not offered, because GetPrizesIfCompFinished wants the acknowledgement first.
    for (int i = 0; i < 20; ++i) engine::Engine::Step(1.0f / 60);
    EXPECT_FALSE(prizes().winningsModel.ackReceived);
    EXPECT_FALSE(prizes().GetPrizesIfCompFinished());

    server.Unscript("comp/ackPrizes");
    // With a result still waiting for its acknowledgement, CheckPrizes sends that again and does
    // not fetch. This gives two acknowledgements in total and no request to comp/getPrizes.
    prizes().CheckPrizes(3, "italy");
    ASSERT_TRUE(StepUntilAcked());
    EXPECT_EQ(server.RequestsTo("comp/ackPrizes").size(), 2u);
    EXPECT_TRUE(server.RequestsTo("comp/getPrizes").empty());
}

TEST_F(QZPrizesBackendTest, TheFrameAfterAKnownEndPassesFetchesAgain) {
    // The frame update has no arguments, so it takes the rank and the country for its fetch from
    // these fields. The query checked below has to carry the same two values.
    prizes().cachedSR = 3;
    prizes().cachedCountry = "italy";
    prizes().cachedCompEnd = engine::Clock::LocalNow() - seconds(1);
    int refreshed = 0;
    prizes().onRefreshed.Add([&] { ++refreshed; });
    engine::Engine::Step(1.0f / 60);
    // The known end is cleared by the same frame that starts the fetch. If it stayed, the
    // following frames would find it passed again and fetch again, while one request is expected.
    EXPECT_FALSE(prizes().cachedCompEnd);
    ASSERT_TRUE(StepUntil([&] { return refreshed == 1; }));
    auto sent = server.RequestsTo("comp/getPrizes");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Query("sR"), "3");
    EXPECT_EQ(sent[0].Query("country"), "italy");
}

TEST_F(QZPrizesBackendTest, WinningsArePaidOnceAndCleared) {
    // One board pays through the plain fields and the other through its rewards text, so the
    // payment has to go over both. The tokens reach the wallet as diamonds.
    Lead lead = Board(10, 5, "", -1);
    Lead_Leaderboard second;
    Lead_Leaderboard_Prize tokens;
    tokens.rewards = "tokens=2";
    second.winnings = tokens;
    lead.leaderboards.push_back(second);
    prizes().SaveWinnings(*Answered(lead));
    ASSERT_TRUE(StepUntilAcked());

    int announced = 0;
    prizes().onCompFinished.Add([&](LeaderboardsAdapter& adapter) {
        ++announced;
        EXPECT_EQ(adapter.leaderboards.size(), 2u);
    });
    // The result stays available over both frames, and the second one must not announce it again.
    engine::Engine::Step(1.0f / 60);
    engine::Engine::Step(1.0f / 60);
    EXPECT_EQ(announced, 1);

    // A restart between storing and paying offers the result again, once.
    prizes().ReloadModel();
    std::optional<LeaderboardsAdapter> adapter = prizes().GetPrizesIfCompFinished();
    ASSERT_TRUE(adapter);
    // The wallet is given a pointer to the model, so the model is declared first and outlives it.
    PlayerModel model;
    WalletManager wallet(&model, [] {});
    prizes().ApplyWinnings(*adapter, wallet);
    // The first call clears the stored winnings and the acknowledgement, so the second finds
    // nothing to pay. The balances stay at 10, 5 and 2 and do not double, although the same
    // adapter is passed in again.
    prizes().ApplyWinnings(*adapter, wallet);
    EXPECT_EQ(wallet.CurrencyCount(CurrencyType::coins), 10);
    EXPECT_EQ(wallet.CurrencyCount(CurrencyType::qzdollars), 5);
    EXPECT_EQ(wallet.CurrencyCount(CurrencyType::diamonds), 2);
    EXPECT_FALSE(prizes().HasResult());
    EXPECT_FALSE(Stored()->winningsLead);
    EXPECT_FALSE(Stored()->ackReceived);
    EXPECT_FALSE(prizes().GetPrizesIfCompFinished());
}

}  // namespace
}  // namespace backendtest
