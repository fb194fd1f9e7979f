#include "ui/MainNavigationManager.h"

#include "engine/core/Engine.h"
#include "ui/MenuStartupFlow.h"

using engine::SceneObject;

MainNavigationManager::MainParameters MainNavigationManager::InitParameters;

void MainNavigationManager::Awake() {
    // A tournament of a previous engine run would be a dangling pointer.
    static bool resetWithEngine = [] {
        engine::Engine::AfterReset().Add([] { InitParameters = MainParameters{}; });
        return true;
    }();
    (void)resetWithEngine;
    // No screen shows before it is pushed.
    for (const ScreenObject& entry : objects)
        if (entry.isScreen && entry.sceneObject) entry.sceneObject->SetActive(false);
    NavigationManager::Awake();
    Service<MenuStartupFlow>::Get().OnMenuAwake();
}

void MainNavigationManager::OnLoadingOver() {
    // The start-up stack names the game's screens and owners: the game builds it.
    Service<MenuStartupFlow>::Get().PushStartupStack(*this);
}

void MainNavigationManager::PushLayers(const std::vector<SceneObject*>& layers, bool shouldEnableLast) {
    NavigationManager::PushLayers(layers, shouldEnableLast);
    SetLoadingOver(true);
    InitParameters = MainParameters{};
}

bool MainNavigationManager::CheckIfStoryNeedsToContinue() {
    return Service<MenuStartupFlow>::Get().ContinueStory(*this);
}
