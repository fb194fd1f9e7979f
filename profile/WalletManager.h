#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "profile/CurrencyType.h"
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

    void AddCurrency(CurrencyType type, int amount);
    void ReceiveCurrency(CurrencyType type, int amount) { AddCurrency(type, amount); }
    void BuyItem(const SingleCurrencyPrice& price) { BuyItem(price.cost, price.currency); }
    void BuyItem(int price, CurrencyType currencyType);
    void BuyItemCoins(int price);
    void BuyItemDollars(int price);

    int CurrencyCount(CurrencyType type) const;
    int MaxCurrencyCount(CurrencyType type) const;
    bool CurrencyHasMax(CurrencyType) const { return true; }
    bool CanBuyItemWithPrice(const SingleCurrencyPrice& price) const;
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
    void Spend(int32_t& balance, int price);
};
