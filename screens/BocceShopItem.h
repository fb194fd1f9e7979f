#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "profile/BocceShopConfig.h"
#include "ui/UIStyledItem.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class BocceShopTab;
class UIBocceBall;

// One ball of a shelf: its price, its performance bars and the button that uses, unlocks or buys it.
class BocceShopItem : public engine::Component {
public:
    struct PerformanceCategoryConfig {
        BocceShopConfig::PerformanceCategory category = BocceShopConfig::PerformanceCategory::Aim;
        engine::Ref<engine::Sprite> fillSprite;
        engine::Ref<engine::Label> label;
    };

    engine::Ref<engine::SceneObject> priceObject;
    engine::Ref<engine::Label> priceLabel;
    engine::Ref<engine::Label> buttonLabel;
    engine::Ref<engine::Sprite> buttonSprite;
    engine::Ref<engine::Label> lockedLabel;
    // The ball's name, on the row and on its button.
    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Label> buttonBallLabel;
    UIStyledItem::StyleSet ownedStyle;
    UIStyledItem::StyleSet notOwnedStyle;
    UIStyledItem::StyleSet locked;
    engine::Ref<UIBocceBall> bocceBall;
    std::vector<PerformanceCategoryConfig> categories;
    // Not owned: a ball of the catalogue, which lives as long as the scene.
    const BocceShopConfig::BocceConfig* bocce = nullptr;
    engine::Ref<BocceShopTab> shopTab;

    void Init(const BocceShopConfig::BocceConfig* ball, BocceShopTab* tab);
    // The ball in use: nothing; locked: says how to unlock it; owned: uses it; else buys it when the
    // wallet covers the price, or opens the currency store on the price's currency.
    void OnClick();
};
