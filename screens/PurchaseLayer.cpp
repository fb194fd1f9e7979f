/*
 * Takes a purchase from the waiting display to the closing of the screen. The store bridge's
 * answer reaches PurchaseCompleteDelegate: a failure goes straight to CallOnComplete, a success
 * first runs the SuccessDisplay routine, which ends there too. CallOnComplete gives the result to
 * the caller's handler or, without one, pops the screen. The token in listening_ and the handle in
 * display_ let a subscription or a running display be taken back.
 */
#include "screens/PurchaseLayer.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "screens/CurrencyPurchaseButton.h"
#include "ui/NavigationManager.h"
#include "ui/UIAnimationElement.h"
#include "ui/UITools.h"

void PurchaseLayer::PurchaseItem(const InAppPurchase::InAppObject& pack, OnComplete handler) {
    item = pack;
    onComplete = std::move(handler);
    ShowWaiting();
    if (NavigationManager* nav = NavigationManager::instance.get()) nav->Push(gameObject(), false, true);
    // The push may already have subscribed through OnEnable; the token check in Listen prevents a
    // second handler. Subscribing before buyProduct means that an answer given during that call is
    // not missed.
    Listen();
    if (InAppPurchase* catalogue = InAppPurchase::instance()) catalogue->buyProduct(pack.productId);
}

void PurchaseLayer::ShowItemPurchased(const InAppPurchase::InAppObject* pack) {
    if (!pack) return;
    item = *pack;
    onComplete = nullptr;
    if (NavigationManager* nav = NavigationManager::instance.get()) nav->Push(gameObject(), false, true);
    // After the push, since OnEnable subscribes: this pack is already bought, and a store answer
    // would replace its display.
    StopListening();
    StartSuccess(Response{pack->productId, true});
}

void PurchaseLayer::ButtonCallback_OnBack() {
    // Leaving counts as an unsuccessful result with no product id.
    CallOnComplete(Response{std::nullopt, false});
}

void PurchaseLayer::PurchaseCompleteDelegate(const Response& result) {
    response = result;
    if (display_) StopRoutine(*display_);
    display_.reset();
    if (result.success)
        StartSuccess(result);
    else
        CallOnComplete(result);
}

void PurchaseLayer::OnEnable() {
    Listen();
}

void PurchaseLayer::OnDisable() {
    StopListening();
    display_.reset();
}

void PurchaseLayer::ShowWaiting() {
    if (CurrencyPurchaseButton* shown = button.get()) UITools::SetActive(shown->gameObject(), false);
    UITools::SetActive(waitingObject.get(), true);
    UITools::SetActive(rotatingSprite.get(), true);
}

void PurchaseLayer::Listen() {
    if (listening_) return;
    if (QZInAppPurchase* bridge = QZInAppPurchase::instance())
        listening_ = bridge->onPurchaseDialogComplete.Add(
            [this](const Response& result) { PurchaseCompleteDelegate(result); });
}

void PurchaseLayer::StopListening() {
    if (!listening_) return;
    if (QZInAppPurchase* bridge = QZInAppPurchase::instance())
        bridge->onPurchaseDialogComplete.Remove(*listening_);
    listening_.reset();
}

void PurchaseLayer::StartSuccess(Response result) {
    // Two displays at once would both end in CallOnComplete, so the earlier one stops first.
    if (display_) StopRoutine(*display_);
    display_ = StartRoutine(SuccessDisplay(std::move(result)));
}

engine::Routine PurchaseLayer::SuccessDisplay(Response result) {
    const InAppPurchase* catalogue = InAppPurchase::instance();
    const InAppPurchase::InAppObject* pack =
        catalogue && result.productId ? catalogue->FindInAppForId(*result.productId) : nullptr;
    UITools::SetActive(waitingObject.get(), false);
    UITools::SetActive(rotatingSprite.get(), false);
    // A product the catalogue does not know has nothing to show; the sequence runs all the same.
    if (CurrencyPurchaseButton* shown = button.get(); shown && pack) {
        UITools::SetActive(shown->gameObject(), true);
        shown->Init(*pack, nullptr);
    }
    if (UIAnimationElement* animation = successAnimation.get()) {
        animation->Play();
        while (successAnimation && successAnimation->isPlaying()) co_yield engine::NextFrame{};
    }
    co_yield engine::WaitForSeconds{0.25f};
    co_yield engine::WaitForSeconds{0.5f};
    if (UIAnimationElement* animation = outAnimation.get()) {
        animation->Play();
        while (outAnimation && outAnimation->isPlaying()) co_yield engine::NextFrame{};
    }
    // Dropped before the callback: a handler that starts another display must not stop the routine
    // it is being called from.
    display_.reset();
    CallOnComplete(result);
}

void PurchaseLayer::CallOnComplete(const Response& result) {
    // Taken out before it runs, so a handler is called at most once and may set a new one by
    // starting another purchase.
    OnComplete handler = std::exchange(onComplete, nullptr);
    if (handler) {
        handler(result);
        return;
    }
    if (NavigationManager* nav = NavigationManager::instance.get()) nav->Pop(false, true);
}
