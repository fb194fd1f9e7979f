/*
 * Shows one catalogue ball on a shelf row and carries out a tap on it. Init rewrites the row from
 * the ball's present state, and OnClick changes that state and then refreshes the shelf. The
 * refresh runs Init on all the shelf's filled rows, so the ball used before loses its "Using"
 * caption too.
 */
#include "screens/BocceShopItem.h"

#include <cmath>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/QZDebug.h"
#include "profile/PlayerInventory.h"
#include "profile/QZPlayerSettings.h"
#include "screens/BocceShop.h"
#include "screens/CurrencyPurchaseLayer.h"
#include "screens/DisplayPurchaseDialog.h"
#include "screens/UIBocceBall.h"
#include "ui/NavigationManager.h"
#include "ui/UIDialog.h"
#include "ui/UITools.h"

namespace {
std::string CategoryName(BocceShopConfig::PerformanceCategory category) {
    switch (category) {
        case BocceShopConfig::PerformanceCategory::Aim:
            return "Aim";
        case BocceShopConfig::PerformanceCategory::Power:
            return "Power";
        case BocceShopConfig::PerformanceCategory::Time:
            return "Time";
    }
    // Reached only by a value outside the three categories.
    return "";
}
}  // namespace

void BocceShopItem::Init(const BocceShopConfig::BocceConfig* ball, BocceShopTab* tab) {
    bocce = ball;
    shopTab = tab;
    // With no ball the row keeps its old texts, but `bocce` is already null, so OnClick ignores
    // taps.
    if (!ball) return;
    const bool owned = ball->isOwned();
    UITools::SetActive(priceObject.get(), !owned);
    UITools::ChangeText(priceLabel.get(), ball->price.ToPriceString());
    UITools::ChangeText(nameLabel.get(), ball->name);
    UITools::ChangeText(buttonBallLabel.get(), ball->name);
    if (owned) {
        ownedStyle.Apply();
        const bool used = ball->isUsed();
        UITools::ChangeStyle(buttonSprite.get(), used ? "Button.Disabled" : "Button.Normal");
        UITools::ChangeText(buttonLabel.get(), std::string(used ? "Using" : "Use"));
    } else {
        notOwnedStyle.Apply();
        if (ball->isLocked()) {
            // Applied after notOwnedStyle, so where both set the same thing the locked look wins.
            locked.Apply();
            UITools::ChangeText(lockedLabel.get(),
                                "Level " + QZDebug::FloatText(ball->lockCondition.minLevel));
        } else {
            UITools::ChangeStyle(buttonSprite.get(), "Button.Affirmative");
            UITools::ChangeText(buttonLabel.get(), std::string("Buy"));
        }
    }
    for (const PerformanceCategoryConfig& bar : categories) {
        // A fill of 0.75 for Aim fills three quarters of the bar and reads "Aim 75%".
        const float fill = ball->VisualPerformance(bar.category);
        if (engine::Sprite* sprite = bar.fillSprite.get()) sprite->SetFillAmount(fill);
        UITools::ChangeText(bar.label.get(), CategoryName(bar.category) + " " +
                                                 std::to_string(static_cast<int>(std::lround(fill * 100))) +
                                                 "%");
    }
    if (UIBocceBall* icon = bocceBall.get()) icon->SetBocceBall(ball);
}

void BocceShopItem::OnClick() {
    const BocceShopConfig::BocceConfig* ball = bocce;
    if (!ball || ball->isUsed()) return;
    // Ownership is tested first, so a ball the player already has stays usable even if its level
    // condition is not met.
    if (!ball->isOwned() && ball->isLocked()) {
        if (UIDialog* dialog = UIDialog::instance.get())
            dialog->ShowOk("Play To Unlock",
                           "Play Multiplayer to unlock at star level " +
                               QZDebug::FloatText(ball->lockCondition.minLevel),
                           "Ok");
        return;
    }
    if (ball->isOwned()) {
        ball->Use();
    } else {
        WalletManager& wallet = QZPlayerSettings::instance().walletManager();
        if (!wallet.CanBuyItemWithPrice(ball->price)) {
            NavigationManager* nav = NavigationManager::instance.get();
            // Only the store opens; the purchase is not resumed here, so the player has to tap the
            // ball again afterwards.
            if (CurrencyPurchaseLayer* store = nav ? nav->GetObject<CurrencyPurchaseLayer>() : nullptr)
                store->Show(ball->price.currency, nullptr);
            return;
        }
        // The wallet check above has passed, so the ball is granted and the price taken without
        // another test. Use comes last, once the ball is in the inventory.
        PlayerInventory::instance().buyItem(*ball);
        wallet.BuyItem(ball->price);
        ball->Use();
        NavigationManager* nav = NavigationManager::instance.get();
        if (DisplayPurchaseDialog* shown = nav ? nav->GetObject<DisplayPurchaseDialog>() : nullptr)
            shown->ShowBocceBall(ball);
    }
    // Passing false keeps the player's place in the list. On a shelf of balls not owned, the
    // bought ball drops out and the later ones move up, so this row may now hold another ball.
    if (BocceShopTab* tab = shopTab.get()) tab->Refresh(false);
}
