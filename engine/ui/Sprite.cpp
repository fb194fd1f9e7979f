#include "engine/ui/Sprite.h"

namespace engine {

void Sprite::SetAtlas(std::shared_ptr<const Atlas> atlas) {
    if (atlas_ == atlas) return;
    atlas_ = std::move(atlas);
    MarkAsChanged();
}

void Sprite::SetSpriteName(std::string name) {
    if (spriteName_ == name) return;
    spriteName_ = std::move(name);
    MarkAsChanged();
}

void Sprite::SetFillAmount(float fill) {
    fill = Mathf::Clamp01(fill);
    if (fillAmount_ == fill) return;
    fillAmount_ = fill;
    MarkAsChanged();
}

}  // namespace engine
