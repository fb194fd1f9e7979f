#include "screens/CurrencyPurchaseLayer.h"

#include <utility>

#include "engine/core/Log.h"
#include "ui/NavigationManager.h"

void CurrencyPurchaseLayer::Show(CurrencyType currency, OnComplete handler) {
    onComplete = std::move(handler);
    selectedCurrency = currency;
    if (!NavigationManager::instance) {
        engine::Log::Error("CurrencyPurchaseLayer: no screen stack in the scene");
        return;
    }
    NavigationManager::instance->PushModal(gameObject());
}
