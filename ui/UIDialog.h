#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "ui/UIAnimationElement.h"

// The scene's one message box: a header, a text and one or two buttons, pushed modally on the screen
// stack. The answer goes to the callback of the last show call; with a callback the dialog stays open
// until the callback closes it (as a rule with Pop(true, true)), without one the answer closes it.
class UIDialog : public engine::Component {
public:
    using OnDialogComplete = engine::Delegate<void(bool)>;

    static engine::Ref<UIDialog> instance;

    OnDialogComplete onDialogComplete;
    engine::Ref<engine::Label> yesLabel;
    engine::Ref<engine::Label> noLabel;
    engine::Ref<engine::Label> okLabel;
    engine::Ref<engine::Label> headerLabel;
    engine::Ref<engine::Label> textLabel;
    engine::Ref<engine::SceneObject> yesObject;
    engine::Ref<engine::SceneObject> noObject;
    engine::Ref<engine::SceneObject> okObject;
    engine::Ref<engine::SceneObject> dialogObject;
    engine::Ref<engine::SceneObject> signInObject;
    engine::Ref<UIAnimationElement> animIn;

    static const std::array<std::string, 4> rateTexts;

    UIDialog();

    // A callback from a plain function.
    static OnDialogComplete Callback(std::function<void(bool)> fn);

    void ShowOk(const std::string& header, const std::string& text, const std::string& ok,
                const OnDialogComplete& onCompleteDialog = {});
    void ShowYesNo(const std::string& header, const std::string& text, const std::string& yes,
                   const std::string& no, const OnDialogComplete& onCompleteDialog = {});
    // The sign-in button keeps its own label.
    void ShowSignIn(const std::string& header, const std::string& text, const std::string& no,
                    const OnDialogComplete& onCompleteDialog = {});
    // "Rate" opens the store's rating page and records in the profile that the player rated (saved at once);
    // "Later" only closes.
    void ShowRate(const OnDialogComplete& onCompleteDialog = {});
    // Opens the currency store on its coins tab, whatever the amount.
    void ShowNotEnoughCoins(int neededCoins);

    // The positive answer (ok, yes, sign-in); the callback, if any, is cleared after it ran.
    void OnOk();
    // The negative answer (no); the callback stays.
    void OnCancel();
    void OnRateDone(bool success);

private:
    void SetButtons(bool yes, bool no, bool ok, bool signIn);
    // Pushes the dialog modally and replays its entry animation.
    void Present();
    // Pops the top layer with force, so even a dialog that is the only layer closes.
    static void Close();
};
