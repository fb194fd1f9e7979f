/*
 * Runs one line of the quick-message menu, from finding its label and star to sending its text or
 * changing its favourite mark. BindParts has to come before Init, because Init writes through the
 * references that BindParts finds. After that the two taps work alone: one goes to the match
 * controller and closes the menu through the HUD, the other updates the profile, then the star,
 * then tells the HUD.
 */
#include "match/MessageButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/QZDebug.h"
#include "match/MatchController.h"
#include "match/MatchUI.h"
#include "profile/QZPlayerSettings.h"
#include "ui/UIPrefabs.h"

namespace {
// Clears the button's taps before adding the new one, so one tap runs one action even if the parts
// are bound twice. An object without a button is left alone.
void Bind(engine::SceneObject* object, std::function<void()> tap) {
    if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr) {
        button->onClick.Clear();
        button->onClick.Add(std::move(tap));
    }
}
}  // namespace

void MessageButton::SetStar(bool favourite) {
    if (engine::Sprite* star = fav.get()) star->SetAlpha(favourite ? kFavouriteAlpha : kPlainAlpha);
}

void MessageButton::BindParts() {
    engine::SceneObject* label = gameObject()->FindChild("Label");
    engine::SceneObject* star = gameObject()->FindChild("Star");
    message = label ? label->GetComponent<engine::Label>() : nullptr;
    fav = star ? star->GetComponent<engine::Sprite>() : nullptr;
    Bind(gameObject(), UIPrefabs::Tap(this, &MessageButton::OnClick));
    Bind(star, UIPrefabs::Tap(this, &MessageButton::OnFavourite));
}

void MessageButton::Init(const std::string& text, bool favourite) {
    if (engine::Label* label = message.get()) label->SetText(text);
    SetStar(favourite);
    match = MatchController::Instance();
}

// The menu closes even when there is no controller or label to send with.
void MessageButton::OnClick() {
    QZDebug::DebugLog("Sending message");
    if (MatchController* controller = match.get(); controller && message)
        controller->SendPresetMessage(message->text());
    if (MatchUI* hud = ui.get()) hud->OnMessagesClosed();
}

void MessageButton::OnFavourite() {
    QZDebug::DebugLogError("Favouriting message");
    if (!message) return;
    const std::string text = message->text();
    QZPlayerSettings& settings = QZPlayerSettings::instance();
    // The profile decides the new state, not the star's look: a line not yet marked is added and
    // its star goes to alpha 1, and a second tap removes it and returns the star to 0.5. The text
    // itself is the key.
    const bool favourite = !settings.isMessageFavourite(text);
    if (favourite)
        settings.addMultiplayerMessage(text);
    else
        settings.removeMultiplayerMessage(text);
    SetStar(favourite);
    if (MatchUI* hud = ui.get()) hud->MessageWasFavourited();
}
