#pragma once
#include "foundation/Services.h"
#include "platform/InAppPurchase.h"

// The loaded scene's purchase screen (screens/PurchaseLayer), told of a credited purchase.
class PurchaseScreenService {
public:
    static constexpr const char* kServiceName = "PurchaseScreenService";

    virtual ~PurchaseScreenService() = default;

    // The scene's purchase screen shows that `product` (null: not in the catalogue) was bought, unless it
    // is the top layer; nothing without a screen stack or such a screen.
    virtual void ShowItemPurchased(const InAppPurchase::InAppObject* product) = 0;
};
BOCCE_SERVICE(PurchaseScreenService);
