#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/records/InAppAdsModel.h"
#include "ui/UILayer.h"

// A full-screen message ad for one of the maker's apps.
class InterstitialAdLayer : public UILayer {
public:
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> subtitles;
    engine::Ref<engine::Sprite> icon;
    engine::Ref<engine::Sprite> screenshot;
    std::optional<MessageAdConfigModel> model;

    // Shows the ad on the screen stack and counts the showing; nothing when offline.
    void ShowAd(const std::optional<MessageAdConfigModel>& ad);
    // Bound to its buttons.
    void OnOK();
    void OnCancel();
};
