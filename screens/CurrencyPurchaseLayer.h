#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "profile/records/CurrencyType.h"
#include "ui/UILayer.h"

class UIAnimationElement;
class UITabButton;
class UITabController;

// The currency store, a modal screen with one tab per currency.
class CurrencyPurchaseLayer : public UILayer {
public:
    // Told whether the visit ended in a purchase; may be empty.
    using OnComplete = std::function<void(bool)>;

    // Which tab button stands for which currency.
    struct TabToCurrency {
        engine::Ref<UITabButton> button;
        CurrencyType currencyType = CurrencyType::coins;
    };

    engine::Ref<UITabController> tabController;
    std::vector<TabToCurrency> currencyTabs;
    engine::Ref<UIAnimationElement> animation;
    OnComplete onComplete;
    // The currency whose tab the last Show selected.
    CurrencyType selectedCurrency = CurrencyType::coins;

    // Opens the store as a modal layer on the tab of that currency (the tab stays as it was when no tab
    // stands for it).
    void Show(CurrencyType currency, OnComplete onComplete);
    // Leaves the store: the handler, when there is one, hears false once.
    void GoBack();

protected:
    void OnEnable() override;
    void OnBackPressed() override { GoBack(); }
};
