/*
 * Starts the shop once, on whichever comes first of ShowTab, enabling or an update, so ShowTab
 * works before the screen has ever been shown; the ad banner is hidden while the screen is
 * enabled.
 */
#include "screens/ShopLayer.h"

#include "engine/core/SceneObject.h"
#include "platform/Ads.h"
#include "ui/UITabButton.h"
#include "ui/UITabController.h"

engine::Ref<ShopLayer> ShopLayer::instance;

void ShopLayer::StartShop() {
    if (started) return;
    instance = this;
    mTabController = gameObject()->GetComponentInChildren<UITabController>(true);
    started = true;
}

void ShopLayer::ShowTab(TabEnum type) {
    StartShop();
    for (const TabDesc& desc : tabDesc) {
        if (desc.type != type) continue;
        if (UITabController* controller = mTabController.get()) controller->SelectTab(desc.tab.get());
        return;
    }
}

void ShopLayer::OnEnable() {
    StartShop();
    Ads::instance().hideBanner(true);
}

void ShopLayer::OnDisable() {
    Ads::instance().hideBanner(false);
}

void ShopLayer::Update() {
    StartShop();
    UILayer::Update();
}

void ShopLayer::OnDestroy() {
    // Another shop may have registered itself since; its pointer must stay.
    if (instance.get() == this) instance = nullptr;
}
