/*
 * Fills one ad icon from its config and passes taps on to the ad bundle. Init keeps a copy of the
 * config, which OnClick reads later; a tap before Init, or on an ad without a link, does nothing.
 */
#include "platform/screens/AdItemButton.h"

#include "engine/core/SceneObject.h"
#include "platform/AdBundle.h"

void AdItemButton::Init(const AdConfigModel& ad) {
    model = ad;
    sprite = GetComponent<engine::Sprite>();
    if (engine::Sprite* icon = sprite.get()) icon->SetSpriteName(ad.iconImage.value_or(""));
    if (engine::Label* label = caption.get()) label->SetText(ad.actionLink.value_or(""));
    if (engine::Sprite* mark = badge.get()) {
        const std::string image = ad.badgeImage.value_or("");
        // Set either way, so a badge left active in the template disappears for an ad without a
        // badge image.
        mark->gameObject()->SetActive(!image.empty());
        if (!image.empty()) mark->SetSpriteName(image);
    }
}

void AdItemButton::OnClick() {
    if (!model || model->actionLink.value_or("").empty()) return;
    if (AdBundle* ads = AdBundle::instance()) ads->ReportAdClick(*model);
}
