#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "profile/BocceShopConfig.h"

namespace engine {
class Sprite;
}

// A catalogue ball as an icon in layers: the ball in its colour, its pattern over it, and the background
// mask that shapes both.
class UIBocceBall : public engine::Component {
public:
    engine::Ref<engine::Sprite> ball;
    engine::Ref<engine::Sprite> pattern;
    engine::Ref<engine::Sprite> background;

    // Shows that ball's pattern, colours and background; a null ball is ignored.
    void SetBocceBall(const BocceShopConfig::BocceConfig* bocce);
};
