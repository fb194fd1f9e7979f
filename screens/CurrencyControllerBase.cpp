/*
 * Keeps the balance counters current by polling the player's model, and opens the currency store
 * on a tap. The base class's timer calls the virtual UpdateCurrency, whose overrides pass the
 * balance and the value they last showed to ShowBalance.
 */
#include "screens/CurrencyControllerBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/QZFormat.h"
#include "profile/QZPlayerSettings.h"
#include "screens/CurrencyPurchaseLayer.h"
#include "screens/ShopLayer.h"
#include "ui/MainNavigationManager.h"
#include "ui/UITools.h"

namespace {

void ShowStore(CurrencyType currency) {
    NavigationManager* nav = NavigationManager::instance.get();
    if (CurrencyPurchaseLayer* store = nav ? nav->GetObject<CurrencyPurchaseLayer>() : nullptr)
        store->Show(currency, nullptr);
}

void ShowBalance(engine::Label* label, int balance, int& last, bool force) {
    // Force is needed for the first display: last starts at 0, so a balance of 0 would otherwise
    // not be written.
    if (balance != last || force) UITools::ChangeText(label, QZFormat::FormatPrice(balance));
    last = balance;
}

}  // namespace

void CurrencyControllerBase::Update() {
    elapsedTime += engine::Time::DeltaTime();
    if (elapsedTime < delayBetweenUpdate) return;
    elapsedTime = 0;
    UpdateCurrency(false);
}

engine::SceneObject* CurrencyControllerBase::GetShop() const {
    if (shop) return shop.get();
    // The menu's shop is known only to MainNavigationManager; under another kind of manager the
    // answer is null.
    auto* menu = dynamic_cast<MainNavigationManager*>(NavigationManager::instance.get());
    return menu && menu->shop ? menu->shop->gameObject() : nullptr;
}

void CoinsController::UpdateCurrency(bool force) {
    ShowBalance(label.get(), QZPlayerSettings::instance().Model().coins, lastCoins, force);
}

void CoinsController::OnClick() {
    if (clickable) ShowStore(CurrencyType::coins);
}

void ODollarsController::UpdateCurrency(bool force) {
    ShowBalance(label.get(), QZPlayerSettings::instance().Model().orvaneDollars, lastDollars, force);
}

void ODollarsController::OnClick() {
    if (clickable) ShowStore(CurrencyType::qzdollars);
}
