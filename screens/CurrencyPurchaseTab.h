#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/InAppPurchase.h"

namespace engine {
class Prefab;
class ScrollView;
class SceneObject;
class Table;
class Transform;
}  // namespace engine

// The page of one tab of the currency store: a button per pack of its type.
class CurrencyPurchaseTab : public engine::Component {
public:
    using OnComplete = std::function<void(bool)>;

    // One pack button (a CurrencyPurchaseButton on its root).
    const engine::Prefab* inAppButtonTemplate = nullptr;
    engine::Ref<engine::Table> table;
    engine::Ref<engine::SceneObject> firstObject;
    engine::Ref<engine::SceneObject> lastObject;
    engine::Ref<engine::ScrollView> view;
    InAppPurchase::ItemType itemType = InAppPurchase::ItemType::Coins;
    std::vector<InAppPurchase::InAppObject> items;
    bool isAligned = false;
    // Handed down by the store's Show; called at most once, cleared before.
    OnComplete onComplete;

    // Takes and clears the handler, then calls it.
    void Complete(bool success);

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
};
