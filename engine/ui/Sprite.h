#pragma once
#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

// A widget that shows one sprite of an atlas, optionally filled only in part (progress bars, timers).
class Sprite : public Widget {
public:
    Sprite() = default;
    Sprite(const Sprite&) = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Sprite>(*this); }

    const std::string& atlas() const { return atlas_; }
    void SetAtlas(std::string atlas);
    const std::string& spriteName() const { return spriteName_; }
    void SetSpriteName(std::string name);
    // 0 to 1; values outside are clamped.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float fill);

private:
    std::string atlas_;
    std::string spriteName_;
    float fillAmount_ = 1;
};

}  // namespace engine
