/*
 * Two shop buttons that follow the player's profile by asking it on every update. FreeCoinsButton
 * repaints fully when the gift becomes due or stops being due, and in between rewrites just the
 * countdown. FBLikeButton writes its amount once, then shows or hides its target by the liked
 * flag.
 */
#include "screens/FreeCoinsButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/QZFormat.h"
#include "platform/QZSupportMenu.h"
#include "profile/QZPlayerSettings.h"
#include "ui/UIDialog.h"
#include "ui/UITools.h"

namespace {
// "+50 Coins".
std::string CoinsText(int amount) {
    std::string text = "+";
    text += std::to_string(amount);
    text += " Coins";
    return text;
}
}  // namespace

void FreeCoinsButton::OnEnable() {
    if (!button) button = gameObject()->GetComponent<engine::Sprite>();
    UpdateButton();
}

void FreeCoinsButton::UpdateButton() {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    isButtonActive = profile.isNextCoinsActive();
    // From here on isButtonActive reflects the profile; before that its false is only the starting
    // value, and Update repaints whatever the state.
    known_ = true;
    UITools::ChangeSprite(button.get(), isButtonActive ? "btn-green" : "btn-red");
    UITools::ChangeText(coinText.get(), isButtonActive
                                            ? CoinsText(profile.FreeCoins())
                                            : QZFormat::FormatTimeSpan(profile.TimeTillNextCoinsActive()));
}

void FreeCoinsButton::Update() {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    const bool due = profile.isNextCoinsActive();
    // When the countdown ends, due turns true while isButtonActive is still false, which brings
    // the full repaint. While both are true nothing is written.
    if (!known_ || due != isButtonActive)
        UpdateButton();
    else if (!due)
        UITools::ChangeText(coinText.get(), QZFormat::FormatTimeSpan(profile.TimeTillNextCoinsActive()));
}

void FreeCoinsButton::OnClick() {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    // The profile is asked directly, since isButtonActive is only as fresh as the last repaint.
    if (!profile.isNextCoinsActive()) {
        if (UIDialog* dialog = UIDialog::instance.get())
            dialog->ShowOk("Free Coins Unavailable", "No free coins available. Check back later", "Ok");
        return;
    }
    profile.CollectFreeCoins();
    UpdateButton();
}

void FBLikeButton::OnEnable() {
    // The amount is written on the first enabling only, so showing the button again does not
    // rewrite the label.
    if (!labelled_) {
        labelled_ = true;
        UITools::ChangeText(ballText.get(), CoinsText(QZPlayerSettings::instance().CoinsForLike()));
    }
    Follow();
}

void FBLikeButton::Update() {
    Follow();
}

void FBLikeButton::Follow() {
    engine::SceneObject* shown = target ? target.get() : gameObject();
    // The two values are equal in just the two wrong states, shown though liked and hidden though
    // not liked, so SetActive is called only when something has to change.
    const bool liked = QZPlayerSettings::instance().Model().playerLikedFacebookPage;
    // Hiding its own object stops this component too: once liked, it stays hidden.
    if (shown->activeSelf() == liked) shown->SetActive(!liked);
}

void FBLikeButton::OnClick() {
    // The click changes nothing on the button; Follow hides it once the profile's flag is set.
    QZSupportMenu::instance().showFacebookLike();
}
