/*
 * Turns the looks picked in the tabs into a price, an accuracy and a button that saves or buys.
 * GetCurrentBocceInfo sums the tabs afresh whenever it is called, and the display, the taps and
 * the dialogs work from that sum, so no total has to be kept in step. OnEnable loads the looks
 * through ResetBocce, OnLeft and OnRight change them, and OnClick or OnExit decides between
 * saving, buying and asking. Dialog answers arrive later through callbacks, which look the layer
 * up again before they act on it.
 */
#include "screens/BocceCustomisationLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/QZFormat.h"
#include "platform/Ads.h"
#include "profile/BocceAssembler.h"
#include "profile/BocceModelConfig.h"
#include "profile/QZPlayerSettings.h"
#include "screens/BocceCustomisationCamera.h"
#include "screens/CustomisationTabController.h"
#include "screens/ShopLayer.h"
#include "ui/MainNavigationManager.h"
#include "ui/UIDialog.h"
#include "ui/UITabController.h"
#include "ui/UITools.h"

namespace {
// Dialog answers run this first. What follows may push a screen or open another dialog, and a pop
// made afterwards could take that one away instead.
void PopTop() {
    if (NavigationManager* nav = NavigationManager::instance.get()) nav->Pop(true, true);
}
}  // namespace

// Strictly less, so a balance equal to the price is enough: 150 coins against a price of 150 needs
// nothing more.
bool BocceCustomisationLayer::CurrentBocceInfo::needsCoins() const {
    return QZPlayerSettings::instance().Model().coins < coins;
}

bool BocceCustomisationLayer::CurrentBocceInfo::needsDollars() const {
    return QZPlayerSettings::instance().Model().orvaneDollars < dollars;
}

float BocceCustomisationLayer::AccuracyFor(float lineLength, float min, float max) {
    // The floor of 0.05 keeps the division below from dividing by zero when min equals max, as
    // with the {1, 1} that stands in for an absent config.
    const float range = std::max(max - min, 0.05f);
    const float t = std::clamp((lineLength - min) / range, 0.0f, 1.0f);
    // With a range of 1 to 3, a line of 2 gives t = 0.5 and an accuracy of 0.5. Lines outside the
    // range are clamped, so the result stays between 0.1 and 0.9.
    return 0.1f + 0.8f * t;
}

// The flags decide what is printed, not the amounts, so a caller can name one currency of a price
// that has two. With both flags off the text is empty.
std::string BocceCustomisationLayer::AmountText(int coins, bool withCoins, int dollars, bool withDollars) {
    std::string text;
    if (withCoins) text += std::to_string(coins) + "(Coin)";
    if (withDollars) text += (withCoins ? " and " : "") + std::to_string(dollars) + "(O$)";
    return text;
}

BocceCustomisationLayer::CurrentBocceInfo BocceCustomisationLayer::GetCurrentBocceInfo() const {
    CurrentBocceInfo info;
    float lineLength = 0;
    for (const auto& ref : tabs) {
        const CustomisationTabController* tab = ref.get();
        const BocceModelConfig::ModelLook* look = tab ? tab->GetActiveLook() : nullptr;
        if (!look) continue;
        // Only looks not yet owned add to the price, but each look adds its line length. An owned
        // look of length 0.4 beside one of length 0.6 that costs 150 coins gives 150 coins and a
        // length of 1.0.
        if (!look->isOwned()) {
            info.coins += look->coinPrice;
            info.dollars += look->dollarPrice;
        }
        lineLength += look->lineLength;
    }
    const BocceModelConfig* config = BocceModelConfig::instance();
    const FloatRange range = config ? config->difficultyMultRange : FloatRange{1, 1};
    info.accuracy = AccuracyFor(lineLength, range.min, range.max);
    return info;
}

void BocceCustomisationLayer::UpdateDisplay() {
    const CurrentBocceInfo info = GetCurrentBocceInfo();
    std::string price;
    // Dollars come first here, joined by a comma, while AmountText puts coins first and joins with
    // "and". With nothing to pay the text stays empty, which clears the price left by an earlier
    // look.
    if (info.dollars >= 1) price = QZFormat::FormatPrice(info.dollars) + "(O$)";
    if (info.coins >= 1) price += (price.empty() ? "" : ", ") + QZFormat::FormatPrice(info.coins) + "(Coin)";
    UITools::ChangeText(saveButtonPrice.get(), price);
    UITools::ChangeText(saveButtonText.get(),
                        std::string(info.dollars >= 1 || info.coins >= 1 ? "Buy Now!" : "Done"));
    if (engine::Sprite* slider = aimSlider.get()) slider->SetFillAmount(info.accuracy);
    // Rounded to the nearest whole, as the cast alone would drop the fraction: 0.567 shows as 57%,
    // not 56%.
    UITools::ChangeText(
        aimLabel.get(),
        "Accuracy " + std::to_string(static_cast<int>(std::lround(info.accuracy * 100))) + "%");
    // Red does not block the button: a tap then leads to the "Not enough money!" dialog through
    // OnClick.
    UITools::ChangeSprite(saveButtonSprite.get(), info.isAffordable() ? "btn-green" : "btn-red");
}

// The tabs must be set back before UpdateDisplay, which reads the price and accuracy from their
// active looks.
void BocceCustomisationLayer::ResetBocce() {
    for (const auto& tab : tabs)
        if (tab) tab->Init();
    UpdateDisplay();
}

// The price is not checked here: OnClick and OnExit save when nothing is left to pay, and BuyBocce
// after paying.
void BocceCustomisationLayer::SaveBocce() {
    for (const auto& tab : tabs)
        if (tab) tab->OnSaveBocce();
}

void BocceCustomisationLayer::SaveBocceAndExit() {
    SaveBocce();
    Exit();
}

void BocceCustomisationLayer::BuyBocce() {
    // Summed again rather than handed over by the dialog, so the charge follows the looks and
    // balances at the time of the answer.
    const CurrentBocceInfo info = GetCurrentBocceInfo();
    // Both currencies are checked before either is charged, so a selection short of dollars alone
    // doesn't cost the player its coins.
    if (!info.isAffordable()) {
        ShowNotEnoughMoney(info);
        return;
    }
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    if (info.coins > 0) profile.BuyItemCoins(info.coins);
    if (info.dollars > 0) profile.BuyItemDollars(info.dollars);
    for (const auto& tab : tabs)
        if (tab) tab->OnBuyBocce();
    SaveBocce();
    UpdateDisplay();
}

// Does nothing when the navigation manager is not a MainNavigationManager or has no shop.
void BocceCustomisationLayer::GoToShop() {
    auto* nav = dynamic_cast<MainNavigationManager*>(NavigationManager::instance.get());
    ShopLayer* shop = nav ? nav->shop.get() : nullptr;
    if (!shop) return;
    shop->ShowTab(GetCurrentBocceInfo().dollars > 0 ? ShopLayer::TabEnum::Dollars
                                                    : ShopLayer::TabEnum::Coins);
    nav->Push(shop->gameObject(), true);
}

void BocceCustomisationLayer::OnModelUpdated() {
    if (BocceAssembler* assembler = bocceAssembler.get()) assembler->SetMaterial(shopBocceMaterial, true);
}

void BocceCustomisationLayer::ShowNotEnoughMoney(const CurrentBocceInfo& info) {
    UIDialog* dialog = UIDialog::instance.get();
    if (!dialog) return;
    // Names only the currencies that fall short, but with their full price and not the difference:
    // 100 coins held against a price of 150 reads "You need 150(Coin)".
    const std::string shortfall =
        AmountText(info.coins, info.needsCoins(), info.dollars, info.needsDollars());
    // The answer comes after this method has returned, so the callback holds a Ref and checks it
    // instead of relying on `this`.
    engine::Ref<BocceCustomisationLayer> self(this);
    dialog->ShowYesNo("Not enough money!", "You need " + shortfall + " to buy this Bocce Ball", "Shop",
                      "Reset", UIDialog::Callback([self](bool toShop) {
                          PopTop();
                          if (BocceCustomisationLayer* layer = self.get())
                              toShop ? layer->GoToShop() : layer->ResetBocce();
                      }));
}

void BocceCustomisationLayer::OnClick() {
    const CurrentBocceInfo info = GetCurrentBocceInfo();
    if (!info.isCostingMoney()) {
        SaveBocceAndExit();
        return;
    }
    if (!info.isAffordable()) {
        ShowNotEnoughMoney(info);
        return;
    }
    UIDialog* dialog = UIDialog::instance.get();
    if (!dialog) return;
    // This sum only words the question; BuyBocce works out its own. Answering "Reset" goes back to
    // the looks that Init loads and stays on the screen.
    const std::string price = AmountText(info.coins, info.coins > 0, info.dollars, info.dollars > 0);
    engine::Ref<BocceCustomisationLayer> self(this);
    dialog->ShowYesNo("Buy Bocce Ball?", "Buy this bocce ball for " + price + "?", "Buy", "Reset",
                      UIDialog::Callback([self](bool buy) {
                          PopTop();
                          if (BocceCustomisationLayer* layer = self.get())
                              buy ? layer->BuyBocce() : layer->ResetBocce();
                      }));
}

// The page comes from the tab controller, not from `tabs`. Null when there is no controller or
// page, or the page has no CustomisationTabController; the arrows then do nothing.
CustomisationTabController* BocceCustomisationLayer::ActiveTab() const {
    const UITabController* controller = tabController.get();
    if (!controller) return nullptr;
    const engine::SceneObject* page = controller->GetLayerForTab(controller->activeTab.get());
    return page ? page->GetComponent<CustomisationTabController>() : nullptr;
}

void BocceCustomisationLayer::OnRight() {
    if (CustomisationTabController* tab = ActiveTab()) {
        tab->OnClick(true);
        // Another look can change both the price and the accuracy, so the display has to be
        // redrawn after each step.
        UpdateDisplay();
    }
}

void BocceCustomisationLayer::OnLeft() {
    if (CustomisationTabController* tab = ActiveTab()) {
        tab->OnClick(false);
        UpdateDisplay();
    }
}

void BocceCustomisationLayer::OnExit() {
    const CurrentBocceInfo info = GetCurrentBocceInfo();
    if (!info.isCostingMoney()) {
        SaveBocce();
        Exit();
        return;
    }
    UIDialog* dialog = UIDialog::instance.get();
    if (!dialog) return;
    engine::Ref<BocceCustomisationLayer> self(this);
    dialog->ShowYesNo("You bocce ball will be lost!",
                      "If you exit your bocce ball will be lost! Buy this bocce ball?", "Buy", "Exit",
                      UIDialog::Callback([self](bool buy) {
                          PopTop();
                          BocceCustomisationLayer* layer = self.get();
                          if (!layer) return;
                          // Buying keeps the screen open, so the player sees the updated button,
                          // or the "Not enough money!" dialog if the balances fall short.
                          // Declining drops the unpaid looks and then leaves.
                          if (buy) {
                              layer->BuyBocce();
                          } else {
                              layer->ResetBocce();
                              layer->Exit();
                          }
                      }));
}

void BocceCustomisationLayer::OnShowAimInfo() {
    if (UIDialog* dialog = UIDialog::instance.get())
        dialog->ShowOk("Accuracy", "Accuracy affects how precise (accurate) the bocce ball is in game!",
                       "Ok");
}

// Neither saves nor resets, so a caller that wants the looks kept must save them first. The next
// OnEnable runs Init on the tabs again.
void BocceCustomisationLayer::Exit() {
    if (NavigationManager* nav = NavigationManager::instance.get()) nav->Pop(false, true);
}

void BocceCustomisationLayer::OnSave(bool save) {
    PopTop();
    if (save)
        SaveBocceAndExit();
    else
        Exit();
}

void BocceCustomisationLayer::OnNotEnoughMoney(bool toShop) {
    PopTop();
    auto* nav = dynamic_cast<MainNavigationManager*>(NavigationManager::instance.get());
    // The second test on toShop matters: a player who chose the shop when there is none stays on
    // this screen instead of being sent out of it.
    if (toShop && nav && nav->shop)
        nav->Push(nav->shop->gameObject(), true);
    else if (!toShop)
        Exit();
}

// OnDisable undoes these steps: the hidden layers, the view, the stage ball and the banner.
// Whatever is switched here has to be switched back there.
void BocceCustomisationLayer::OnEnable() {
    for (const auto& object : hideLayers) UITools::SetActive(object.get(), false);
    UITools::SetActive(bocceCustomizationView.get(), true);
    if (BocceAssembler* assembler = bocceAssembler.get()) assembler->gameObject()->SetActive(true);
    ResetBocce();
    Ads::instance().hideBanner(true);
    UpdateDisplay();
}

void BocceCustomisationLayer::OnDisable() {
    Ads::instance().hideBanner(false);
    if (BocceAssembler* assembler = bocceAssembler.get()) {
        // The ball is taken apart while the assembler is still active; without a config it is only
        // hidden.
        if (const BocceModelConfig* config = BocceModelConfig::instance()) config->DeleteBocce(*assembler);
        assembler->gameObject()->SetActive(false);
    }
    if (BocceCustomisationCamera* camera = cam.get()) camera->ResetCamPosition();
    for (const auto& object : hideLayers) UITools::SetActive(object.get(), true);
    UITools::SetActive(bocceCustomizationView.get(), false);
}

void BocceCustomisationLayer::Update() {
    // Going through OnExit instead of a plain pop means the back key cannot skip the question
    // about unpaid looks.
    if (isEntered && escActivatesPop && engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnExit();
}
