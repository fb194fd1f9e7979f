/*
 * Checks WalletManager against a PlayerModel owned by the fixture: caps and floors on balances,
 * prices, the timed free gift and the daily prize streak. The wallet changes that record in place
 * and calls a save callback, which the fixture counts, so a test can see both the result and
 * whether it was stored. Time is set by hand through the clock helpers, and config and prize table
 * are replaced by small known ones. Daily tests depend on order, since each collection sets the
 * due time and streak used by the next step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/core/Log.h"
#include "profile/DailyPrizesConfig.h"
#include "profile/WalletManager.h"
#include "savedata/records/PlayerModel.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using std::chrono::hours;
using std::chrono::minutes;

class WalletTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        auto prizes = std::make_unique<DailyPrizesConfig>();
        prizes->minTimeHours = 20;
        // The three amounts differ, so the sum paid shows which step of the streak was used.
        prizes->prizes = {{"a", 10}, {"b", 20}, {"c", 30}};
        DailyPrizesConfig::SetInstanceForTests(std::move(prizes));
    }

    // Each currency gets its own cap, so a mix-up shows: tokensCap limits diamonds and
    // qzDollarsCap limits orvaneDollars. The gift is in diamonds to prove that the configured
    // currency is used instead of coins.
    void Configure(ConfigBase& config) override {
        config.coinsCap = 1000;
        config.qzDollarsCap = 500;
        config.tokensCap = 100;
        config.freeCoins = 7;
        config.freeCoinsCurrencyType = CurrencyType::diamonds;
    }

    PlayerModel model;
    int saves = 0;
    // Declared last so that model and saves are built before the wallet and destroyed after it;
    // the wallet works on their addresses.
    WalletManager wallet{&model, [this] { ++saves; }};
};

TEST_F(WalletTest, BalancesStopAtTheirCaps) {
    model.coins = 990;
    // 990 + 50 would be 1040, so 40 coins are dropped at the cap.
    wallet.AddCurrency(CurrencyType::coins, 50);
    EXPECT_EQ(model.coins, 1000);
    wallet.AddCurrency(CurrencyType::coins, 1);
    EXPECT_EQ(model.coins, 1000);
    wallet.ReceiveCurrency(CurrencyType::qzdollars, 501);
    EXPECT_EQ(model.orvaneDollars, 500);
    wallet.AddCurrency(CurrencyType::diamonds, 100);
    EXPECT_EQ(model.diamonds, 100);
    // A balance above a lowered cap comes down to it with the next payment.
    model.diamonds = 150;
    wallet.AddCurrency(CurrencyType::diamonds, 0);
    EXPECT_EQ(model.diamonds, 100);
    // One save for each of the five payments, including the one that left coins at 1000.
    EXPECT_EQ(saves, 5);
    // 7 is no known currency: its cap is 0, yet a payment in it still runs the save callback.
    EXPECT_EQ(wallet.MaxCurrencyCount(static_cast<CurrencyType>(7)), 0);
    wallet.AddCurrency(static_cast<CurrencyType>(7), 10);
    EXPECT_EQ(saves, 6);
}

TEST_F(WalletTest, SumsNearTheLimitsOfThirtyTwoBitsDoNotWrap) {
    // With the fixture's cap of 1000 the results would say nothing about the upper limit.
    testsupport::ChangeConfig([](ConfigBase& c) { c.coinsCap = std::numeric_limits<int32_t>::max(); });
    model.coins = std::numeric_limits<int32_t>::max() - 5;
    // The true sum is 4294967289, too large for 32 bits. Wrapped it would be negative and end at
    // 0, so the addition needs a wider type before the cap is applied.
    wallet.AddCurrency(CurrencyType::coins, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(model.coins, std::numeric_limits<int32_t>::max());
    model.coins = 5;
    wallet.AddCurrency(CurrencyType::coins, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(model.coins, 0);
    model.coins = 10;
    wallet.BuyItem(std::numeric_limits<int32_t>::max(), CurrencyType::coins);
    EXPECT_EQ(model.coins, 0);
}

// The floor applies to the result, not to the starting balance: -7 + 3 is -4, which becomes 0, not
// 3.
TEST_F(WalletTest, BalancesStayAtZeroOrAbove) {
    model.coins = 5;
    wallet.AddCurrency(CurrencyType::coins, -20);
    EXPECT_EQ(model.coins, 0);
    // A record stored below 0 comes up to 0 with the next change.
    model.diamonds = -7;
    wallet.AddCurrency(CurrencyType::diamonds, 3);
    EXPECT_EQ(model.diamonds, 0);
    model.orvaneDollars = -7;
    // Buying reports true although the balance did not cover the price; it is no test of what the
    // player can afford.
    EXPECT_TRUE(wallet.BuyItemDollars(1));
    EXPECT_EQ(model.orvaneDollars, 0);
}

// A price below 0 would pay the player: it is refused whatever the balance and the way in.
TEST_F(WalletTest, NegativePricesAreRefused) {
    // The caps are raised so that the balance of 100000000 coins is exactly full and not already
    // above its limit.
    testsupport::ChangeConfig([](ConfigBase& c) {
        c.coinsCap = 100000000;
        c.tokensCap = 100000;
    });
    // Its positive counterpart does not fit into 32 bits, so code that negates the price to check
    // it would fail here.
    const int32_t lowest = std::numeric_limits<int32_t>::min();
    struct Case {
        const char* name;
        CurrencyType currency;
        int32_t balance;
        int price;
    } cases[] = {
        {"-50 with a full wallet", CurrencyType::coins, 100000000, -50},
        {"-50 with 100 coins", CurrencyType::coins, 100, -50},
        {"-1 with no coins", CurrencyType::coins, 0, -1},
        {"the smallest integer with 5 diamonds", CurrencyType::diamonds, 5, lowest},
        {"-50 with 100 premium", CurrencyType::qzdollars, 100, -50},
    };
    // Both overloads are tried with the same cases, so a check placed in only one of them is
    // noticed.
    const std::function<bool(const Case&)> ways[] = {
        [&](const Case& c) { return wallet.BuyItem(c.price, c.currency); },
        [&](const Case& c) { return wallet.BuyItem(SingleCurrencyPrice(c.price, c.currency)); },
    };
    for (const Case& c : cases) {
        for (const auto& buy : ways) {
            SCOPED_TRACE(c.name);
            // Assigning to the same object gives a fresh record while the wallet's pointer stays
            // valid.
            model = PlayerModel{};
            // Whatever is neither coins nor diamonds falls to orvaneDollars, so a case in a new
            // currency needs its own branch.
            int32_t& balance = c.currency == CurrencyType::coins      ? model.coins
                               : c.currency == CurrencyType::diamonds ? model.diamonds
                                                                      : model.orvaneDollars;
            balance = c.balance;
            const PlayerModel before = model;
            saves = 0;
            // Covers both the query and the purchase, so the message may come from either call.
            engine::Log::Capture log;
            EXPECT_FALSE(wallet.CanBuyItemWithPrice(c.price, c.currency));
            EXPECT_FALSE(buy(c));
            // Comparing the whole record also catches a payment into some other balance.
            EXPECT_EQ(model, before);
            EXPECT_EQ(saves, 0);
            EXPECT_TRUE(log.ContainsSubstring("negative price"));
            EXPECT_EQ(balance, c.balance);
        }
    }
}

// A price above the balance takes what is there: 30 from 20 leaves 0. Asking whether the balance
// suffices is a separate call, CanBuyItemWithPrice.
TEST_F(WalletTest, SpendingStopsAtZero) {
    model.coins = 20;
    wallet.BuyItem(SingleCurrencyPrice(30, CurrencyType::coins));
    EXPECT_EQ(model.coins, 0);
    model.orvaneDollars = 10;
    wallet.BuyItem(4, CurrencyType::qzdollars);
    EXPECT_EQ(model.orvaneDollars, 6);
    model.diamonds = 3;
    wallet.BuyItem(SingleCurrencyPrice(9, CurrencyType::diamonds));
    EXPECT_EQ(model.diamonds, 0);
    EXPECT_EQ(saves, 3);
}

TEST_F(WalletTest, PriceExactlyAffordableInItsOwnCurrency) {
    model.diamonds = 5;
    // Plenty of another currency must not help: with 4 diamonds a price of 5 diamonds is refused
    // despite the 1000 here.
    model.orvaneDollars = 1000;
    EXPECT_TRUE(wallet.CanBuyItemWithPrice(SingleCurrencyPrice(5, CurrencyType::diamonds)));
    model.diamonds = 4;
    EXPECT_FALSE(wallet.CanBuyItemWithPrice(SingleCurrencyPrice(5, CurrencyType::diamonds)));
    model.coins = 15;
    // A bare number is a price in coins, and a balance equal to the price is enough.
    EXPECT_TRUE(wallet.CanBuyItemWithPrice(15));
    EXPECT_FALSE(wallet.CanBuyItemWithPrice(16));
    wallet.BuyItemCoins(15);
    EXPECT_EQ(model.coins, 0);
}

TEST(SingleCurrencyPriceTest, TextAndFreePrices) {
    EXPECT_EQ(SingleCurrencyPrice(150, CurrencyType::coins).ToPriceString(), "150 (coins)");
    EXPECT_EQ(SingleCurrencyPrice(3, CurrencyType::qzdollars).ToPriceString(), "3 (qzdollars)");
    // A price built without arguments is 0 coins, which is what isFree accepts.
    const SingleCurrencyPrice free;
    EXPECT_EQ(free.ToPriceString(), "0 (coins)");
    EXPECT_TRUE(free.isFree());
    EXPECT_FALSE(SingleCurrencyPrice(1, CurrencyType::diamonds).isFree());
}

// The wait runs from the stored collection time: after 239 minutes one is left, and the gift is
// active at 240 exactly.
TEST_F(WalletTest, FreeGiftEvery240MinutesInTheConfiguredCurrency) {
    EXPECT_TRUE(wallet.isNextCoinsActive());
    EXPECT_EQ(wallet.TimeTillNextCoinsActive().count(), 0);
    wallet.CollectFreeCoins();
    EXPECT_EQ(model.diamonds, 7);
    EXPECT_EQ(model.coins, 0);
    EXPECT_EQ(model.timesCollectedFreeCoins, 1);
    EXPECT_EQ(model.timeWhenLastCollectedFreeCoins, engine::Clock::UtcNowTicks());
    engine::Clock::Advance(minutes(239));
    EXPECT_FALSE(wallet.isNextCoinsActive());
    EXPECT_EQ(wallet.TimeTillNextCoinsActive(), minutes(1));
    // Collecting pays whenever it is asked and restarts the wait.
    wallet.CollectFreeCoins();
    EXPECT_EQ(model.diamonds, 14);
    // 478 minutes since the first gift but 239 since the second, so it is the latest collection
    // that counts.
    engine::Clock::Advance(minutes(239));
    EXPECT_FALSE(wallet.isNextCoinsActive());
    engine::Clock::Advance(minutes(1));
    EXPECT_TRUE(wallet.isNextCoinsActive());
}

TEST_F(WalletTest, StoredTimesAtTheEndsOfTheRangeDoNotOverflow) {
    // Adding the 240 minutes to this value would overflow, and a wrapped sum would make the gift
    // look long overdue.
    model.timeWhenLastCollectedFreeCoins = std::numeric_limits<int64_t>::max();
    EXPECT_FALSE(wallet.isNextCoinsActive());
    EXPECT_GT(wallet.TimeTillNextCoinsActive().count(), 0);
    model.timeToNextDailyCoins = std::numeric_limits<int64_t>::min();
    EXPECT_TRUE(wallet.isDayPassed());
    EXPECT_TRUE(wallet.isDailyCoinsActive());
    model.timeToNextDailyCoins = std::numeric_limits<int64_t>::max();
    // The next prize lies one step past the count, so this value would wrap if simply increased;
    // it must end at the last prize, 30.
    model.DailyCoinsCount = std::numeric_limits<int32_t>::max();
    EXPECT_FALSE(wallet.isDailyCoinsActive());
    ASSERT_TRUE(wallet.NextPrize().has_value());
    EXPECT_EQ(wallet.NextPrize()->prize, 30);
}

// When the next daily prize falls due, by the local hour of collection and the least wait.
TEST_F(WalletTest, DailyPrizeDueTimeTable) {
    // The rows fit one rule: the due time is the later of the next local noon and the collection
    // time plus the least wait. At 15:00 with 20 hours the wait ends at 11:00 on day 2, so noon
    // decides; at 10:00 it ends at 06:00 on day 2, well after noon of day 1, so the wait decides.
    struct Case {
        int hour;
        int minHours;
        int dueDay;
        int dueHour;
    };
    for (const Case& c : {Case{15, 20, 2, 12}, Case{10, 20, 2, 6}, Case{11, 0, 1, 12}, Case{13, 0, 2, 12},
                          Case{0, 20, 1, 20}}) {
        SCOPED_TRACE(std::to_string(c.hour) + ":00 with " + std::to_string(c.minHours) + " h");
        // Copies the current table so that only the wait changes and the first prize stays 10.
        auto prizes = std::make_unique<DailyPrizesConfig>(*DailyPrizesConfig::instance());
        prizes->minTimeHours = c.minHours;
        DailyPrizesConfig::SetInstanceForTests(std::move(prizes));
        model = PlayerModel{};
        SetLocalTime(2026, 6, 1, c.hour);
        ASSERT_TRUE(wallet.isDailyCoinsActive());
        wallet.CollectDailyCoins();
        EXPECT_EQ(model.coins, 10);
        EXPECT_EQ(model.DailyCoinsCount, 1);
        EXPECT_EQ(model.timeToNextDailyCoins, LocalTicks(2026, 6, c.dueDay, c.dueHour));
        EXPECT_FALSE(wallet.isDailyCoinsActive());
        // Unlike the free gift, a daily prize asked for before it is due pays nothing.
        wallet.CollectDailyCoins();
        EXPECT_EQ(model.coins, 10);
    }
}

TEST_F(WalletTest, StreakSurvivesTwentyThreeHoursLateButNotTwentyFour) {
    SetLocalTime(2026, 6, 1, 15);
    wallet.CollectDailyCoins();    // due 2 June 12:00
    SetLocalTime(2026, 6, 3, 11);  // 23 hours after the due time
    EXPECT_TRUE(wallet.isDailyCoinsActive());
    // One prize has been collected, so the count of 1 selects the second entry and the next prize
    // is the third.
    EXPECT_EQ(wallet.CurrentPrize()->prize, 20);
    EXPECT_EQ(wallet.NextPrize()->prize, 30);
    wallet.CollectDailyCoins();  // due 4 June 12:00
    EXPECT_EQ(model.coins, 30);
    EXPECT_EQ(model.DailyCoinsCount, 2);

    SetLocalTime(2026, 6, 5, 12);  // 24 hours after the due time
    const int savesBefore = saves;
    // Asking for the prize is not a plain read: once the streak has lapsed it sets the count back
    // to 0 and saves. Asking again finds nothing to reset, so the save count stays put.
    EXPECT_EQ(wallet.CurrentPrize()->prize, 10);
    EXPECT_EQ(model.DailyCoinsCount, 0);
    EXPECT_EQ(saves, savesBefore + 1);
    EXPECT_EQ(wallet.CurrentPrize()->prize, 10);
    EXPECT_EQ(saves, savesBefore + 1);
    wallet.CollectDailyCoins();
    EXPECT_EQ(model.coins, 40);
    EXPECT_EQ(model.DailyCoinsCount, 1);
}

// A count past the end of the table selects the last entry and one below 0 the first. The due time
// has to keep the streak alive, because a lapse would reset the count and give 10 in the first
// check too.
TEST_F(WalletTest, LongStreaksRepeatTheLastPrize) {
    model.timeToNextDailyCoins = LocalTicks(2026, 6, 1, 12);
    model.DailyCoinsCount = 10;
    EXPECT_EQ(wallet.CurrentPrize()->prize, 30);
    model.DailyCoinsCount = -4;
    EXPECT_EQ(wallet.CurrentPrize()->prize, 10);
}

TEST_F(WalletTest, TimeTillDailyPrizeOnTheLocalClock) {
    SetLocalTime(2026, 6, 1, 15);
    wallet.CollectDailyCoins();
    SetLocalTime(2026, 6, 2, 11, 30);
    EXPECT_EQ(wallet.TimeTillDailyCoinsActive(), minutes(30));
    SetLocalTime(2026, 6, 2, 12, 0);
    // At the due minute both directions are 0: nothing left to wait and nothing yet elapsed.
    EXPECT_EQ(wallet.TimeTillDailyCoinsActive().count(), 0);
    EXPECT_EQ(wallet.TimeSinceDailyCoinsActive().count(), 0);
}

TEST_F(WalletTest, EmptyPrizeTablePaysNothingAndKeepsThePrizeDue) {
    DailyPrizesConfig::SetInstanceForTests(std::make_unique<DailyPrizesConfig>());
    engine::Log::Capture log;
    EXPECT_FALSE(wallet.CurrentPrize().has_value());
    EXPECT_FALSE(wallet.NextPrize().has_value());
    // With no prize to pay, neither count nor due time moves, so the player can still collect once
    // a table is there.
    wallet.CollectDailyCoins();
    EXPECT_TRUE(log.ContainsSubstring("No daily prize to pay"));
    EXPECT_EQ(model.coins, 0);
    EXPECT_EQ(model.DailyCoinsCount, 0);
    EXPECT_TRUE(wallet.isDailyCoinsActive());

    // Having no table at all must act like an empty one instead of being dereferenced.
    DailyPrizesConfig::SetInstanceForTests(nullptr);
    EXPECT_FALSE(wallet.CurrentPrize().has_value());
    wallet.CollectDailyCoins();
    EXPECT_EQ(model.coins, 0);
}

// Runs without the fixture, so its three-entry table is not installed here and the config's own
// data is checked.
TEST(DailyPrizesAssetTest, ShippedTableHasPrizesAndAWait) {
    engine::Engine::Reset();
    const DailyPrizesConfig* config = DailyPrizesConfig::instance();
    ASSERT_NE(config, nullptr);
    ASSERT_FALSE(config->prizes.empty());
    EXPECT_GT(config->minTimeHours, 0);
    // A least wait of a full day or more would keep a player from collecting at the same hour each
    // day.
    EXPECT_LT(config->minTimeHours, 24);
    // Starts at 1 to compare neighbours: equal prizes may follow each other, but a longer streak
    // must not pay less.
    for (size_t i = 1; i < config->prizes.size(); ++i)
        EXPECT_GE(config->prizes[i].prize, config->prizes[i - 1].prize);
    engine::Engine::Reset();
}

}  // namespace
