/*
 * Fills a full-screen ad layer, pushes it on the screen stack and reports the showing; either
 * button pops it again. The ad kept by ShowAd is what OnOK later reports as clicked, while
 * OnCancel reports nothing.
 */
#include "platform/screens/InterstitialAdLayer.h"

#include "platform/AdBundle.h"
#include "ui/NavigationManager.h"

void InterstitialAdLayer::ShowAd(const std::optional<MessageAdConfigModel>& ad) {
    AdBundle* ads = AdBundle::instance();
    // Returning before any change leaves the previous model and texts as they were.
    if (!ad || !ads || !ads->isNetworkAvailable()) return;
    model = ad;
    if (engine::Label* label = title.get()) label->SetText(ad->title.value_or(""));
    if (engine::Label* label = subtitles.get()) label->SetText(ad->subtitle.value_or(""));
    if (engine::Sprite* sprite = icon.get()) sprite->SetSpriteName(ad->iconImage.value_or(""));
    if (engine::Sprite* sprite = screenshot.get()) sprite->SetSpriteName(ad->screenshotImage.value_or(""));
    if (NavigationManager* nav = NavigationManager::instance.get()) nav->Push(gameObject(), false, true);
    ads->ReportShown(*ad);
}

void InterstitialAdLayer::OnOK() {
    // Still empty if no ad was ever shown; the layer is popped all the same.
    if (model)
        if (AdBundle* ads = AdBundle::instance()) ads->ReportAdClick(*model);
    if (NavigationManager* nav = NavigationManager::instance.get()) nav->Pop(false, true);
}

void InterstitialAdLayer::OnCancel() {
    if (NavigationManager* nav = NavigationManager::instance.get()) nav->Pop(false, true);
}
