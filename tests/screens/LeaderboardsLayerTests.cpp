/*
 * Drives the leaderboards screen through the menu scene and compares the rows, tabs, prizes, timer
 * and dialogs a player would see. Tests of the layout hand the layer an adapter built from made-up
 * boards and push the screen, so no request is needed. Tests of the fetching tap the menu button
 * instead, and let a local server answer with a scripted body, status and delay. Because that
 * server runs in real time, those tests step frames and sleep until the expected state appears.
 * Network reachability is global state, which the fixture sets before each test and puts back
 * after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "backend/LeaderboardsAdapter.h"
#include "backend/QZPrizesBackend.h"
#include "engine/core/Application.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "engine/ui/Widget.h"
#include "foundation/GameConstants.h"
#include "savedata/records/ProtoCodec.h"
#include "screens/LeaderboardEntry.h"
#include "screens/LeaderboardsButton.h"
#include "screens/LeaderboardsInfoButton.h"
#include "screens/LeaderboardsLayer.h"
#include "screens/TopPanel.h"
#include "tests/screens/MenuScreensFixture.h"
#include "tests/support/LocalBackend.h"
#include "ui/SettingsUI.h"
#include "ui/UIPrefabs.h"

namespace {

using namespace std::chrono_literals;
using testsupport::LocalBackend;

// The index counts from 0 while the screen shows places from 1, so Ranking(6, ...) appears as
// "7.".
Lead_Leaderboard_Ranking Ranking(int32_t index, const std::string& pid, const std::string& score = "100") {
    Lead_Leaderboard_Ranking ranking;
    ranking.leaderboardIndex = index;
    ranking.playerId = pid;
    ranking.name = "Player " + pid;
    ranking.score = score;
    return ranking;
}

// Builds a board with one ranking for each given index. Leaving indices out makes a gap, and no
// player is set, so such a board ends with a "Not Ranked" row unless the test adds one.
Lead_Leaderboard Board(const std::string& name, const std::vector<int32_t>& places) {
    Lead_Leaderboard board;
    board.name = name;
    for (int32_t place : places) board.rankings.push_back(Ranking(place, "p" + std::to_string(place)));
    return board;
}

// Wraps the boards as a plain, unsegmented competition. The end value is the number of seconds
// left, so the default gives a competition with an hour to run.
LeaderboardsAdapter Adapter(std::vector<Lead_Leaderboard> boards, int64_t secondsLeft = 3600) {
    auto lead = std::make_shared<Lead>();
    lead->leaderboards = std::move(boards);
    lead->compEndTimestamp = secondsLeft;
    return LeaderboardsAdapter(lead);
}

Lead_Leaderboard_Prize Prize(int32_t coins, int32_t cash) {
    Lead_Leaderboard_Prize prize;
    prize.prize_coins = coins;
    prize.prize_cash = cash;
    return prize;
}

class LeaderboardsLayerTest : public MenuScreensFixture {
protected:
    void SetUp() override {
        MenuScreensFixture::SetUp();
        // Written before any screen opens, so that it is in the data directory by the time a test
        // makes its first request.
        server.WriteSecrets(dataDir);
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        // One test turns the network off, so the reachable state is restored here and cannot leak
        // into whatever runs next.
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        MenuScreensFixture::TearDown();
    }

    LeaderboardsLayer* Layer() { return Find("Leaderboards")->GetComponent<LeaderboardsLayer>(); }
    // Hands the layer the data and opens it, as the winnings flow does.
    LeaderboardsLayer* Show(const LeaderboardsAdapter& adapter) {
        LeaderboardsLayer* layer = Layer();
        // The data goes in before the push. An opened layer that has no data would start a fetch
        // of its own.
        layer->LeaderboardSet(adapter);
        Nav()->Push(layer->gameObject(), false, true);
        Step();
        return layer;
    }
    // The shown rows in table order: "<name> <text>".
    std::vector<std::string> Rows() {
        std::vector<engine::SceneObject*> rows;
        // Inactive children are pooled rows the current board does not use, or rows hidden because
        // they are out of view, so they are left out.
        for (engine::SceneObject* row : Find("Leaderboards/Rows/Table")->Children())
            if (row->activeSelf()) rows.push_back(row);
        // Row names are zero-padded to eight digits, so sorting them as text gives their numeric
        // order, whatever order the children are in.
        std::sort(rows.begin(), rows.end(),
                  [](engine::SceneObject* a, engine::SceneObject* b) { return a->name() < b->name(); });
        std::vector<std::string> out;
        // A row is told apart by its component: a ranking entry gives its rank, a prize header
        // gives its prize, and what remains is a gap or closing row with a plain label.
        for (engine::SceneObject* row : rows) {
            std::string text;
            if (auto* entry = row->GetComponent<LeaderboardEntry>())
                text = entry->rankLabel->text();
            else if (auto* prize = row->GetComponent<LeaderboardSegmentedPrizeEntry>())
                text = "prize " + prize->prizeLabel->text();
            else
                text = row->FindChild("Label")->GetComponent<engine::Label>()->text();
            out.push_back(row->name() + " " + text);
        }
        return out;
    }
    bool Shown(const std::string& path) {
        engine::SceneObject* object = Find(path);
        return object && object->activeInHierarchy();
    }
    // Steps frames until the condition holds. The 2 ms sleep gives the server real time to answer,
    // so the default 2500 frames wait at least 5 seconds. The condition is tested once more after
    // the last frame, and the result says whether it was met.
    bool StepUntilServed(const std::function<bool()>& done, int frames = 2500) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
            std::this_thread::sleep_for(2ms);
        }
        return done();
    }
    // Sets the answer for one call. A delay keeps the request open, which lets a test look at the
    // loading state or close the screen before the answer comes.
    void Script(const std::string& call, const std::string& body, int status = 200,
                std::chrono::milliseconds delay = 0ms) {
        LocalBackend::Answer answer;
        answer.status = status;
        answer.body = body;
        answer.delay = delay;
        server.Script(call, answer);
    }

    LocalBackend server;
};

TEST_F(LeaderboardsLayerTest, APlainBoardNumbersItsRowsWithGapAndNotRankedOrMorePlayersRows) {
    struct Case {
        const char* what;
        bool playerAtSix;
        int32_t total;
        std::vector<std::string> rows;
    };
    // Indices 0, 1, 2, 6 and 7 read as 1, 2, 3, 7 and 8. The jump from 3 to 7 puts in a single
    // "..." row, which takes a row name of its own.
    const std::vector<std::string> ranked = {"00000000 1.",  "00000001 2.", "00000002 3.",
                                             "00000003 ...", "00000004 7.", "00000005 8."};
    std::vector<std::string> notRanked = ranked, atSix = ranked;
    notRanked.push_back("00000006 Not Ranked");
    // The last listed place is 8 and the board has 40 players, so 40 - 8 = 32 remain.
    atSix.push_back("00000006 32 more players");
    const Case cases[] = {{"without a place", false, 0, notRanked}, {"at place 6 of 40", true, 40, atSix}};
    OpenMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lead_Leaderboard board = Board("Gold", {0, 1, 2, 6, 7});
        board.totalInLead = c.total;
        // Index -1 is a player without a place. Index 6 is in the list, so that board shows the
        // player's bar and no "Not Ranked" row.
        board.player = c.playerAtSix ? Ranking(6, "p6") : Ranking(-1, "me");
        Show(Adapter({board}));
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(Shown("Leaderboards/PlayerBar"), c.playerAtSix);
        EXPECT_EQ(Shown("Leaderboards/PlayerNotRanked"), !c.playerAtSix);
        // The screen is closed between the cases, so that the next Show opens it again and
        // rebuilds the rows over the pool left by this one.
        Nav()->Pop(false, true);
        Step();
    }
    // The not-ranked row of the first build went with it; the pool kept its rows.
    EXPECT_EQ(Find("Leaderboards/Rows/Table")->ChildCount(), 7u);
}

TEST_F(LeaderboardsLayerTest, ASegmentedBoardHeadsEachRangeWithItsPrizeAndTintsItsRows) {
    auto settings = std::make_unique<SettingsUI>();
    const engine::Color gold(1, 0.8f, 0, 1), blue(0, 0.5f, 1, 1);
    settings->colorsForPrizes = {{gold, gold, "gold"}, {blue, blue, "blue"}};
    // The colours are installed before the menu opens, so they are in place when the rows are
    // built.
    SettingsUI::SetInstanceForTests(std::move(settings));
    auto leads = std::make_shared<CombinationLeads>();
    Lead_SegmentedLeaderboard board;
    board.name = "Gold";
    // Adds a range of consecutive places. The indices run on over the whole board, so the second
    // range starts at 1 and not at 0.
    auto range = [&](const std::string& name, int32_t first, int count) {
        Lead_SegmentedLeaderboard_RankRange r;
        r.name = name;
        r.prizes = Prize(100, 0);
        for (int i = 0; i < count; ++i)
            r.players.push_back(Ranking(first + i, "p" + std::to_string(first + i)));
        board.rankRange.push_back(r);
    };
    range("First Place", 0, 1);
    range("Top 10%", 1, 4);
    board.rankRange.push_back({});  // no players: left out
    leads->segmentedLeaderboards.push_back(board);
    OpenMenu();
    Show(LeaderboardsAdapter(leads));
    // The prize headers take row names but no places: row 00000003 holds place 2, because two
    // headers and one player come before it. The empty range leaves neither a header nor a gap in
    // the numbering.
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"00000000 prize First Place", "00000001 1.", "00000002 prize Top 10%",
                                        "00000003 2.", "00000004 3.", "00000005 4.", "00000006 5."}));
    auto colourOf = [&](const std::string& row) {
        return Find("Leaderboards/Rows/Table/" + row)
            ->GetComponent<LeaderboardEntry>()
            ->backgrounds[0]
            ->color();
    };
    // The darker shade is the blue of the range with each colour channel multiplied by 0.7, so 0.5
    // becomes 0.35 and 1 becomes 0.7. The alpha is 0.5 for both shades.
    const engine::Color dark(0, 0.35f, 0.7f, 0.5f);
    // The first range takes the first configured colour and the second range the next. Within the
    // blue range the rows alternate, with 3 and 5 in the full colour and 4 and 6 in the darker
    // one.
    const struct {
        const char* row;
        engine::Color colour;
    } expected[] = {{"00000001", {1, 0.8f, 0, 0.5f}},
                    {"00000003", {0, 0.5f, 1, 0.5f}},
                    {"00000004", dark},
                    {"00000005", {0, 0.5f, 1, 0.5f}},
                    {"00000006", dark}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.row);
        const engine::Color got = colourOf(e.row);
        // The channels are compared with a tolerance, since a multiplied float such as 0.5 * 0.7
        // need not equal the literal exactly.
        EXPECT_NEAR(got.r, e.colour.r, 1e-5);
        EXPECT_NEAR(got.g, e.colour.g, 1e-5);
        EXPECT_NEAR(got.b, e.colour.b, 1e-5);
        EXPECT_NEAR(got.a, e.colour.a, 1e-5);
    }
    // The prize header is tinted by sprite, using the name stored beside the colours of its range.
    EXPECT_EQ(Find("Leaderboards/Rows/Table/00000002")->GetComponent<engine::Sprite>()->spriteName(), "blue");
}

TEST_F(LeaderboardsLayerTest, ThePrizeGroupShowsTheFirstThreePrizesOnlyWhenThereAreMoreThanTwo) {
    struct Case {
        std::vector<Lead_Leaderboard_Prize> prizes;
        bool shown;
        const char* currency;
        std::vector<std::string> labels;
    };
    // Amounts are cut and not rounded: 1500 reads "1k" and 2500000 reads "2M", while 999 stays as
    // it is. Coins win when a prize has both, as in the first case with 1500 coins and 9 cash, and
    // cash is used when there are no coins. Two prizes are too few for the group.
    const Case cases[] = {
        {{Prize(1500, 9), Prize(1000, 0), Prize(999, 0)}, true, "money 4", {"1k", "1k", "999"}},
        {{Prize(0, 2500000), Prize(0, 2000), Prize(0, 5)}, true, "money 7", {"2M", "2k", "5"}},
        {{Prize(1500, 0), Prize(1000, 0)}, false, nullptr, {"0", "0", "0"}},
    };
    OpenMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labels[0]);
        Lead_Leaderboard board = Board("Gold", {0});
        board.prizes = c.prizes;
        LeaderboardsLayer* layer = Show(Adapter({board}));
        EXPECT_EQ(Shown("Leaderboards/Prizes"), c.shown);
        // The labels are read even when the group is hidden. The last case must give zeros, not
        // the amounts left by the case before it.
        EXPECT_EQ(
            (std::vector<std::string>{Text("Leaderboards/Prizes/First"), Text("Leaderboards/Prizes/Second"),
                                      Text("Leaderboards/Prizes/Third")}),
            c.labels);
        // The hidden case names no currency, since no sprite is expected of it.
        if (c.currency) {
            EXPECT_EQ(layer->WinCurrency->spriteName(), c.currency);
        }
        Nav()->Pop(false, true);
        Step();
    }
}

TEST_F(LeaderboardsLayerTest, TheLeagueNameAndTimerFollowTheCompetitionsEnd) {
    OpenMenu();
    // Never given data: the end is unknown.
    LeaderboardsLayer* layer = Layer();
    // The layer has been handed no data at this point, so the timer must fall back to dashes
    // instead of counting from a default time.
    layer->UpdateTimer();
    EXPECT_EQ(Text("Leaderboards/Timer/Label"), "Ends in: --h --m --s");
    struct Case {
        int64_t secondsLeft;
        const char* timer;
    };
    // 93784 seconds are 86400 + 7200 + 180 + 4, which is 1d 2h 3m 4s. 7205 is two hours and five
    // seconds, and the zero minutes are left out. A time that is zero or negative reads as ended,
    // down to the smallest 64-bit value.
    const Case cases[] = {{0, "Competition ended"},
                          {93784, "Ends in: 1d 2h 3m 4s"},
                          {7205, "Ends in: 2h 5s"},
                          // Beyond any real competition: held at ten years instead of overflowing the clock.
                          {std::numeric_limits<int64_t>::max(), "Ends in: 3650d "},
                          {std::numeric_limits<int64_t>::min(), "Competition ended"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        Show(Adapter({Board("Gold", {0})}, c.secondsLeft));
        EXPECT_EQ(Text("Leaderboards/Timer/Label"), c.timer);
        EXPECT_EQ(Text("Leaderboards/League"), "Gold League");
        // The timer stays visible after the end too, because it then carries the "Competition
        // ended" text.
        EXPECT_TRUE(Shown("Leaderboards/Timer"));
        Nav()->Pop(false, true);
        Step();
    }
}

TEST_F(LeaderboardsLayerTest, TabsSwitchTheLeagueAndTheActiveTabOutlivesTheScreen) {
    Lead_Leaderboard gold = Board("Gold", {0, 1}), silver = Board("Silver", {0});
    // Only the first league has winnings, so switching to the second shows whether the winnings
    // labels are cleared.
    gold.winnings = Prize(50, 0);
    gold.winnings->name = "Top 5%";
    OpenMenu();
    LeaderboardsLayer* layer = Show(Adapter({gold, silver}));
    // The tabs are named by their index, so a tab's colour can be looked up as "0" or "1" in the
    // table.
    auto colourOf = [&](const char* tab) {
        return Find(std::string("Leaderboards/Tabs/Table/") + tab)->GetComponent<engine::Sprite>()->color();
    };
    EXPECT_EQ(Text("Leaderboards/Tabs/Table/0/Label"), "Gold");
    EXPECT_EQ(Text("Leaderboards/Tabs/Table/1/Label"), "Silver");
    EXPECT_EQ(colourOf("0"), LeaderboardsButton::active);
    EXPECT_EQ(colourOf("1"), LeaderboardsButton::inactive);
    EXPECT_EQ(Text("Leaderboards/Winnings/Place"), "Top 5%");
    EXPECT_EQ(Text("Leaderboards/Winnings/Coins"), "50");
    // No data is handed over for this tap. The second league has to come from what the layer kept
    // when it was shown.
    Tap("Leaderboards/Tabs/Table/1");
    EXPECT_EQ(Text("Leaderboards/League"), "Silver League");
    EXPECT_EQ(colourOf("0"), LeaderboardsButton::inactive);
    EXPECT_EQ(colourOf("1"), LeaderboardsButton::active);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"00000000 1.", "00000001 Not Ranked"}));
    EXPECT_EQ(Text("Leaderboards/Winnings/Place"), "");
    Nav()->Pop(false, true);
    Step();
    // Closing keeps the tab index but drops the cached competition, so the next visit needs new
    // data and still opens on the same league.
    EXPECT_EQ(layer->activeTabId, 1);
    EXPECT_FALSE(layer->cachedLead.has_value());
    EXPECT_FALSE(Shown("Leaderboards/Tabs/Table/0"));
    // Fewer leagues next time: back to the first.
    Show(Adapter({Board("Bronze", {0})}));
    // Tab 1 does not exist when there is a single league. The remembered index has to be brought
    // into range before a board is picked with it.
    EXPECT_EQ(layer->activeTabId, 0);
    EXPECT_EQ(Text("Leaderboards/League"), "Bronze League");
}

TEST_F(LeaderboardsLayerTest, HidingInvisibleRowsKeepsThoseTheListShowsAndNeverTheSpareOnes) {
    std::vector<int32_t> places(20);
    for (int32_t i = 0; i < 20; ++i) places[size_t(i)] = i;
    OpenMenu();
    // Twenty ranked players make a list taller than its view, and the two-player league is there
    // to leave most of the pooled rows unused later on.
    LeaderboardsLayer* layer = Show(Adapter({Board("Gold", places), Board("Silver", {0, 1})}));
    engine::Panel& panel = *layer->leadView->panel();
    // Looks a row up anew on each call, and at() throws on an index past the pool instead of
    // reading beyond it.
    auto row = [&](size_t i) { return layer->leadItems.at(i)->gameObject(); };
    // Laid out now that the list shows: the data came before the push, while no widget was active.
    layer->leadTable->Reposition();
    // The list stands at its top here, so the first row is within the clip region and the
    // twentieth is not.
    layer->HideInvisibleWidgets();
    EXPECT_TRUE(row(0)->activeSelf());
    EXPECT_FALSE(row(19)->activeSelf());

    // Scrolled to the last row, the first one is out of view.
    const engine::Vector3 last = panel.transform().InverseTransformPoint(row(19)->transform().position());
    // Offset and base region add up to the centre of the view, so taking the base away from the
    // row's position centres the view on that row.
    panel.clipOffset = {last.x - panel.baseClipRegion.x, last.y - panel.baseClipRegion.y};
    layer->HideInvisibleWidgets();
    // Visibility must work both ways: the first row is switched off, and the last one, which was
    // off, is switched on again.
    EXPECT_FALSE(row(0)->activeSelf());
    EXPECT_TRUE(row(19)->activeSelf());

    // The second league uses two rows: the other eighteen keep the first league's places and stay hidden.
    panel.clipOffset = {};
    // The first row was hidden by scrolling, so building the second league has to activate it
    // again. The view is back at its start by now.
    Tap("Leaderboards/Tabs/Table/1");
    layer->HideInvisibleWidgets();
    // Spare rows may still lie inside the view at their old places. Hiding by position alone would
    // switch them on, so rows that are not in use have to be skipped.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"00000000 1.", "00000001 2.", "00000002 Not Ranked"}));
}

TEST_F(LeaderboardsLayerTest, OpenedFromTheMenuItFetchesThePlayersBoardAndHidesTheTopBar) {
    // The flag decides the country sent with the request, so it is set before the menu opens.
    player.flag = 3;
    Lead lead;
    lead.compEndTimestamp = 605;
    lead.leaderboards.push_back(Board("Gold", {0, 1}));
    // The 200 ms delay holds the answer back long enough to read the loading texts after the first
    // frames.
    Script("comp/lead", *proto::Encode(lead), 200, 200ms);
    OpenMenu();
    Tap("MainMenu/Competition");
    Step();
    ASSERT_EQ(Top(), "Leaderboards");
    EXPECT_EQ(Text("Leaderboards/Loading/Label"), "Loading...");
    EXPECT_EQ(Text("Leaderboards/League"), "League Loading");
    EXPECT_FALSE(Shown("TopPanel"));
    ASSERT_TRUE(StepUntilServed([&] { return Text("Leaderboards/League") == "Gold League"; }));
    EXPECT_FALSE(Shown("Leaderboards/Loading"));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"00000000 1.", "00000001 2.", "00000002 Not Ranked"}));
    // 605 seconds left are 10 minutes and 5 seconds.
    EXPECT_EQ(Text("Leaderboards/Timer/Label"), "Ends in: 10m 5s");
    const std::vector<LocalBackend::Recorded> sent = server.RequestsTo("comp/lead");
    ASSERT_EQ(sent.size(), 1u);
    // The query carries the player's level as decimal text.
    EXPECT_EQ(sent[0].Query("sR"), std::to_string(QZPlayerSettings::instance().Level()));
    std::string country = GameConstants::Instance().CountryForFlag(3).countryName;
    // The country is sent in lower case. The lambda takes an unsigned char because std::tolower is
    // undefined for negative values other than EOF, which a plain char can hold.
    std::transform(country.begin(), country.end(), country.begin(),
                   [](unsigned char ch) { return char(std::tolower(ch)); });
    EXPECT_EQ(sent[0].Query("country"), country);
    // Switching tabs does not fetch again; reopening does.
    Tap("Leaderboards/Back");
    Step();
    EXPECT_EQ(Top(), "MainMenu");
    Tap("MainMenu/Competition");
    // The total of two is the first fetch plus the one from reopening. Closing dropped the cached
    // board, so there was nothing left to show without asking again.
    ASSERT_TRUE(StepUntilServed([&] { return server.RequestsTo("comp/lead").size() == 2; }));
}

TEST_F(LeaderboardsLayerTest, TheSegmentedAndTestProvidersFetchTheirOwnBoards) {
    OpenMenu();
    LeaderboardsLayer* layer = Layer();
    // The provider is chosen before the screen opens, because opening is what starts the fetch.
    layer->dataProvider = LeaderboardsLayer::DataProvider::Segmented;
    Tap("MainMenu/Competition");
    ASSERT_TRUE(StepUntilServed([&] { return Text("Leaderboards/League") == "Competition League"; }));
    const std::vector<LocalBackend::Recorded> sent = server.RequestsTo("comp/segmentedLead");
    // A single request to the segmented call, with the same level and country parameters as the
    // plain one.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Query("sR"), std::to_string(QZPlayerSettings::instance().Level()));
    EXPECT_EQ(sent[0].Query("country"), LeaderboardsLayer::PlayerCountry());
    Tap("Leaderboards/Back");
    Step();
    layer->dataProvider = LeaderboardsLayer::DataProvider::Test;
    Tap("MainMenu/Competition");
    // One frame is enough here, since the test provider builds its board without the server and so
    // there is no loading state to wait for.
    Step();
    EXPECT_EQ(Rows().at(0), "00000000 prize First Place");
    EXPECT_FALSE(Shown("Leaderboards/Loading"));
    // The count still includes the fetch of the first half, so 1 means that the test provider
    // added none.
    EXPECT_EQ(server.RequestsTo("comp/segmentedLead").size(), 1u);
    EXPECT_TRUE(server.RequestsTo("comp/lead").empty());
}

TEST_F(LeaderboardsLayerTest, AFailedFetchBuildsAnEmptyCompetitionAndDoesNotRetry) {
    // Status 500 makes the fetch fail, so the body never has to be a valid record.
    Script("comp/lead", "no", 500);
    OpenMenu();
    Tap("MainMenu/Competition");
    // Waits for the loading text to go away instead of for a given name, so that a wrong final
    // text fails in the next check and not as a timeout.
    ASSERT_TRUE(StepUntilServed([&] { return Text("Leaderboards/League") != "League Loading"; }));
    EXPECT_EQ(Text("Leaderboards/League"), "League Unavailable");
    EXPECT_FALSE(Shown("Leaderboards/Timer"));
    EXPECT_TRUE(Shown("Leaderboards/PlayerNotRanked"));
    EXPECT_FALSE(Shown("Leaderboards/PlayerBar"));
    EXPECT_FALSE(Shown("Leaderboards/Prizes"));
    // The prize labels are reset even though their group is hidden, so no amounts from the prefab
    // or an earlier board remain in them.
    EXPECT_EQ(Text("Leaderboards/Prizes/First"), "0");
    EXPECT_FALSE(Shown("Leaderboards/Winnings"));
    EXPECT_TRUE(Rows().empty());
    // A layer that took the empty result for missing data would ask again on a later frame. After
    // 120 frames there must still be just one request.
    Step(120);
    EXPECT_EQ(server.RequestsTo("comp/lead").size(), 1u);
}

TEST_F(LeaderboardsLayerTest, AnAnswerThatComesAfterTheScreenClosedIsDropped) {
    Lead lead;
    lead.leaderboards.push_back(Board("Gold", {0}));
    // The delay has to outlast the frame between opening the screen and tapping Back, so that the
    // screen closes with its request still open.
    Script("comp/lead", *proto::Encode(lead), 200, 150ms);
    OpenMenu();
    Tap("MainMenu/Competition");
    Step();
    Tap("Leaderboards/Back");
    // The server having seen the request does not mean that the answer has arrived. The wait that
    // follows runs 250 frames of at least 2 ms, so half a second or more against a delay of 150
    // ms.
    ASSERT_TRUE(StepUntilServed([&] { return server.RequestsTo("comp/lead").size() == 1; }));
    // Long enough for the answer to be taken in.
    StepUntilServed([] { return false; }, 250);
    EXPECT_FALSE(Layer()->cachedLead.has_value());
    // So the next visit fetches afresh instead of showing the late answer.
    Tap("MainMenu/Competition");
    // A late answer kept in the cache would be shown on this visit without a request, so the
    // second request is the proof that it was dropped.
    ASSERT_TRUE(StepUntilServed([&] { return server.RequestsTo("comp/lead").size() == 2; }));
}

TEST_F(LeaderboardsLayerTest, WithoutANetworkItSaysSoAndOkClosesTheDialogAndTheScreen) {
    OpenMenu();
    // The network is switched off only after the menu is open, so the dialog can come from nothing
    // but opening the leaderboards.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Tap("MainMenu/Competition");
    Step();
    EXPECT_EQ(DialogHeader(), "No Internet Connection");
    EXPECT_EQ(
        DialogText(),
        "You need to be connected to Internet for leaderboards. Please connect to internet and try again");
    EXPECT_TRUE(Find("Leaderboards/NoInternet")->activeSelf());
    // One OK has to close two things, the dialog and the screen behind it, which is why the main
    // menu is expected on top right after it.
    UIDialog::instance->OnOk();
    Step();
    EXPECT_EQ(Top(), "MainMenu");
    // Reachability is tested before the fetch, so no request is sent at all.
    EXPECT_TRUE(server.RequestsTo("comp/lead").empty());
}

TEST_F(LeaderboardsLayerTest, TheInfoButtonExplainsTheRanking) {
    OpenMenu();
    Show(Adapter({Board("Gold", {0})}));
    Tap("Leaderboards/Info");
    Step();
    EXPECT_EQ(DialogHeader(), "Leaderboard Info");
    // Compared with the layer's own constant, so the wording can change in one place without
    // touching the test.
    EXPECT_EQ(DialogText(), LeaderboardsLayer::kInfoText);
}

TEST_F(LeaderboardsLayerTest, ARowShowsItsRankingAndKeepsAScoreThatIsNotANumber) {
    OpenMenu();
    Lead_Leaderboard board;
    board.name = "Gold";
    Lead_Leaderboard_Ranking ranking = Ranking(0, "p0", "1234567");
    ranking.name = "Ann Marie";
    ranking.stars = "812";
    board.rankings.push_back(ranking);
    // The same ranking is both a row and the board's player, which is what makes the row count as
    // the player's own and take the highlight.
    board.player = ranking;
    Show(Adapter({board}));
    auto* row = Find("Leaderboards/Rows/Table/00000000")->GetComponent<LeaderboardEntry>();
    // Only the first word of the name is shown, and the digits of the score are grouped in threes
    // with spaces.
    EXPECT_EQ(row->nameLabel->text(), "Ann");
    EXPECT_EQ(row->score->text(), "1 234 567");
    // Despite its name, this label shows the stars of the ranking.
    EXPECT_EQ(row->rankNameLabel->text(), "812");
    EXPECT_TRUE(row->highlight->gameObject()->activeSelf());
    EXPECT_EQ(row->bck->color(), LeaderboardEntry::playerColour);
    EXPECT_EQ(row->bck->spriteName(), LeaderboardEntry::playerSprite);
    // The same row is filled again, as happens with pooled rows, this time for another player and
    // with a score that cannot be parsed.
    row->InitEntry(Ranking(0, "p1", "lots"), false, engine::Color::white());
    // A score that does not parse leaves the label untouched, so it still shows the previous
    // ranking's number. Highlight and sprite change all the same.
    EXPECT_EQ(row->score->text(), "1 234 567");
    EXPECT_FALSE(row->highlight->gameObject()->activeSelf());
    EXPECT_EQ(row->bck->spriteName(), LeaderboardEntry::opponentSprite);
}

}  // namespace

namespace {

TEST_F(LeaderboardsLayerTest, TheInfoButtonShowsTheTimeToTheEndWhileACompetitionRuns) {
    OpenMenu();
    engine::SceneObject* object = engine::SceneObject::Create("InfoButton", Find("MainMenu"));
    // The button stays inactive until its labels are assigned and the cached end is cleared,
    // because activating it makes it write its first text.
    object->SetActive(false);
    auto* button = object->AddComponent<LeaderboardsInfoButton>();
    button->leaderboardButtonLabel = UIPrefabs::AddLabel(object, "Label");
    button->nameLabel = UIPrefabs::AddLabel(object, "Name");
    QZPrizesBackend* prizes = QZPrizesBackend::instance();
    // The prizes backend is a shared instance, so an end time cached earlier would otherwise
    // decide the first label.
    prizes->cachedCompEnd.reset();
    object->SetActive(true);
    EXPECT_EQ(button->leaderboardButtonLabel->text(), "Leaderboards");
    prizes->cachedCompEnd = engine::Clock::LocalNow() + std::chrono::seconds(59);
    // The button does not poll for a new end time here. It updates when the refresh event fires,
    // so the cached value must be set before the event is invoked.
    prizes->onRefreshed.Invoke();
    // Less than a minute is left, so the minutes are padded to two zeros: 59 seconds read as
    // 00:59.
    EXPECT_EQ(button->leaderboardButtonLabel->text(), "League: 00:59");
    button->Init();
    // Init fills the name label from the player, which activation alone has not been shown to do.
    EXPECT_EQ(button->nameLabel->text(), "lucia");
}

}  // namespace
