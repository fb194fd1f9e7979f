#pragma once

namespace engine {
class SceneObject;
}
class DisplayPurchaseDialog;
class ShopLayer;

namespace ShopPrefabs {

struct Shop {
    ShopLayer* shop = nullptr;
    // The bought-ball pop-up, a modal screen of its own.
    DisplayPurchaseDialog* purchaseDialog = nullptr;
};

// The inactive shop screen "Shop" under `root`: the tabs "Balls" (the ball shelf, the free gift, the like
// button and the way to the customisation screen `customisation`), "Coins" and "Dollars" (the currency
// packs); and the bought-ball pop-up "BallBought".
Shop BuildShop(engine::SceneObject* root, engine::SceneObject* customisation);

}  // namespace ShopPrefabs
