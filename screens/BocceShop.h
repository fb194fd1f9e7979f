#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "profile/BocceShopConfig.h"

namespace engine {
class Prefab;
class ScrollView;
class Table;
}  // namespace engine
class BocceShopItem;

// The ball page of the shop; it shows the top bar.
class BocceShop : public engine::Component {
public:
    void Refresh() {}

protected:
    void OnEnable() override;
};

// A shelf: the catalogue balls of some types, all of them or only the owned or not owned ones. Rows are
// pooled: a refresh reuses them in order, names them by index and hides the surplus.
class BocceShopTab : public engine::Component {
public:
    enum class ShowType { OnlyShowOwned = 0, OnlyShowNotOwned = 1, ShowAll = 2 };

    // One row; its object holds a BocceShopItem.
    const engine::Prefab* shopItemTemplate = nullptr;
    engine::Ref<engine::Table> table;
    engine::Ref<engine::ScrollView> scroll;
    std::vector<BocceShopConfig::BocceType> types;
    ShowType showType = ShowType::ShowAll;
    std::vector<engine::Ref<BocceShopItem>> shopItems;

    std::vector<const BocceShopConfig::BocceConfig*> GetList() const;
    void Refresh(bool scrollToTop);

protected:
    void OnEnable() override;

private:
    engine::RoutineHandle align_ = 0;
};
