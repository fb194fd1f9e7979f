#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class LoadingLayer;
class UILayer;

// One entry of the screen stack.
class HistoryObject {
public:
    engine::Ref<engine::SceneObject> layerObject;
    bool isModal = false;

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void SetActive(bool active) {
        if (layerObject) layerObject->SetActive(active);
    }
};

// One named object of a scene's registry.
class ScreenObject {
public:
    engine::Ref<engine::SceneObject> sceneObject;
    bool isScreen = false;
};

// The screen stack of a scene: which layers are visible and which one is entered, the back key, the
// scene's registry of named screen objects, and the fade cover at the start of the scene.
//
// The manager sets itself up when it wakes; a scene builds its object inactive, fills the fields and then
// activates it.
class NavigationManager : public engine::Component {
public:
    using OnLayerChanged = engine::Delegate<void()>;

    std::vector<ScreenObject> objects;
    // Raised after a push or an activating pop; shared by every manager.
    static OnLayerChanged onLayerChanged;
    bool enableEscape = true;
    engine::Ref<engine::SceneObject> startLayer;
    engine::Ref<engine::SceneObject> loadingLayerTemplate;
    engine::Ref<LoadingLayer> loading;
    // A display shows the layers of the history: a change to it raises the scene changes.
    std::vector<HistoryObject> history;
    // The manager of the loaded scene; null when there is none.
    static engine::Ref<NavigationManager> instance;

    // Whether the back key went down in this frame (and escape is enabled), unless consumed.
    bool shouldGoBack();
    void ConsumeGoBack();
    bool loadingOver() const { return loadingOver_; }

    void Push(engine::SceneObject* layer, bool isModal, bool activate);
    void Push(engine::SceneObject* layer, bool activate) { Push(layer, false, activate); }
    // Pushes the component's object; a null component logs "LAYER NULL!".
    void Push(engine::Component* component, bool activate);
    void PushModal(engine::SceneObject* layer) { Push(layer, true, true); }
    // Without force the bottom layer stays.
    void Pop(bool force, bool activateNextLayer);
    void PopMultiple(int count, bool activateNextScreen);
    template <class T>
    bool PopToScreen(bool activateNextScreen);
    void ReplaceOnTop(engine::SceneObject* newLayer, bool activate);
    virtual void PushLayers(const std::vector<engine::SceneObject*>& layers, bool shouldEnableLast);
    void ReloadActiveLayer();
    // Pops the layer, activating the next one, only when it is the top of the scene's stack; a layer
    // shown by other means stays until it is hidden. Gives whether it was on top. `force` as for Pop.
    static bool PopIfOnTop(const engine::SceneObject* layer, bool force = false);
    // Pushes the layer onto the scene's stack, activated, unless it is there already; a layer already on
    // it, or one in a scene without a manager, is only activated.
    static void PushIfAbsent(engine::SceneObject* layer);

    engine::SceneObject* TopLayer() const;
    bool ContainsLayer(const engine::SceneObject* layer) const;
    int HistorySize() const { return static_cast<int>(history.size()); }
    // The lowest entry whose object holds a T, or null; valid until the stack changes.
    template <class T>
    HistoryObject* GetHistoryObject();
    engine::SceneObject* GetObject(std::string_view name) const;
    template <class T>
    T* GetObject() const;

    void OnEnter(engine::SceneObject* object);
    void OnLeave(engine::SceneObject* object);

protected:
    virtual void Init() {}
    virtual void OnLoadingOver();
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SetLoadingOver(bool value) { loadingOver_ = value; }
    void RaiseLayerChanged();

private:
    template <class T>
    int HistoryIndexOf() const;
    bool PushChecks(engine::SceneObject* layer) const;
    void PushEntry(const HistoryObject& entry, bool activate);
    void EnterIfOnTop(engine::SceneObject* layer);

    bool loadingOver_ = false;
    bool shouldGoBack_ = false;
    int64_t goBackFrame_ = -1;
};

template <class T>
int NavigationManager::HistoryIndexOf() const {
    for (size_t i = 0; i < history.size(); ++i)
        if (history[i].layerObject && history[i].layerObject->template GetComponent<T>())
            return static_cast<int>(i);
    return -1;
}

template <class T>
HistoryObject* NavigationManager::GetHistoryObject() {
    int index = HistoryIndexOf<T>();
    return index < 0 ? nullptr : &history[static_cast<size_t>(index)];
}

template <class T>
bool NavigationManager::PopToScreen(bool activateNextScreen) {
    int index = HistoryIndexOf<T>();
    if (index < 0) return false;
    PopMultiple(HistorySize() - 1 - index, activateNextScreen);
    return true;
}

template <class T>
T* NavigationManager::GetObject() const {
    for (const auto& entry : objects)
        if (entry.sceneObject)
            if (T* t = entry.sceneObject->template GetComponent<T>()) return t;
    return nullptr;
}
