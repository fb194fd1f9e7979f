#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "platform/InAppPurchase.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class CurrencyPurchaseTab;
class UIStyledItem;

// One pack of the currency store: what it gives and the store's price. A tap buys it.
class CurrencyPurchaseButton : public engine::Component {
public:
    engine::Ref<engine::Label> coinsToReceiveLabel;
    engine::Ref<engine::Label> dollarsToReceive;
    engine::Ref<engine::Label> tokensToReceive;
    engine::Ref<engine::Label> buttonLabel;
    engine::Ref<UIStyledItem> currencyStyle;
    engine::Ref<engine::Sprite> coinSprite;
    engine::Ref<engine::Sprite> cashSprite;
    engine::Ref<engine::Sprite> tokenSprite;
    InAppPurchase::InAppObject myItem;
    bool hasItem = false;
    // One amount label for every currency.
    bool useCurrency = false;
    engine::Ref<CurrencyPurchaseTab> purchaseTab;

    // Shows the pack's amounts and price; the tab may be null (the purchase screen's display).
    void Init(const InAppPurchase::InAppObject& item, CurrencyPurchaseTab* tab);
    // The store's price, or "Buy" while it has given none.
    void UpdatePrice();
    void OnPurchase();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<engine::Delegate<void(bool)>::Token> inventoryToken_;
};
