#pragma once
#include <functional>

#include "profile/CurrencyType.h"
#include "ui/UILayer.h"

// The currency store, a modal screen with one tab per currency.
class CurrencyPurchaseLayer : public UILayer {
public:
    // Told whether the visit ended in a purchase; may be empty.
    using OnComplete = std::function<void(bool)>;

    OnComplete onComplete;
    // The currency whose tab the last Show selected.
    CurrencyType selectedCurrency = CurrencyType::coins;

    // Opens the store as a modal layer on the tab of that currency.
    void Show(CurrencyType currency, OnComplete onComplete);
};
