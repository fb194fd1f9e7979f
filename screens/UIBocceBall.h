#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "profile/BocceShopConfig.h"

namespace engine {
class Sprite;
}

// A catalogue ball as an icon of five layer sprites over the icon's own widget: a disc shadow under it,
// the body in the ball's colour, the pattern, a light overlay and a shade. The layers are made from the
// template as needed and kept for reuse; they draw in that order above the icon.
class UIBocceBall : public engine::Component {
public:
    static constexpr size_t kLayerCount = 5;

    std::vector<engine::Ref<engine::Sprite>> sprites;
    engine::Ref<engine::Sprite> spriteTemplate;
    // Size of the disc shadow relative to the icon (x, y).
    engine::Vector3 shadowScale{1, 0.25f, 1};
    // Offset of the disc shadow in units of its own size (x, y).
    engine::Vector3 shadowDisplace{0, 0, 0};
    engine::Color color = engine::Color::white();
    engine::Color patternColor = engine::Color::black();
    std::optional<std::string> patternSpriteName;
    std::string bckSpriteName = "BocceMask";

    // Takes that ball's pattern, colours and body sprite and rebuilds; a null ball is ignored.
    void SetBocceBall(const BocceShopConfig::BocceConfig* bocce);
    // Rebuilds the layers from the fields; nothing without a template.
    void Init();
};
