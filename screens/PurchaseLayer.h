#pragma once
#include <functional>
#include <optional>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "platform/InAppPurchase.h"
#include "platform/QZInAppPurchase.h"
#include "ui/UILayer.h"

class CurrencyPurchaseButton;
class UIAnimationElement;

// The purchase screen: waits for the store's answer to a purchase, then shows what the pack gave.
class PurchaseLayer : public UILayer {
public:
    using Response = QZInAppPurchase::PurchaseResponse;
    using OnComplete = std::function<void(const Response&)>;

    InAppPurchase::InAppObject item;
    OnComplete onComplete;
    engine::Ref<CurrencyPurchaseButton> button;
    engine::Ref<engine::SceneObject> waitingObject;
    engine::Ref<UIAnimationElement> successAnimation;
    engine::Ref<UIAnimationElement> outAnimation;
    engine::Ref<engine::SceneObject> rotatingSprite;
    Response response;

    // Shows the waiting display, pushes the screen and starts the store's purchase flow.
    void PurchaseItem(const InAppPurchase::InAppObject& pack, OnComplete handler);
    // The success display of a pack bought while this screen was not on top; nothing for no pack.
    void ShowItemPurchased(const InAppPurchase::InAppObject* pack);
    void ButtonCallback_OnBack();
    void PurchaseCompleteDelegate(const Response& result);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBackPressed() override { ButtonCallback_OnBack(); }

private:
    void ShowWaiting();
    void Listen();
    void StopListening();
    void StartSuccess(Response result);
    engine::Routine SuccessDisplay(Response result);
    void CallOnComplete(const Response& result);

    std::optional<engine::Delegate<void(const Response&)>::Token> listening_;
    std::optional<engine::RoutineHandle> display_;
};
