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

void Sprite::SetShear(Vector2 shear) {
    if (shear_ == shear) return;
    shear_ = shear;
    MarkAsChanged();
}

void Sprite::SetTilingOffset(Vector2 offset) {
    if (tilingOffset_ == offset) return;
    tilingOffset_ = offset;
    MarkAsChanged();
}

}  // namespace engine
