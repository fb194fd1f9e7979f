/*
 * Builds the pack buttons of one store page and passes a purchase's result to the visit's handler.
 * Start makes the buttons from the catalogue, each activation queries the inventory again, and the
 * next Update with a first button in place scrolls the page to it.
 */
#include "screens/CurrencyPurchaseTab.h"

#include <string>
#include <utility>

#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Table.h"
#include "engine/ui/Widget.h"
#include "screens/CurrencyPurchaseButton.h"
#include "ui/UITools.h"

void CurrencyPurchaseTab::Complete(bool success) {
    OnComplete handler = std::exchange(onComplete, nullptr);
    if (handler) handler(success);
}

void CurrencyPurchaseTab::Start() {
    const InAppPurchase* catalogue = InAppPurchase::instance();
    // Without a catalogue the list is empty and the page simply has no pack buttons.
    items = catalogue ? catalogue->GetItemsForType(itemType) : std::vector<InAppPurchase::InAppObject>{};
    if (!inAppButtonTemplate) return;
    engine::SceneObject* parent = table ? table->gameObject() : gameObject();
    for (size_t i = 0; i < items.size(); ++i) {
        engine::SceneObject* made = inAppButtonTemplate->Instantiate(parent);
        made->SetActive(true);
        // Names in list order, after the rows a scene may put first.
        made->SetName(std::to_string(i + 2));
        if (auto* button = made->GetComponent<CurrencyPurchaseButton>()) button->Init(items[i], this);
        if (i == 0) firstObject = made;
        lastObject = made;
    }
    if (engine::Table* t = table.get()) t->Reposition();
    // Reposition lays the buttons out anew, so an alignment made before it no longer counts.
    isAligned = false;
}

void CurrencyPurchaseTab::OnEnable() {
    isAligned = false;
    if (InAppPurchase* catalogue = InAppPurchase::instance()) catalogue->QueryInventory();
}

void CurrencyPurchaseTab::Update() {
    if (isAligned || !firstObject) return;
    engine::ScrollView* scroll = view.get();
    auto* widget = firstObject->GetComponent<engine::Widget>();
    if (scroll && widget) {
        if (scroll->canMoveVertically())
            UITools::AlignToTopOnScroll(widget, scroll, 5);
        else if (scroll->canMoveHorizontally())
            UITools::AlignToLeftOnScroll(widget, scroll, 5, false);
    }
    // Set even when the scroll view or the widget is absent, so the lookup isn't repeated every
    // frame.
    isAligned = true;
}
