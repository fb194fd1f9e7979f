/*
 * Turns a price into display text and asks the profile's wallet whether it can be paid.
 */
#include "profile/SingleCurrencyPrice.h"

#include "profile/QZPlayerSettings.h"
#include "profile/WalletManager.h"

std::string CurrencyTypeName(CurrencyType type) {
    switch (type) {
        case CurrencyType::coins:
            return "coins";
        case CurrencyType::qzdollars:
            return "qzdollars";
        case CurrencyType::diamonds:
            return "diamonds";
    }
    // Reached only by a value outside the enumeration, such as one cast from a number: 7 gives
    // "7".
    return std::to_string(static_cast<int>(type));
}

std::string SingleCurrencyPrice::ToPriceString() const {
    return std::to_string(cost) + " (" + CurrencyTypeName(currency) + ")";
}

bool SingleCurrencyPrice::isPlayerAbleToBuy() const {
    return QZPlayerSettings::instance().walletManager().CanBuyItemWithPrice(*this);
}
