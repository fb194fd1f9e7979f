#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "ui/UILayer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class BocceAssembler;
class BocceCustomisationCamera;
class CustomisationTabController;
class UITabController;

// The ball customisation: one tab per part type cycles through that part's looks on a 3D stage ball. The
// screen sums the prices of the looks on show that are not owned, shows the accuracy they give, and
// either saves the selection and leaves (nothing to pay) or buys the missing looks. Nothing reaches the
// profile before a save, and every activation starts again from the saved looks.
class BocceCustomisationLayer : public UILayer {
public:
    // What the looks on show cost and give.
    struct CurrentBocceInfo {
        int coins = 0;
        int dollars = 0;
        float accuracy = 0.1f;

        bool needsCoins() const;
        bool needsDollars() const;
        bool isAffordable() const { return !needsCoins() && !needsDollars(); }
        bool isCostingMoney() const { return coins > 0 || dollars > 0; }
    };

    engine::Ref<BocceAssembler> bocceAssembler;
    engine::Ref<engine::SceneObject> bocceCustomizationView;
    engine::Ref<BocceCustomisationCamera> cam;
    engine::Ref<UITabController> tabController;
    engine::Ref<engine::Sprite> saveButtonSprite;
    engine::Ref<engine::Label> saveButtonText;
    engine::Ref<engine::Label> saveButtonPrice;
    engine::Material shopBocceMaterial{"ShopBocce"};
    std::vector<engine::Ref<engine::SceneObject>> hideLayers;
    std::vector<engine::Ref<CustomisationTabController>> tabs;
    engine::Ref<engine::Sprite> aimSlider;
    // The accuracy as a percentage, for the reader of the screen.
    engine::Ref<engine::Label> aimLabel;

    // 0.1 for the shortest summed aiming line of the asset's range, 0.9 for the longest.
    static float AccuracyFor(float lineLength, float min, float max);
    // "150(Coin)", "20(O$)", "150(Coin) and 20(O$)": the parts given, as plain integers.
    static std::string AmountText(int coins, bool withCoins, int dollars, bool withDollars);

    CurrentBocceInfo GetCurrentBocceInfo() const;
    void UpdateDisplay();
    void ResetBocce();
    void SaveBocce();
    void SaveBocceAndExit();
    // Pays for and owns the missing looks, then saves; a selection the balances don't cover is not bought
    // (the "Not enough money!" dialog comes instead).
    void BuyBocce();
    void GoToShop();
    void OnModelUpdated();

    void OnClick();
    void OnRight();
    void OnLeft();
    void OnExit();
    void OnShowAimInfo();
    void Exit();
    void OnSave(bool save);
    void OnNotEnoughMoney(bool toShop);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Replaces the base step: the back key asks before leaving (OnExit).
    void Update() override;

private:
    CustomisationTabController* ActiveTab() const;
    void ShowNotEnoughMoney(const CurrentBocceInfo& info);
};
