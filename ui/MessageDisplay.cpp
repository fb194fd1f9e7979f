/*
 * Each message runs as one routine, which sets both widgets transparent, tweens them in, waits,
 * tweens them out and deactivates the object.
 */
#include "ui/MessageDisplay.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Tween.h"
#include "ui/UITools.h"

namespace {

constexpr float kFadeSeconds = 0.2f;
// The fade-in and then 2 s fully shown.
constexpr float kShownSeconds = 2.2f;

void FadeTo(engine::Widget* widget, float alpha) {
    if (widget) engine::TweenAlpha::Begin(widget->gameObject(), kFadeSeconds, alpha);
}

}  // namespace

void MessageDisplay::Awake() {
    bckAlpha = kBckAlpha;
}

void MessageDisplay::TweenMessage(const std::string& message) {
    // Without this, the routine of an earlier message would go on and hide the object while the
    // new message shows.
    StopAllRoutines();
    gameObject()->SetActive(true);
    UITools::ChangeText(label.get(), message);
    StartRoutine(DoShowMessage());
}

engine::Routine MessageDisplay::DoShowMessage() {
    if (label) label->SetAlpha(0);
    if (bck) bck->SetAlpha(0);
    FadeTo(label.get(), 1);
    FadeTo(bck.get(), bckAlpha);
    co_yield engine::WaitForSeconds{kShownSeconds};
    FadeTo(label.get(), 0);
    FadeTo(bck.get(), 0);
    // Waits for the fade to end; hiding the object now would cut it off.
    co_yield engine::WaitForSeconds{kFadeSeconds};
    gameObject()->SetActive(false);
}
