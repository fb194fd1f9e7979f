#pragma once
#include <memory>
#include <string>

#include "engine/ui/Atlas.h"
#include "engine/ui/Widget.h"

namespace engine {

// A widget that shows one sprite of an atlas, optionally filled only in part (progress bars, timers).
class Sprite : public Widget {
public:
    Sprite() = default;
    Sprite(const Sprite&) = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Sprite>(*this); }

    // None when the sprite has no atlas.
    const std::shared_ptr<const Atlas>& atlas() const { return atlas_; }
    void SetAtlas(std::shared_ptr<const Atlas> atlas);
    // The atlas's entry for the sprite name, or null.
    const Atlas::SpriteData* spriteData() const { return atlas_ ? atlas_->GetSprite(spriteName_) : nullptr; }
    const std::string& spriteName() const { return spriteName_; }
    void SetSpriteName(std::string name);
    // 0 to 1; values outside are clamped.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float fill);
    // Slants the quad: its top edge moves by shear.x and its right edge by shear.y.
    Vector2 shear() const { return shear_; }
    void SetShear(Vector2 shear);
    // Shifts a tiled texture along the sprite, in tiles.
    Vector2 tilingOffset() const { return tilingOffset_; }
    void SetTilingOffset(Vector2 offset);

private:
    std::shared_ptr<const Atlas> atlas_;
    std::string spriteName_;
    float fillAmount_ = 1;
    Vector2 shear_;
    Vector2 tilingOffset_;
};

}  // namespace engine
