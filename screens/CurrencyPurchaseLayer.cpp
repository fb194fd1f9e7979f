/*
 * Opens the currency store on a chosen tab and routes the visit's result to whoever opened it.
 * Show leaves the handler in two places, in the layer for GoBack and in the matching tab's page
 * for a purchase, and then pushes the screen.
 */
#include "screens/CurrencyPurchaseLayer.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "screens/CurrencyPurchaseTab.h"
#include "ui/NavigationManager.h"
#include "ui/UIAnimationElement.h"
#include "ui/UITabButton.h"
#include "ui/UITabController.h"

void CurrencyPurchaseLayer::Show(CurrencyType currency, OnComplete handler) {
    onComplete = handler;
    selectedCurrency = currency;
    for (const TabToCurrency& entry : currencyTabs) {
        if (entry.currencyType != currency || !entry.button) continue;
        if (UITabController* tabs = tabController.get()) {
            // Selected now when the store is already showing, else when the strip is activated.
            if (tabs->started && tabs->isActiveAndEnabled())
                tabs->SelectTab(entry.button.get());
            else
                tabs->activeTab = entry.button;
        }
        // Assigned even when empty, so that a handler left on this page by an earlier visit isn't
        // called for this one.
        if (engine::SceneObject* page = entry.button->tabLayer.get())
            if (auto* tab = page->GetComponent<CurrencyPurchaseTab>()) tab->onComplete = handler;
    }
    if (!NavigationManager::instance) {
        engine::Log::Error("CurrencyPurchaseLayer: no screen stack in the scene");
        return;
    }
    NavigationManager::instance->PushModal(gameObject());
}

void CurrencyPurchaseLayer::GoBack() {
    // Emptied before the call, so a handler that leads back here isn't called twice.
    OnComplete handler = std::exchange(onComplete, nullptr);
    if (handler) handler(false);
    if (NavigationManager* nav = NavigationManager::instance.get()) nav->Pop(false, true);
}

void CurrencyPurchaseLayer::OnEnable() {
    if (UIAnimationElement* played = animation.get()) played->Play();
}
