#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "profile/records/CurrencyType.h"
#include "profile/DailyPrizesConfig.h"
#include "profile/SingleCurrencyPrice.h"
#include "profile/TickTime.h"

struct PlayerModel;

// The three balances of the player record with their caps, prices, the free gift and the daily prize.
// Works on the profile's record (not owned) and reports every change through the save callback.
class WalletManager {
public:
    using OnSave = std::function<void()>;
    // In the records' 100 ns ticks, so any stored time gives a representable span.
    using TimeSpan = TickTime::TimeSpan;

    static constexpr int kFreeCoinsMinutes = 240;

    WalletManager(PlayerModel* model, OnSave onSave);

    void ReloadModel(PlayerModel* model) { this->model = model; }
    void DoOnSave();

    // Every balance stays within 0 and its cap: a payment stops at the cap, a negative amount at 0.
    void AddCurrency(CurrencyType type, int amount);
    void ReceiveCurrency(CurrencyType type, int amount) { AddCurrency(type, amount); }
    // Spends the price, leaving 0 when it is above the balance. A price below 0 is refused with a logged
    // error (false): nothing is spent, added or saved.
    bool BuyItem(const SingleCurrencyPrice& price) { return BuyItem(price.cost, price.currency); }
    bool BuyItem(int price, CurrencyType currencyType);
    bool BuyItemCoins(int price) { return Spend(CurrencyType::coins, price); }
    bool BuyItemDollars(int price) { return Spend(CurrencyType::qzdollars, price); }

    int CurrencyCount(CurrencyType type) const;
    int MaxCurrencyCount(CurrencyType type) const;
    bool CurrencyHasMax(CurrencyType) const { return true; }
    bool CanBuyItemWithPrice(const SingleCurrencyPrice& price) const;
    // False for a price below 0, which can't be bought.
    bool CanBuyItemWithPrice(int price, CurrencyType currencyType) const;
    bool CanBuyItemWithPrice(int priceCoins) const {
        return CanBuyItemWithPrice(priceCoins, CurrencyType::coins);
    }

    int CoinsForLike() const;
    int FreeCoins() const;
    CurrencyType FreeCoinsCurrencyType() const;

    // Free gift, on the UTC clock.
    TimeSpan DurationForFreeCoins() const { return std::chrono::minutes(kFreeCoinsMinutes); }
    bool isNextCoinsActive() const;
    TimeSpan TimeTillNextCoinsActive() const;
    // Pays whenever it is called; screens ask isNextCoinsActive first.
    void CollectFreeCoins();

    // Daily prize, on the local clock. The prize queries are empty when there is no prize table.
    std::optional<DailyPrizesConfig::Prize> CurrentPrize();
    std::optional<DailyPrizesConfig::Prize> NextPrize();
    bool isDailyCoinsActive();
    TimeSpan TimeTillDailyCoinsActive();
    // Negative once the prize is due.
    TimeSpan TimeSinceDailyCoinsActive() const;
    bool isDayPassed() const;
    void CheckDailyCoinsReset();
    void CollectDailyCoins();

    OnSave onSave;
    PlayerModel* model;

private:
    int32_t* Balance(CurrencyType type) const;
    // The value within 0 and the type's cap.
    int32_t Bounded(CurrencyType type, int64_t value) const;
    bool Spend(CurrencyType type, int price);
};
