/*
 * Builds the parts a menu scene needs before and around its own screens: a loading layer, the
 * start-up panel, the start-up prize, the shared dialog and the navigation that owns the stack.
 * BuildMenuNavigation creates them, lets the caller add more through a callback, and only then
 * activates the navigation. BuildPlayerSettings instead adds one more screen to a navigation that
 * already exists.
 */
#include "screens/MenuStartupPrefabs.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "savedata/screens/StartupPanelController.h"
#include "screens/DailyPrizeWithImage.h"
#include "screens/PlayerSettingsLayer.h"
#include "ui/LoadingLayer.h"
#include "ui/MainNavigationManager.h"
#include "ui/UIDialog.h"
#include "ui/UIPrefabs.h"

using engine::Ref;
using engine::SceneObject;

namespace {

// Each state of the start-up is a separate child view, and the panel holds a reference to each.
StartupPanelController* StartupPanel(SceneObject* root) {
    SceneObject* object = UIPrefabs::AddScreen(root, "StartupPanel");
    auto* panel = object->AddComponent<StartupPanelController>();
    // Views are created switched off, so none shows until the controller picks one.
    auto view = [object](const char* name, const std::string& text) {
        SceneObject* v = SceneObject::Create(name, object);
        v->SetActive(false);
        UIPrefabs::AddLabel(v, "Text", text);
        return v;
    };
    panel->syncing = view("Syncing", "Syncing your progress with the cloud...");
    panel->loggingIn = view("LoggingIn", "Logging in...");
    panel->cantReachServer =
        view("CantReachServer", "Can't reach the server. Your progress stays on this device for now.");
    panel->versionOutOfDate = view("VersionOutOfDate",
                                   "Your progress in the cloud was saved by a newer version of the game. "
                                   "Update the game to continue from it.");
    UIPrefabs::AddButton(panel->versionOutOfDate.get(), "Update", "Update",
                         UIPrefabs::Tap(panel, &StartupPanelController::OnUpdate));
    // Both error views offer Continue and Quit, so the player is not stuck on either. Update was
    // added earlier and only to the outdated version's view, where it therefore comes first.
    for (SceneObject* errorView : {panel->cantReachServer.get(), panel->versionOutOfDate.get()}) {
        UIPrefabs::AddButton(errorView, "Continue", "Continue",
                             UIPrefabs::Tap(panel, &StartupPanelController::OnContinue));
        UIPrefabs::AddButton(errorView, "Quit", "Quit",
                             UIPrefabs::Tap(panel, &StartupPanelController::OnQuit));
    }
    return panel;
}

// The simple prize screen for the start-up, handed to the navigation as dailyPrize.
DailyPrizeWithImage* DailyPrize(SceneObject* root) {
    auto* prize = UIPrefabs::AddTitledScreen<DailyPrizeWithImage>(root, "DailyPrize", "Daily prize");
    prize->prizeLabel = UIPrefabs::AddLabel(prize->gameObject(), "Prize");
    UIPrefabs::AddButton(prize->gameObject(), "Collect", "Collect",
                         UIPrefabs::Tap(prize, &DailyPrizeWithImage::OnClick));
    return prize;
}

// One dialog object serves both ShowOk and ShowYesNo: it has the buttons for each form, and
// UIDialog holds every button object so that it can choose which to show.
UIDialog* Dialog(SceneObject* root) {
    SceneObject* object = UIPrefabs::AddScreen(root, "Dialog");
    auto* dialog = object->AddComponent<UIDialog>();
    dialog->dialogObject = object;
    dialog->headerLabel = UIPrefabs::AddLabel(object, "Header");
    dialog->textLabel = UIPrefabs::AddLabel(object, "Text");
    // label may be null, for a button whose caption is fixed. The others start empty and hand
    // their label to the dialog, which sets the text for each question.
    auto button = [object, dialog](const char* name, const char* caption, void (UIDialog::*answer)(),
                                   engine::Ref<engine::Label>* label) {
        UIPrefabs::CaptionedButton made =
            UIPrefabs::AddButton(object, name, caption, UIPrefabs::Tap(dialog, answer));
        if (label) *label = made.caption;
        return made.object;
    };
    // Yes, Ok and SignIn share OnOk; only No leads to OnCancel.
    dialog->yesObject = button("Yes", "", &UIDialog::OnOk, &dialog->yesLabel);
    dialog->noObject = button("No", "", &UIDialog::OnCancel, &dialog->noLabel);
    dialog->okObject = button("Ok", "", &UIDialog::OnOk, &dialog->okLabel);
    dialog->signInObject = button("SignIn", "Sign in", &UIDialog::OnOk, nullptr);
    return dialog;
}

}  // namespace

// startLayer must be a valid object, as it is registered below; configure may be empty. The
// navigation returned is already awake, so settings that the start-up stack depends on belong in
// configure.
MainNavigationManager* BuildMenuNavigation(SceneObject* root, SceneObject* startLayer,
                                           const std::function<void(MainNavigationManager&)>& configure) {
    SceneObject* loadingObject = SceneObject::Create("Loading", root);
    loadingObject->AddComponent<engine::Sprite>();
    auto* loading = loadingObject->AddComponent<LoadingLayer>();
    StartupPanelController* panel = StartupPanel(root);
    DailyPrizeWithImage* prize = DailyPrize(root);
    UIDialog* dialog = Dialog(root);

    // Filled in before it wakes: waking builds the start-up stack.
    SceneObject* navObject = SceneObject::Create("Navigation", root);
    navObject->SetActive(false);
    auto* navigation = navObject->AddComponent<MainNavigationManager>();
    navigation->loading = loading;
    navigation->startLayer = startLayer;
    navigation->startupLayer = panel;
    navigation->dailyPrize = prize;
    // The four basic screens are registered before configure runs, so whatever it adds comes after
    // them in the list.
    for (SceneObject* screen : {startLayer, panel->gameObject(), prize->gameObject(), dialog->gameObject()})
        navigation->objects.push_back(ScreenObject{Ref<SceneObject>(screen), true});
    if (configure) configure(*navigation);
    // Has to stay last: this wakes the navigation, which then needs its layers and its complete
    // list of objects.
    navObject->SetActive(true);
    return navigation;
}

// Builds and registers in one step, so the caller must not list the screen again. It replaces
// whatever navigation.settings held.
PlayerSettingsLayer* BuildPlayerSettings(SceneObject* root, MainNavigationManager& navigation) {
    auto* settings =
        UIPrefabs::AddTitledScreen<PlayerSettingsLayer>(root, "PlayerSettings", "Player settings");
    navigation.settings = settings;
    navigation.objects.push_back(ScreenObject{Ref<SceneObject>(settings->gameObject()), true});
    return settings;
}
