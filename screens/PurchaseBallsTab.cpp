/*
 * Fills a shop tab with a button for each catalogue pack of the tab's type and hands taps to the
 * store. Start makes the buttons; each activation resets a counter, and Update lays out and
 * scrolls once when it reaches kAlignFrame.
 */
#include "screens/PurchaseBallsTab.h"

#include "engine/core/Prefab.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Table.h"
#include "engine/ui/Widget.h"
#include "foundation/QZFormat.h"
#include "screens/CurrencyControllerBase.h"
#include "ui/UITools.h"

void InAppButton::Init(const InAppPurchase::InAppObject& product) {
    inApp = product;
    // A pack of a type other than the two below shows a bare "+".
    std::string text = "+";
    if (product.type == InAppPurchase::ItemType::OrvaneDollars)
        text += QZFormat::FormatPrice(product.getsDollars) + " (O$)";
    else if (product.type == InAppPurchase::ItemType::Coins)
        text += QZFormat::FormatPrice(product.getsCoins) + " (Coin)";
    UITools::ChangeText(count.get(), text);
}

void InAppButton::OnClick() {
    // The store runs the purchase; its billing credits the pack.
    if (InAppPurchase* catalogue = InAppPurchase::instance()) catalogue->buyProduct(inApp.productId);
    if (CoinsController* coins = coinsController.get()) coins->UpdateCurrency(false);
}

void PurchaseBallsTab::Start() {
    const InAppPurchase* catalogue = InAppPurchase::instance();
    if (!catalogue || !inAppButtonTemplate) return;
    engine::SceneObject* parent = table ? table->gameObject() : gameObject();
    // Names start at 2 and count matching packs only: three of them become 2, 3 and 4, even with
    // other types in between.
    int number = 2;
    for (const InAppPurchase::InAppObject& product : catalogue->inAppProducts) {
        if (product.type != itemType) continue;
        engine::SceneObject* made = inAppButtonTemplate->Instantiate(parent);
        made->SetActive(true);
        made->SetName(std::to_string(number++));
        if (auto* button = made->GetComponent<InAppButton>()) button->Init(product);
        // A firstObject set beforehand is kept, and the view then aligns to it instead of the
        // first pack.
        if (!firstObject) firstObject = made;
    }
    if (table) table->Reposition();
}

void PurchaseBallsTab::OnEnable() {
    tableRepositionCount = 0;
    isAligned = false;
}

void PurchaseBallsTab::Update() {
    // Ten calls return here and the eleventh aligns; after that isAligned stops the counting until
    // the next activation.
    if (isAligned || ++tableRepositionCount < kAlignFrame) return;
    isAligned = true;
    if (table) table->Reposition();
    if (engine::SceneObject* first = firstObject.get())
        UITools::AlignToTopOnScroll(first->GetComponent<engine::Widget>(), view.get(), -10);
}
