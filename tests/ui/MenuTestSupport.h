#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "savedata/screens/StartupPanelController.h"
#include "screens/MenuStartupPrefabs.h"
#include "tests/ui/NavigationTestSupport.h"
#include "ui/MainNavigationManager.h"
#include "ui/UIDialog.h"

namespace menutest {

// The menu scene as the game builds it, over a start screen that counts its entries, registered under
// the menu's name; and a bare match scene.
class MenuScene {
public:
    static constexpr const char* kName = "NewMenuScene";
    static constexpr const char* kMatch = "MatchScene";

    // Runs on the manager before it wakes.
    std::function<void(MainNavigationManager&)> configure;

    void Register() {
        engine::SceneManager::Register(kName, [this] {
            root = engine::SceneObject::Create("MenuRoot");
            engine::SceneObject* startObject = engine::SceneObject::Create("Start", root);
            startObject->SetActive(false);
            start = startObject->AddComponent<uitest::CountingLayer>();
            BuildMenuNavigation(root, startObject, configure);
        });
        engine::SceneManager::Register(kMatch, [] { engine::SceneObject::Create("MatchRoot"); });
    }
    void Load() { ASSERT_TRUE(engine::SceneManager::LoadScene(kName)); }

    static MainNavigationManager* nav() {
        return dynamic_cast<MainNavigationManager*>(NavigationManager::instance.get());
    }
    static StartupPanelController* panel() { return nav() ? nav()->startupLayer.get() : nullptr; }

    // The stack's layer names, bottom first.
    static std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const HistoryObject& entry : NavigationManager::instance->history)
            names.push_back(entry.layerObject ? entry.layerObject->name() : "-");
        return names;
    }
    static std::string Top() {
        engine::SceneObject* top = NavigationManager::instance->TopLayer();
        return top ? top->name() : "";
    }
    // The top layer is shown; layers below it are hidden.
    static bool TopShown() {
        engine::SceneObject* top = NavigationManager::instance->TopLayer();
        return top && top->activeSelf();
    }
    // The names of the panel's views that are shown.
    static std::vector<std::string> ShownViews() {
        std::vector<std::string> shown;
        StartupPanelController* p = panel();
        for (auto* view : {&p->syncing, &p->loggingIn, &p->cantReachServer, &p->versionOutOfDate})
            if ((*view)->activeSelf()) shown.push_back((*view)->name());
        return shown;
    }
    // The panel is the shown top layer with exactly this view.
    static bool PanelShows(const std::string& view) {
        return Top() == "StartupPanel" && TopShown() && ShownViews() == std::vector<std::string>{view};
    }
    // Taps the button at `path` under the menu's root ("StartupPanel/CantReachServer/Continue").
    void Tap(const std::string& path) const {
        engine::SceneObject* object = root->FindChild(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->onClick.Invoke();
    }
    static std::string DialogText(const char* label) {
        engine::SceneObject* dialog = UIDialog::instance->dialogObject.get();
        return dialog->FindChild(label)->GetComponent<engine::Label>()->text();
    }

    engine::SceneObject* root = nullptr;
    uitest::CountingLayer* start = nullptr;
};

}  // namespace menutest
