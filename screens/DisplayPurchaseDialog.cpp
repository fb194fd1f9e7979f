/*
 * Runs the pop-up as a single routine: ShowBocceBall sets the ball, pushes the pop-up and starts
 * Show, which ends by popping it. The handle in show_ is 0 when no show is under way.
 */
#include "screens/DisplayPurchaseDialog.h"

#include "engine/core/SceneObject.h"
#include "screens/UIBocceBall.h"
#include "ui/NavigationManager.h"
#include "ui/UIAnimationElement.h"

void DisplayPurchaseDialog::ShowBocceBall(const BocceShopConfig::BocceConfig* bocce) {
    if (UIBocceBall* icon = bocceBall.get()) icon->SetBocceBall(bocce);
    if (NavigationManager* nav = NavigationManager::instance.get()) nav->PushModal(gameObject());
    // A show still running is stopped first, or its pop would cut the new ball's time short.
    if (show_) StopRoutine(show_);
    show_ = StartRoutine(Show());
}

engine::Routine DisplayPurchaseDialog::Show() {
    // A restarted show may have interrupted either animation, so both are stopped.
    if (UIAnimationElement* in = inAnimation.get()) in->Stop();
    if (UIAnimationElement* out = outAnimation.get()) out->Stop();
    if (UIAnimationElement* in = inAnimation.get()) {
        in->Play();
        while (inAnimation && inAnimation->isPlaying()) co_yield engine::NextFrame{};
    }
    co_yield engine::WaitForSeconds{delay};
    if (UIAnimationElement* out = outAnimation.get()) {
        out->Play();
        while (outAnimation && outAnimation->isPlaying()) co_yield engine::NextFrame{};
    }
    show_ = 0;
    // Only the pop-up itself: a screen opened over it meanwhile stays.
    NavigationManager::PopIfOnTop(gameObject());
}
