/*
 * Passes each new sprite setting to Change together with the field it belongs to.
 */
#include "engine/ui/Sprite.h"

namespace engine {

void Sprite::SetAtlas(std::shared_ptr<const Atlas> atlas) {
    Change(atlas_, std::move(atlas));
}

void Sprite::SetSpriteName(std::string name) {
    Change(spriteName_, std::move(name));
}

void Sprite::SetFillAmount(float fill) {
    // Clamped before it reaches Change, so 1.5 is handled as 1.
    Change(fillAmount_, Mathf::Clamp01(fill));
}

void Sprite::SetShear(Vector2 shear) {
    Change(shear_, shear);
}

void Sprite::SetTilingOffset(Vector2 offset) {
    Change(tilingOffset_, offset);
}

}  // namespace engine
