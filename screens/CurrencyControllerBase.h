#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

// A balance counter of the top bar: it shows the balance on activation and then looks again every
// delayBetweenUpdate seconds, so a balance changed anywhere shows within that time.
class CurrencyControllerBase : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    // The shop screen to answer for GetShop; the menu's shop when none.
    engine::Ref<engine::SceneObject> shop;
    float elapsedTime = 0;
    float delayBetweenUpdate = 0.5f;

    // Rewrites the label when the balance changed since it was last shown, or when forced.
    virtual void UpdateCurrency(bool /*force*/) {}
    engine::SceneObject* GetShop() const;

protected:
    void OnEnable() override { UpdateCurrency(true); }
    void Update() override;
};

// The coin balance; a tap opens the currency store on coins.
class CoinsController : public CurrencyControllerBase {
public:
    bool clickable = true;
    int lastCoins = 0;

    void UpdateCurrency(bool force) override;
    void OnClick();
};

// The premium balance; a tap opens the currency store on it.
class ODollarsController : public CurrencyControllerBase {
public:
    int lastDollars = 0;
    bool clickable = true;

    void UpdateCurrency(bool force) override;
    void OnClick();
};
