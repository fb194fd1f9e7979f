#pragma once
#include "engine/core/Ref.h"
#include "ui/UILayer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class Particle2D;

// A second presentation of the daily prize: today's and tomorrow's prize and a collect button, green while
// the prize is due. It closes itself when nothing is due; collecting shows what was won.
class DailyPrizeLayer : public UILayer {
public:
    engine::Ref<engine::Sprite> coinSprite;
    engine::Ref<engine::Label> collectText;
    engine::Ref<engine::Label> coinLabel;
    engine::Ref<engine::Sprite> button;
    engine::Ref<engine::Label> tomorrowCoins;
    engine::Ref<Particle2D> particles;

    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetView();
};
