#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "profile/BocceModelConfig.h"
#include "profile/records/BoccePropertyType.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class BocceAssembler;
class BocceCustomisationCamera;
class BocceCustomisationLayer;

// One part tab of the customisation screen: the look of that part on show, cycled with the arrows, and
// its price badge (owned, coins or premium).
class CustomisationTabController : public engine::Component {
public:
    engine::Ref<BocceCustomisationCamera> cam;
    BoccePropertyType modelType = BoccePropertyType::BocceBall;
    engine::Ref<BocceAssembler> bocceAssembler;
    int currentLooksIndex = 0;
    engine::Ref<BocceCustomisationLayer> customisationLayer;
    engine::Ref<engine::Sprite> dollarsSprite;
    engine::Ref<engine::Sprite> coinsSprite;
    engine::Ref<engine::Sprite> msgSprite;
    engine::Ref<engine::Label> dollarsLabel;
    engine::Ref<engine::Label> coinsLabel;
    engine::Ref<engine::Label> msgLabel;
    // "Look 2/4", for the reader of the screen.
    engine::Ref<engine::Label> lookLabel;

    // index + 1 forward, else index - 1, wrapping over `count` looks.
    static int UpdateIndex(int index, int count, bool forward);

    // Back to the saved look of the part type.
    void Init();
    void OnClick(bool forward);
    void OnClickRight() { OnClick(true); }
    void OnClickLeft() { OnClick(false); }
    void UpdatePrice();
    void OnSaveBocce();
    // Adds the look on show to the owned items when it is not owned.
    void OnBuyBocce();
    // The part of the tab (its type clamped to the asset's parts); null without parts.
    const BocceModelConfig::BoccePart* GetPart() const;
    // The look on show, its index clamped to the part's looks; null without looks.
    const BocceModelConfig::ModelLook* GetActiveLook() const;
    bool isActiveLookOwned() const;

protected:
    void OnEnable() override;

private:
    void ApplyLook();
};
