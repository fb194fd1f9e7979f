/*
 * Fills one pack button and carries its tap through to the purchase. Init stores the pack and
 * writes its amounts; the price is read from the catalogue then, and again at each inventory
 * notice the button hears while enabled. OnPurchase checks the network, hands the pack to
 * PurchaseLayer and, on success, closes both screens before the tab's handler hears the result.
 */
#include "screens/CurrencyPurchaseButton.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/QZFormat.h"
#include "platform/QZSupportMenu.h"
#include "screens/CurrencyPurchaseTab.h"
#include "screens/PurchaseLayer.h"
#include "ui/NavigationManager.h"
#include "ui/UIDialog.h"
#include "ui/UIStyledItem.h"
#include "ui/UITools.h"

namespace {

// "+{0} (Coin)" and the like, with the amount formatted.
std::string Gets(int amount, const char* currency) {
    return "+" + QZFormat::FormatPrice(amount) + " (" + currency + ")";
}

}  // namespace

void CurrencyPurchaseButton::Init(const InAppPurchase::InAppObject& item, CurrencyPurchaseTab* tab) {
    myItem = item;
    hasItem = true;
    purchaseTab = tab;
    UITools::SetActive(coinSprite.get(), false);
    UITools::SetActive(cashSprite.get(), false);
    if (UIStyledItem* style = currencyStyle.get()) style->SetStyle(item.styleName);
    // A currency the pack doesn't give leaves its label untouched.
    if (useCurrency) {
        // Each replaces the one before: a pack of several currencies shows the last of them.
        if (item.getsCoins > 0) UITools::ChangeText(coinsToReceiveLabel.get(), Gets(item.getsCoins, "Coin"));
        if (item.getsDollars > 0)
            UITools::ChangeText(coinsToReceiveLabel.get(), Gets(item.getsDollars, "Cash"));
        if (item.getsTokens > 0)
            UITools::ChangeText(coinsToReceiveLabel.get(), Gets(item.getsTokens, "Token"));
    } else {
        if (item.getsCoins > 0) UITools::ChangeText(coinsToReceiveLabel.get(), Gets(item.getsCoins, "Coin"));
        if (item.getsDollars > 0)
            UITools::ChangeText(dollarsToReceive.get(), "+" + QZFormat::FormatPrice(item.getsDollars));
        if (item.getsTokens > 0) {
            UITools::ChangeText(tokensToReceive.get(), "+" + QZFormat::FormatPrice(item.getsTokens));
            UITools::SetActive(tokenSprite.get(), true);
        }
    }
    UpdatePrice();
}

void CurrencyPurchaseButton::UpdatePrice() {
    engine::Label* label = buttonLabel.get();
    // An inventory notice can come before Init, when there is no product to price yet.
    if (!hasItem || !label) return;
    const InAppPurchase* catalogue = InAppPurchase::instance();
    const std::string price = catalogue ? catalogue->GetFormatedPrice(myItem.productId) : std::string();
    UITools::ChangeText(label, price.empty() ? std::string("Buy") : price);
}

void CurrencyPurchaseButton::OnEnable() {
    // A held token means already subscribed; a second Add would overwrite it, and the first
    // handler could no longer be removed.
    if (inventoryToken_) return;
    if (QZInAppPurchase* bridge = QZInAppPurchase::instance())
        inventoryToken_ = bridge->onInventory.Add([this](bool) { UpdatePrice(); });
}

void CurrencyPurchaseButton::OnDisable() {
    if (!inventoryToken_) return;
    // The handler captures this button, so it must not stay on the bridge once the button is
    // disabled. The token is dropped even when the bridge is gone, so the next OnEnable subscribes
    // afresh.
    if (QZInAppPurchase* bridge = QZInAppPurchase::instance()) bridge->onInventory.Remove(*inventoryToken_);
    inventoryToken_.reset();
}

void CurrencyPurchaseButton::OnPurchase() {
    if (!hasItem) return;
    // The purchase answers later, so the callback captures the tab instead of this button and
    // checks it again when it runs. For a button set up without a tab it does nothing.
    engine::Ref<CurrencyPurchaseTab> tab = purchaseTab;
    auto complete = [tab](bool success) {
        if (CurrencyPurchaseTab* page = tab.get()) page->Complete(success);
    };
    NavigationManager* nav = NavigationManager::instance.get();
    if (!QZSupportMenu::instance().isNetworkConnected()) {
        // Being offline ends the visit: the top screen is popped and the handler hears false,
        // whereas a failed purchase keeps both the store and the handler.
        if (nav) nav->Pop(false, true);
        if (UIDialog* dialog = UIDialog::instance.get())
            dialog->ShowOk("Please check your internet connection.",
                           "You need to be connected to internet. Please check your connection.", "Ok");
        complete(false);
        return;
    }
    PurchaseLayer* screen = nav ? nav->GetObject<PurchaseLayer>() : nullptr;
    if (!screen) {
        if (InAppPurchase* catalogue = InAppPurchase::instance()) catalogue->buyProduct(myItem.productId);
        complete(true);
        return;
    }
    screen->PurchaseItem(myItem, [complete](const PurchaseLayer::Response& response) {
        NavigationManager* navigation = NavigationManager::instance.get();
        if (!navigation) return;
        navigation->Pop(false, true);  // the purchase screen
        // A failed purchase leaves the store open for another try, and the visit goes on.
        if (!response.success) return;
        navigation->Pop(false, true);  // the store
        // Called after both pops, because a screen opened by the handler before them would be the
        // one popped.
        complete(true);
    });
}
