/*
 * Keeps the three balances of a PlayerModel and the timers of two coin gifts. Each balance change
 * here passes through Bounded, which holds it between 0 and the configured cap, and is followed by
 * DoOnSave, the owner's callback. The free coins run on UTC time from the last collection; the
 * daily prize runs on local time towards a stored due time, with a streak count that lapses a day
 * after it.
 */
#include "profile/WalletManager.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/ConfigBase.h"
#include "profile/StoredCount.h"
#include "profile/TickTime.h"
#include "savedata/records/PlayerModel.h"

namespace {

using TickTime::kTicksPerDay;
using TickTime::kTicksPerHour;

void Increment(int32_t& counter) {
    counter = StoredCount::Add(counter, 1);
}

}  // namespace

// Works on the given model in place, so the model must be non-null and outlive the wallet.
WalletManager::WalletManager(PlayerModel* model, OnSave onSave) : onSave(std::move(onSave)), model(model) {}

void WalletManager::DoOnSave() {
    if (onSave) onSave();
}

// Points into the model so that callers can write the balance in place; a value outside the
// enumeration gives null.
int32_t* WalletManager::Balance(CurrencyType type) const {
    switch (type) {
        case CurrencyType::coins:
            return &model->coins;
        case CurrencyType::qzdollars:
            return &model->orvaneDollars;
        case CurrencyType::diamonds:
            return &model->diamonds;
    }
    return nullptr;
}

// With a cap of 500, 530 becomes 500 and -20 becomes 0.
int32_t WalletManager::Bounded(CurrencyType type, int64_t value) const {
    // In this order, so that a cap below 0 (an authoring slip) gives 0.
    return StoredCount::Clamp(std::max<int64_t>(0, std::min<int64_t>(value, MaxCurrencyCount(type))));
}

void WalletManager::AddCurrency(CurrencyType type, int amount) {
    // In 64 bits, so a large amount near a cap cannot wrap round.
    if (int32_t* balance = Balance(type)) *balance = Bounded(type, static_cast<int64_t>(*balance) + amount);
    DoOnSave();
}

// Does not ask whether the balance is enough: 30 at price 50 ends at 0 and still returns true, so
// CanBuyItemWithPrice has to be asked before.
bool WalletManager::Spend(CurrencyType type, int price) {
    if (price < 0) {
        // Spending it would pay the player, even past the cap.
        engine::Log::Error("Refused a purchase at a negative price: " +
                           SingleCurrencyPrice(price, type).ToPriceString());
        return false;
    }
    int32_t& balance = *Balance(type);
    balance = Bounded(type, static_cast<int64_t>(balance) - price);
    DoOnSave();
    return true;
}

// Whatever is neither diamonds nor coins goes to BuyItemDollars, just as CurrencyCount falls back
// to the dollars.
bool WalletManager::BuyItem(int price, CurrencyType currencyType) {
    if (currencyType == CurrencyType::diamonds) return Spend(CurrencyType::diamonds, price);
    if (currencyType == CurrencyType::coins) return BuyItemCoins(price);
    return BuyItemDollars(price);
}

int WalletManager::CurrencyCount(CurrencyType type) const {
    if (type == CurrencyType::coins) return model->coins;
    if (type == CurrencyType::diamonds) return model->diamonds;
    return model->orvaneDollars;
}

int WalletManager::MaxCurrencyCount(CurrencyType type) const {
    const ConfigBase& config = ConfigBase::InstanceOrDefaults();
    switch (type) {
        case CurrencyType::coins:
            return config.coinsCap;
        case CurrencyType::qzdollars:
            return config.qzDollarsCap;
        case CurrencyType::diamonds:
            return config.tokensCap;
    }
    return 0;
}

bool WalletManager::CanBuyItemWithPrice(const SingleCurrencyPrice& price) const {
    return CanBuyItemWithPrice(price.cost, price.currency);
}

// Refuses a negative price as Spend does; a price of 0 needs no balance.
bool WalletManager::CanBuyItemWithPrice(int price, CurrencyType currencyType) const {
    return price >= 0 && CurrencyCount(currencyType) >= price;
}

int WalletManager::CoinsForLike() const {
    return ConfigBase::InstanceOrDefaults().coinsForLike;
}
int WalletManager::FreeCoins() const {
    return ConfigBase::InstanceOrDefaults().freeCoins;
}
CurrencyType WalletManager::FreeCoinsCurrencyType() const {
    return ConfigBase::InstanceOrDefaults().freeCoinsCurrencyType;
}

bool WalletManager::isNextCoinsActive() const {
    // Saturates, since a stored time near the end of the range would otherwise wrap into the past
    // and make the coins due at once.
    const int64_t due = TickTime::Add(model->timeWhenLastCollectedFreeCoins, DurationForFreeCoins().count());
    return engine::Clock::UtcNowTicks() >= due;
}

WalletManager::TimeSpan WalletManager::TimeTillNextCoinsActive() const {
    if (isNextCoinsActive()) return TimeSpan::zero();
    const int64_t due = TickTime::Add(model->timeWhenLastCollectedFreeCoins, DurationForFreeCoins().count());
    return TimeSpan(TickTime::Sub(due, engine::Clock::UtcNowTicks()));
}

// Pays without asking isNextCoinsActive, which is up to the caller.
void WalletManager::CollectFreeCoins() {
    AddCurrency(FreeCoinsCurrencyType(), FreeCoins());
    model->timeWhenLastCollectedFreeCoins = engine::Clock::UtcNowTicks();
    Increment(model->timesCollectedFreeCoins);
    // AddCurrency saved before the time and the count changed, so they need a save of their own.
    DoOnSave();
}

// Counts down, despite its name: 3 hours before the due time it gives +3 hours, a day after it -24
// hours.
WalletManager::TimeSpan WalletManager::TimeSinceDailyCoinsActive() const {
    return TimeSpan(TickTime::Sub(model->timeToNextDailyCoins, engine::Clock::LocalNowTicks()));
}

bool WalletManager::isDayPassed() const {
    const auto hours = static_cast<float>(static_cast<double>(TimeSinceDailyCoinsActive().count()) /
                                          static_cast<double>(kTicksPerHour));
    return hours <= -24.0f;
}

void WalletManager::CheckDailyCoinsReset() {
    // The count test keeps repeated queries from saving again, since the due time stays put until
    // the next collection.
    if (isDayPassed() && model->DailyCoinsCount != 0) {
        model->DailyCoinsCount = 0;
        DoOnSave();
    }
}

bool WalletManager::isDailyCoinsActive() {
    CheckDailyCoinsReset();
    return engine::Clock::LocalNowTicks() >= model->timeToNextDailyCoins;
}

WalletManager::TimeSpan WalletManager::TimeTillDailyCoinsActive() {
    if (isDailyCoinsActive()) return TimeSpan::zero();
    return TimeSinceDailyCoinsActive();
}

std::optional<DailyPrizesConfig::Prize> WalletManager::CurrentPrize() {
    // A lapsed streak has to be cleared first, or the prize would be that of the old count.
    CheckDailyCoinsReset();
    const DailyPrizesConfig* config = DailyPrizesConfig::instance();
    const DailyPrizesConfig::Prize* prize =
        config ? config->PrizeForConsecutiveDays(model->DailyCoinsCount) : nullptr;
    if (!prize) return std::nullopt;
    return *prize;
}

std::optional<DailyPrizesConfig::Prize> WalletManager::NextPrize() {
    CheckDailyCoinsReset();
    const DailyPrizesConfig* config = DailyPrizesConfig::instance();
    const int next = StoredCount::Add(model->DailyCoinsCount, 1);
    const DailyPrizesConfig::Prize* prize = config ? config->PrizeForConsecutiveDays(next) : nullptr;
    if (!prize) return std::nullopt;
    return *prize;
}

void WalletManager::CollectDailyCoins() {
    if (!isDailyCoinsActive()) return;
    const std::optional<DailyPrizesConfig::Prize> prize = CurrentPrize();
    if (!prize) {
        // Nothing to pay: keep the prize due rather than starting a streak with nothing in it.
        engine::Log::Error("No daily prize to pay: the prize table is missing or empty");
        return;
    }
    AddCurrency(CurrencyType::coins, prize->prize);
    // Comes after CurrentPrize has read the count: a first collection pays the prize for 0 and
    // leaves 1.
    Increment(model->DailyCoinsCount);

    const int64_t now = engine::Clock::LocalNowTicks();
    // The division drops the time of day, and 12 hours more give noon. Collected at 09:00 with
    // minTimeHours 8, today's noon lies before the earliest time, 17:00, so 17:00 is stored; at
    // 15:00 it is noon tomorrow.
    int64_t nextNoon = (now / kTicksPerDay) * kTicksPerDay + 12 * kTicksPerHour;
    if (nextNoon < now) nextNoon += kTicksPerDay;
    const DailyPrizesConfig* config = DailyPrizesConfig::instance();
    // Bounded to a century, so an authoring slip cannot overflow the tick arithmetic.
    const int64_t minHours = std::clamp<int64_t>(config->minTimeHours, 0, 24 * 366 * 100);
    const int64_t earliest = TickTime::Add(now, minHours * kTicksPerHour);
    model->timeToNextDailyCoins = nextNoon >= earliest ? nextNoon : earliest;
    DoOnSave();
}
