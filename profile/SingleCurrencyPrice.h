#pragma once
#include <cstdint>
#include <string>

#include "profile/records/CurrencyType.h"

// An amount in one currency: every price, fee and prize of the game.
class SingleCurrencyPrice {
public:
    SingleCurrencyPrice() = default;
    SingleCurrencyPrice(int32_t cost, CurrencyType currency) : currency(currency), cost(cost) {}

    // "150 (coins)".
    std::string ToPriceString() const;
    bool isFree() const { return cost <= 0; }
    // Whether the profile's wallet can pay it now.
    bool isPlayerAbleToBuy() const;

    CurrencyType currency = CurrencyType::coins;
    int32_t cost = 0;
};

// The enumeration name of a currency ("coins", "qzdollars", "diamonds"); the number for other values.
std::string CurrencyTypeName(CurrencyType type);
