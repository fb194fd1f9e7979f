#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/records/InAppAdsModel.h"

// One icon of the ad panel; a tap opens the advertised app's (or publisher's) store page.
class AdItemButton : public engine::Component {
public:
    std::optional<AdConfigModel> model;
    engine::Ref<engine::Sprite> sprite;
    // Optional, set in the template.
    engine::Ref<engine::Sprite> badge;
    // Optional: names the ad on displays that show no sprites.
    engine::Ref<engine::Label> caption;

    void Init(const AdConfigModel& ad);
    // Bound to the icon's button.
    void OnClick();
};
