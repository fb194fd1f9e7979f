#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// The full-screen panel in front of the menu while the first cloud sync runs, pushed on the screen stack
// like a screen. It shows one of its four views at a time. It is no screen of its own, so the back key
// leaves it up.
class StartupPanelController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> syncing;
    engine::Ref<engine::SceneObject> loggingIn;
    engine::Ref<engine::SceneObject> cantReachServer;
    engine::Ref<engine::SceneObject> versionOutOfDate;

    void Init() { ShowOnly(syncing); }
    void LogIn() { ShowOnly(loggingIn); }
    void DisplayCantReachServer() { ShowOnly(cantReachServer); }
    void DisplayVersionOutOfDate() { ShowOnly(versionOutOfDate); }
    // Closes the panel: pops it when it is the top screen.
    void FinishStartup();

    // Buttons.
    // No sync when the application goes, then it quits at once.
    void OnQuit();
    void OnContinue() { FinishStartup(); }
    void OnUpdate();

private:
    void ShowOnly(const engine::Ref<engine::SceneObject>& view);
};
