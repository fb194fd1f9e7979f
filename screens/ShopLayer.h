#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "ui/UILayer.h"

class UITabButton;
class UITabController;

// The shop: a tabbed screen with the ball shelves and the currency packs. Other screens open it on a tab
// (the ball customisation on the coins or the premium tab).
class ShopLayer : public UILayer {
public:
    enum class TabEnum { Shoes = 0, Coins = 1, Dollars = 2 };

    // Which tab button stands for which tab.
    struct TabDesc {
        TabEnum type = TabEnum::Shoes;
        engine::Ref<UITabButton> tab;
    };

    // The shop of the loaded menu scene; null when there is none.
    static engine::Ref<ShopLayer> instance;

    std::vector<TabDesc> tabDesc;
    engine::Ref<UITabController> mTabController;
    bool started = false;

    // Selects the tab of that type, starting the screen first; nothing when no tab has that type.
    void ShowTab(TabEnum type);
    void ShowShopTab() { ShowTab(TabEnum::Coins); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartShop();
};
