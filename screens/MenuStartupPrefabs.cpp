#include "screens/MenuStartupPrefabs.h"

#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "savedata/StartupPanelController.h"
#include "screens/DailyPrizeWithImage.h"
#include "screens/PlayerSettingsLayer.h"
#include "ui/LoadingLayer.h"
#include "ui/MainNavigationManager.h"
#include "ui/UIDialog.h"

using engine::Ref;
using engine::SceneObject;

namespace {

engine::Label* Text(SceneObject* parent, const char* name, const std::string& text = "") {
    auto* label = SceneObject::Create(name, parent)->AddComponent<engine::Label>();
    label->SetText(text);
    return label;
}

// A button with its caption; `label` receives the caption's label.
SceneObject* Button(SceneObject* parent, const char* name, const std::string& caption,
                    std::function<void()> tap, engine::Label** label = nullptr) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->AddComponent<engine::HitArea>();
    object->AddComponent<engine::Button>()->onClick.Add(std::move(tap));
    engine::Label* text = Text(object, "Label", caption);
    if (label) *label = text;
    return object;
}

SceneObject* Screen(SceneObject* root, const char* name) {
    SceneObject* object = SceneObject::Create(name, root);
    object->SetActive(false);
    return object;
}

// Calls `method` of the component while it lives.
template <class T>
std::function<void()> Tap(T* component, void (T::*method)()) {
    return [ref = Ref<T>(component), method] {
        if (T* live = ref.get()) (live->*method)();
    };
}

StartupPanelController* StartupPanel(SceneObject* root) {
    SceneObject* object = Screen(root, "StartupPanel");
    auto* panel = object->AddComponent<StartupPanelController>();
    auto view = [object](const char* name, const std::string& text) {
        SceneObject* v = SceneObject::Create(name, object);
        v->SetActive(false);
        Text(v, "Text", text);
        return v;
    };
    panel->syncing = view("Syncing", "Syncing your progress with the cloud...");
    panel->loggingIn = view("LoggingIn", "Logging in...");
    panel->cantReachServer =
        view("CantReachServer", "Can't reach the server. Your progress stays on this device for now.");
    panel->versionOutOfDate = view("VersionOutOfDate",
                                   "Your progress in the cloud was saved by a newer version of the game. "
                                   "Update the game to continue from it.");
    Button(panel->versionOutOfDate.get(), "Update", "Update", Tap(panel, &StartupPanelController::OnUpdate));
    for (SceneObject* errorView : {panel->cantReachServer.get(), panel->versionOutOfDate.get()}) {
        Button(errorView, "Continue", "Continue", Tap(panel, &StartupPanelController::OnContinue));
        Button(errorView, "Quit", "Quit", Tap(panel, &StartupPanelController::OnQuit));
    }
    return panel;
}

// An inactive screen with its component and a title.
template <class T>
T* TitledScreen(SceneObject* root, const char* name, const std::string& title) {
    SceneObject* object = Screen(root, name);
    auto* component = object->AddComponent<T>();
    Text(object, "Title", title);
    return component;
}

DailyPrizeWithImage* DailyPrize(SceneObject* root) {
    auto* prize = TitledScreen<DailyPrizeWithImage>(root, "DailyPrize", "Daily prize");
    prize->prizeLabel = Text(prize->gameObject(), "Prize");
    Button(prize->gameObject(), "Collect", "Collect", Tap(prize, &DailyPrizeWithImage::OnClick));
    return prize;
}

UIDialog* Dialog(SceneObject* root) {
    SceneObject* object = Screen(root, "Dialog");
    auto* dialog = object->AddComponent<UIDialog>();
    dialog->dialogObject = object;
    dialog->headerLabel = Text(object, "Header");
    dialog->textLabel = Text(object, "Text");
    engine::Label* label = nullptr;
    dialog->yesObject = Button(object, "Yes", "", Tap(dialog, &UIDialog::OnOk), &label);
    dialog->yesLabel = label;
    dialog->noObject = Button(object, "No", "", Tap(dialog, &UIDialog::OnCancel), &label);
    dialog->noLabel = label;
    dialog->okObject = Button(object, "Ok", "", Tap(dialog, &UIDialog::OnOk), &label);
    dialog->okLabel = label;
    dialog->signInObject = Button(object, "SignIn", "Sign in", Tap(dialog, &UIDialog::OnOk));
    return dialog;
}

}  // namespace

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
    for (SceneObject* screen : {startLayer, panel->gameObject(), prize->gameObject(), dialog->gameObject()})
        navigation->objects.push_back(ScreenObject{Ref<SceneObject>(screen), true});
    if (configure) configure(*navigation);
    navObject->SetActive(true);
    return navigation;
}

PlayerSettingsLayer* BuildPlayerSettings(SceneObject* root, MainNavigationManager& navigation) {
    auto* settings = TitledScreen<PlayerSettingsLayer>(root, "PlayerSettings", "Player settings");
    navigation.settings = settings;
    navigation.objects.push_back(ScreenObject{Ref<SceneObject>(settings->gameObject()), true});
    return settings;
}
