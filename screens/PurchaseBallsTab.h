#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "platform/InAppPurchase.h"

namespace engine {
class Label;
class Prefab;
class ScrollView;
class Table;
}  // namespace engine
class CoinsController;

// One currency pack of the store catalogue as a button: "+" and what it gives.
class InAppButton : public engine::Component {
public:
    engine::Ref<engine::Label> count;
    engine::Ref<CoinsController> coinsController;
    InAppPurchase::InAppObject inApp;

    void Init(const InAppPurchase::InAppObject& product);
    // Buying goes through the currency store, which credits what was bought.
    void OnClick();
};

// A shop tab with the catalogue's packs of one kind, made once at its start and aligned to the top of the
// view on the eleventh frame after each activation.
class PurchaseBallsTab : public engine::Component {
public:
    static constexpr int kAlignFrame = 11;

    const engine::Prefab* inAppButtonTemplate = nullptr;
    engine::Ref<engine::Table> table;
    engine::Ref<engine::SceneObject> firstObject;
    engine::Ref<engine::ScrollView> view;
    InAppPurchase::ItemType itemType = InAppPurchase::ItemType::Coins;
    int tableRepositionCount = 0;
    bool isAligned = false;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
};
