/*
 * Fills and shows the message box and passes the player's answer to the caller. ShowOk, ShowYesNo
 * and ShowSignIn choose the buttons, store the callback, set the labels and finish with Present;
 * ShowRate wraps its own handler around ShowYesNo. OnOk and OnCancel then call the stored
 * callback, or close the box when there is none. One callback is stored at a time, so a new show
 * call replaces the one before it.
 */
#include "ui/UIDialog.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/ConfigBase.h"
#include "platform/QZSupportMenu.h"
#include "profile/QZPlayerSettings.h"
#include "screens/CurrencyPurchaseLayer.h"
#include "ui/NavigationManager.h"

using engine::Ref;
using engine::SceneObject;

Ref<UIDialog> UIDialog::instance;

const std::array<std::string, 4> UIDialog::rateTexts = {
    "If you like this game, please Rate It! More ratings means more New Features!",
    "By rating this game you are helping us to keep adding new stuff to make it better!",
    "Like this Game? Give your support by Rating!",
    "We hope you enjoy this game! Please support us by Rating!",
};

namespace {
// The profile remembers that the player rated the game, at once on disk.
void RecordPlayerRated() {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    profile.Model().playerRatedApp = true;
    profile.Save();
}
void SetActive(const Ref<SceneObject>& object, bool active) {
    // Empty references are skipped here and in SetText, so a dialog without, say, a sign-in button
    // still works.
    if (object) object->SetActive(active);
}
void SetText(const Ref<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
NavigationManager* Navigation() {
    // Returns null after logging when there is no stack, so callers have to test the result.
    NavigationManager* nav = NavigationManager::instance.get();
    if (!nav) engine::Log::Error("UIDialog: no screen stack in the scene");
    return nav;
}
}  // namespace

// The dialog may sit on an object that stays inactive until it is first shown, so it registers itself as
// soon as it exists rather than when it wakes.
UIDialog::UIDialog() {
    // If several dialogs are constructed, the last one is the registered instance.
    instance = this;
}

UIDialog::OnDialogComplete UIDialog::Callback(std::function<void(bool)> fn) {
    OnDialogComplete d;
    d.Add(std::move(fn));
    return d;
}

// Sets all four buttons on every call, so none stays visible from the previous use of the same
// dialog.
void UIDialog::SetButtons(bool yes, bool no, bool ok, bool signIn) {
    SetActive(yesObject, yes);
    SetActive(noObject, no);
    SetActive(okObject, ok);
    SetActive(signInObject, signIn);
}

void UIDialog::Present() {
    if (NavigationManager* nav = Navigation()) nav->PushModal(dialogObject.get());
    // Plays even if the push failed for want of a stack.
    if (animIn) animIn->Play();
}

void UIDialog::Close() {
    // Pop acts on the top layer, so the dialog has to be on top when it is answered.
    if (NavigationManager* nav = Navigation()) nav->Pop(true, true);
}

void UIDialog::ShowOk(const std::string& header, const std::string& text, const std::string& ok,
                      const OnDialogComplete& onCompleteDialog) {
    SetButtons(false, false, true, false);
    // The default argument is an empty delegate, so a call without a callback also drops the
    // previous caller's and the answer cannot reach it.
    onDialogComplete = onCompleteDialog;
    SetText(headerLabel, header);
    SetText(textLabel, text);
    SetText(okLabel, ok);
    Present();
}

void UIDialog::ShowYesNo(const std::string& header, const std::string& text, const std::string& yes,
                         const std::string& no, const OnDialogComplete& onCompleteDialog) {
    SetButtons(true, true, false, false);
    onDialogComplete = onCompleteDialog;
    SetText(headerLabel, header);
    SetText(textLabel, text);
    SetText(yesLabel, yes);
    SetText(noLabel, no);
    Present();
}

void UIDialog::ShowSignIn(const std::string& header, const std::string& text, const std::string& no,
                          const OnDialogComplete& onCompleteDialog) {
    // "No" and sign-in are the two choices here; sign-in is the positive answer, so it reports
    // true.
    SetButtons(false, true, false, true);
    onDialogComplete = onCompleteDialog;
    SetText(headerLabel, header);
    SetText(textLabel, text);
    SetText(noLabel, no);
    Present();
}

void UIDialog::ShowRate(const OnDialogComplete& onCompleteDialog) {
    // The index must stay within 0 to 3, so the 4 has to change together with the size of
    // rateTexts.
    const std::string& text = rateTexts[static_cast<size_t>(engine::Random::Range(0, 4))];
    // The handlers hold a Ref instead of the bare this, so an answer that comes after the dialog
    // was destroyed skips OnRateDone.
    Ref<UIDialog> self(this);
    OnDialogComplete handler;
    if (onCompleteDialog.Empty()) {
        handler.Add([self](bool success) {
            if (self) self->OnRateDone(success);
        });
    } else {
        // The caller's delegate is captured by copy because the parameter is a reference that may
        // end with this call. OnRateDone closes the dialog before the delegate runs, so unlike a
        // ShowYesNo callback this one must not pop the dialog itself: that would hit the layer
        // below.
        handler.Add([self, onCompleteDialog](bool success) {
            if (self) self->OnRateDone(success);
            onCompleteDialog.Invoke(success);
            if (success) RecordPlayerRated();
        });
    }
    ShowYesNo("Your Support Counts!", text, "Rate", "Later", handler);
}

void UIDialog::ShowNotEnoughCoins(int /*neededCoins*/) {
    NavigationManager* nav = Navigation();
    if (!nav) return;
    // Uses neither the labels nor the stored callback of this dialog. Without a stack or a store
    // layer nothing opens.
    if (auto* store = nav->GetObject<CurrencyPurchaseLayer>()) store->Show(CurrencyType::coins, nullptr);
}

void UIDialog::OnOk() {
    if (onDialogComplete.Empty()) {
        Close();
        return;
    }
    // A copy, since the callback may show the dialog again and so replace the stored one.
    OnDialogComplete callback = onDialogComplete;
    callback.Invoke(true);
    onDialogComplete.Clear();
}

void UIDialog::OnCancel() {
    if (onDialogComplete.Empty()) {
        Close();
        return;
    }
    // Invoked from a copy for the same reason as in OnOk: a show call made inside it would
    // overwrite the delegate while it runs.
    OnDialogComplete callback = onDialogComplete;
    callback.Invoke(false);
}

void UIDialog::OnRateDone(bool success) {
    if (success) {
        const ConfigBase* config = ConfigBase::TryInstance();
        // The configuration may be absent; the rating page is then requested with an empty
        // provider name.
        QZSupportMenu::instance().showRateApp(config ? config->rateProvider : std::string());
        RecordPlayerRated();
    }
    // Runs for both answers, since ShowRate always stores a handler and OnOk and OnCancel then
    // leave closing to it.
    Close();
}
