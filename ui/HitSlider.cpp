/*
 * Measures the sprite on enabling and places the slider around local x 0: at width 200, a fraction
 * of 0.25 gives x = -50.
 */
#include "ui/HitSlider.h"

#include "engine/ui/Sprite.h"

void HitSlider::OnEnable() {
    if (auto* sprite = GetComponent<engine::Sprite>()) width = static_cast<float>(sprite->width());
    UpdateSlider(0);
}

void HitSlider::UpdateSlider(float fractionalExtension) {
    if (slider) slider->transform().SetLocalPosition({width * fractionalExtension - width * 0.5f, 0, 0});
}
