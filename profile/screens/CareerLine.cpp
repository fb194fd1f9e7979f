/*
 * Slants and narrows a line sprite by its local z angle, places its shadow and scrolls its texture
 * on unscaled time while active. Initialize stores the sprite's width before UpdateShear changes
 * it, so repeated updates narrow from the same original width.
 */
#include "profile/screens/CareerLine.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"

namespace {

// The slant's share of shearmax at a line angle of a degrees.
float ShearFactor(float a) {
    // Each 90 degree span rises to full slant at 45 and falls back to 0: 30 and 60 both give 0.67,
    // while -30 and 330 both give -0.67.
    auto t = [](float v) { return engine::Mathf::Clamp01(v / 45.0f); };
    if (a > 0 && a < 45) return t(a);
    if (a >= 45 && a < 90) return 1 - t(a - 45);
    if (a > -45 && a < 0) return -(1 - t(a + 45));
    if (a > -90 && a <= -45) return -t(a + 90);
    if (a > 315) return -(1 - t(a - 315));
    if (a > 270 && a <= 315) return -t(a - 270);
    return 0;
}

}  // namespace

void CareerLine::Initialize() {
    if (initialized) return;
    initialized = true;
    sprite = GetComponent<engine::Sprite>();
    if (sprite) originalWidth = static_cast<float>(sprite->width());
}

void CareerLine::Init(bool active) {
    Initialize();
    isActive = active;
    UpdateShear();
}

void CareerLine::UpdateShear() {
    if (!sprite) return;
    const float a = transform().localEulerAngles().z;
    const float c = shearmax * ShearFactor(a);
    const float w = static_cast<float>(sprite->width());
    if (shadow) {
        shadow->SetHeight(sprite->height());
        engine::Transform& t = shadow->transform();
        const float x = a < 90 ? -w / 2 - shadowOffset.x : shadowOffset.x + w / 2;
        t.SetLocalPosition({x, shadowOffset.y, t.localPosition().z});
    }
    const float o = originalWidth;
    // With a width of 100 and a shear of 20 the length is about 102, so the sprite becomes 98
    // wide.
    const float length = std::sqrt(o * o + c * c);
    // Rounded half to even, as the engine's own rounding does.
    sprite->SetWidth(length > 0 ? static_cast<int>(std::nearbyint(o * o / length)) : 0);
    sprite->SetShear({0, c});
}

void CareerLine::Update() {
    if (!sprite || !isActive) return;
    tileOffset += engine::Time::UnscaledDeltaTime() * speed;
    // Wraps into 0..1 for a negative speed too: -0.25 becomes 0.75.
    tileOffset -= std::floor(tileOffset);
    sprite->SetTilingOffset({0, tileOffset});
}
