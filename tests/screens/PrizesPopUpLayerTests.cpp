/*
 * Drives the prize pop-up of a finished competition through the menu scene. A test builds a result
 * from a few league rows, stores it in the prizes backend as acknowledged, hands it to the caller
 * found on MenuRoot, and reads the entries, labels and effects that appear. The tests also follow
 * the result beyond the pop-up: its payment into the profile, its removal from the backend, and
 * the leaderboards that closing leads to. Open has to run before Display, which uses the caller
 * looked up there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/LeaderboardsAdapter.h"
#include "backend/QZPrizesBackend.h"
#include "engine/ui/Widget.h"
#include "screens/LeaderboardsLayer.h"
#include "screens/PrizesPopUpLayer.h"
#include "screens/WinningsCaller.h"
#include "tests/screens/MenuScreensFixture.h"
#include "ui/Particle2D.h"

namespace {

struct League {
    std::string name;
    int32_t place = 0;  // -1: not ranked
    int32_t coins = 0;
    int32_t cash = 0;
    std::string rewards = "";
};

// Makes one board per league, with the player's own ranking and the prize both taken from the same
// row. Places count from zero while prize names count from one, so place 0 gives "Place 1" and
// place 2 gives "Place 3".
Lead FinishedCompetition(const std::vector<League>& leagues) {
    Lead lead;
    for (const League& league : leagues) {
        Lead_Leaderboard board;
        board.name = league.name;
        Lead_Leaderboard_Ranking player;
        player.playerId = "me";
        player.leaderboardIndex = league.place;
        board.player = player;
        Lead_Leaderboard_Prize prize;
        prize.name = "Place " + std::to_string(league.place + 1);
        prize.prize_coins = league.coins;
        prize.prize_cash = league.cash;
        prize.rewards = league.rewards;
        board.winnings = prize;
        lead.leaderboards.push_back(board);
    }
    return lead;
}

class PrizesPopUpTest : public MenuScreensFixture {
protected:
    void Open() {
        OpenMenu();
        caller = engine::SceneObject::Find("MenuRoot")->GetComponent<WinningsCaller>();
        popUp = Find("Prizes")->GetComponent<PrizesPopUpLayer>();
    }
    // Stores the result as the prizes backend does once it is acknowledged, and shows it.
    void Display(const Lead& lead) {
        // The same result goes into the backend's model and into the adapter given to the caller,
        // so what is shown and what is later settled as the stored result cannot differ.
        QZPrizesBackend* prizes = QZPrizesBackend::instance();
        prizes->winningsModel.winningsLead = lead;
        prizes->winningsModel.ackReceived = true;
        LeaderboardsAdapter adapter(std::make_shared<Lead>(lead));
        caller->DisplayWinnings(adapter);
        Step();
    }
    PlayerModel& Profile() { return QZPlayerSettings::instance().Model(); }

    WinningsCaller* caller = nullptr;
    PrizesPopUpLayer* popUp = nullptr;
};

TEST_F(PrizesPopUpTest, ThePopUpHasOneEntryPerLeagueAndIsTallerForSeveral) {
    struct Case {
        std::vector<League> leagues;
        int height;
        std::vector<std::string> entries;
    };
    // Silver has no place and still gets an entry, because Gold in the same result has one; the
    // last test shows that a lone unranked league opens nothing.
    const Case cases[] = {
        {{{"Gold", 0, 500, 0}, {"Silver", -1, 0, 0}}, 512, {"Gold League", "Silver League"}},
        {{{"Gold", 2, 100, 0}}, 420, {"Gold League"}},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        Display(FinishedCompetition(c.leagues));
        ASSERT_EQ(Top(), "Prizes");
        EXPECT_EQ(popUp->dialogWidget->height(), c.height);
        std::vector<std::string> shown;
        for (size_t i = 0; i < popUp->winningsEntries.size(); ++i) {
            WinningsEntry* entry = popUp->winningsEntries[i].get();
            // The one-league case runs after the two-league case on the same pop-up, so the list
            // may still hold a spare entry. Only active ones count as shown.
            if (!entry->gameObject()->activeSelf()) continue;
            EXPECT_EQ(entry->gameObject()->name(), std::to_string(i));
            shown.push_back(entry->compName->text());
        }
        EXPECT_EQ(shown, c.entries);
        // The cheer can be any from the table, so the fixed start is checked first and the rest
        // looked up; "Congrats! " has 10 characters, hence substr(10).
        const std::string cheer = Text("Prizes/Cheer");
        ASSERT_EQ(cheer.rfind("Congrats! ", 0), 0u) << cheer;
        EXPECT_NE(
            std::find(PrizesPopUpLayer::kCheers.begin(), PrizesPopUpLayer::kCheers.end(), cheer.substr(10)),
            PrizesPopUpLayer::kCheers.end())
            << cheer;
        Tap("Prizes/Close");
        Step();
        Nav()->Pop(false, true);  // the leaderboards that followed
        Step();
    }
}

TEST_F(PrizesPopUpTest, AnEntryShowsThePremiumAmountFirstAndEveryCurrencyBelow) {
    Open();
    Display(FinishedCompetition({{"Gold", 0, 100, 2500}}));
    WinningsEntry* entry = popUp->winningsEntries.at(0).get();
    // The headline shortens 2500 to "2k", cutting the remainder instead of rounding up to 3k,
    // while the cash label below keeps the full number.
    EXPECT_EQ(entry->winnings->text(), "2k");
    EXPECT_TRUE(entry->cashObject->activeSelf());
    EXPECT_FALSE(entry->coinsObject->activeSelf());
    EXPECT_EQ(entry->coinsLabel->text(), "100");
    EXPECT_EQ(entry->cashLabel->text(), "2500");
    EXPECT_EQ(entry->diamondLabel->text(), "0");
    EXPECT_EQ(entry->prizeName->text(), "Place 1");
}

TEST_F(PrizesPopUpTest, ADiamondPrizePlaysOnlyTheDiamondEffectAndKeepsTheWinningsText) {
    Open();
    // Diamonds arrive through the rewards text, here "tokens=3", and not through a number field.
    // With coins and cash both zero the headline stays empty.
    Display(FinishedCompetition({{"Gold", 0, 0, 0, "tokens=3"}}));
    WinningsEntry* entry = popUp->winningsEntries.at(0).get();
    EXPECT_EQ(entry->winnings->text(), "");
    EXPECT_EQ(entry->diamondLabel->text(), "3");
    EXPECT_FALSE(Find("Prizes/CoinsEffect")->activeSelf());
    EXPECT_FALSE(Find("Prizes/CashEffect")->activeSelf());
    EXPECT_TRUE(Find("Prizes/DiamondsEffect")->activeSelf());
}

TEST_F(PrizesPopUpTest, TheResultIsPaidAtOnceAndClosingShowsTheFinishedBoard) {
    Open();
    // Read before Display, because the amounts change while the pop-up opens and the checks
    // compare against the earlier balance.
    const int coins = Profile().coins, cash = Profile().orvaneDollars;
    Display(FinishedCompetition({{"Gold", 0, 500, 20}}));
    // Paid as the pop-up opens, and forgotten.
    EXPECT_EQ(Profile().coins, coins + 500);
    EXPECT_EQ(Profile().orvaneDollars, cash + 20);
    EXPECT_FALSE(QZPrizesBackend::instance()->HasResult());
    Tap("Prizes/Close");
    Step();
    ASSERT_EQ(Top(), "Leaderboards");
    EXPECT_EQ(Text("Leaderboards/League"), "Gold League");
    EXPECT_EQ(Text("Leaderboards/Winnings/Place"), "Place 1");
    // The stored result carries no rows.
    EXPECT_EQ(Text("Leaderboards/Loading/Label"), "Leaderboard Empty");
    // The completion was spent: the pop-up closing again opens nothing.
    Nav()->Pop(false, true);
    Step();
    EXPECT_EQ(Top(), "MainMenu");
}

TEST_F(PrizesPopUpTest, WithoutAPlaceNothingShowsButTheResultIsStillApplied) {
    Open();
    // The backend must drop the result even though no pop-up opens; otherwise HasResult would stay
    // true with nothing left to close.
    Display(FinishedCompetition({{"Gold", -1, 0, 0}}));
    EXPECT_EQ(Top(), "MainMenu");
    EXPECT_FALSE(QZPrizesBackend::instance()->HasResult());
}

}  // namespace
