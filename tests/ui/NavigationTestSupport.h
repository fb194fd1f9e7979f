#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputCamera.h"
#include "engine/ui/Sprite.h"
#include "ui/LoadingLayer.h"
#include "ui/NavigationManager.h"
#include "ui/UILayer.h"

namespace uitest {

// A screen that counts how often it was entered and left.
class CountingLayer : public UILayer {
public:
    int enters = 0;
    int leaves = 0;
    int backPresses = 0;
    void OnEnter() override {
        UILayer::OnEnter();
        ++enters;
    }
    void OnLeave() override {
        UILayer::OnLeave();
        ++leaves;
    }
    void OnBackPressed() override {
        ++backPresses;
        UILayer::OnBackPressed();
    }
};

// A scene with a screen-stack manager and its loading layer under one root.
class NavigationScene {
public:
    engine::SceneObject* root = nullptr;
    NavigationManager* nav = nullptr;
    LoadingLayer* loading = nullptr;
    engine::Sprite* cover = nullptr;

    // `configure` runs on the manager (a NavigationManager or a kind of it) before it wakes.
    template <class Manager = NavigationManager, class F>
    Manager* Build(F&& configure) {
        root = engine::SceneObject::Create("UI Root");
        auto* loadingObject = engine::SceneObject::Create("Loading", root);
        cover = loadingObject->AddComponent<engine::Sprite>();
        loading = loadingObject->AddComponent<LoadingLayer>();
        auto* navObject = engine::SceneObject::Create("Navigation", root);
        navObject->SetActive(false);
        auto* manager = navObject->AddComponent<Manager>();
        nav = manager;
        nav->loading = loading;
        configure(*manager);
        navObject->SetActive(true);
        return manager;
    }
    void Build() {
        Build([](NavigationManager&) {});
    }

    // An inactive layer object with a counting screen component.
    CountingLayer* Layer(const std::string& name) {
        auto* o = engine::SceneObject::Create(name, root);
        o->SetActive(false);
        return o->AddComponent<CountingLayer>();
    }
};

inline void ResetWorld() {
    engine::Engine::Reset();
    engine::InputCamera::Reset();
    NavigationManager::onLayerChanged.Clear();
}

}  // namespace uitest
