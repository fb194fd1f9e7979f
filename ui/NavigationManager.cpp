/*
 * Keeps the history vector as the stack of layers and switches their objects on and off to match
 * it. Push, Pop and ReplaceOnTop call OnLeave on the old top before OnEnter on the new one. Those
 * calls and SetActive can run layer code that itself pushes or pops, so the methods work on copies
 * and Refs of entries and look at the top again before entering it. Awake registers the manager as
 * the shared instance, through which the static helpers reach the stack.
 */
#include "ui/NavigationManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Time.h"
#include "ui/LoadingLayer.h"
#include "ui/UILayer.h"

using engine::Ref;
using engine::SceneObject;

NavigationManager::OnLayerChanged NavigationManager::onLayerChanged;
Ref<NavigationManager> NavigationManager::instance;

void NavigationManager::Awake() {
    // Subscribers of a scene go with it; an engine reset starts the event afresh.
    static bool resetWithEngine = [] {
        // The static initialiser runs once however many managers wake, so the handler is added a
        // single time.
        engine::Engine::AfterReset().Add([] { onLayerChanged.Clear(); });
        return true;
    }();
    (void)resetWithEngine;
    instance = this;
    Init();
    if (!loading && loadingLayerTemplate) {
        SceneObject* copy = SceneObject::Instantiate(*loadingLayerTemplate, gameObject()->parent());
        copy->transform().SetLocalScale(engine::Vector3::one());
        copy->transform().SetLocalPosition(engine::Vector3::zero());
        loading = copy->GetComponent<LoadingLayer>();
    }
    if (loading) {
        loading->gameObject()->SetActive(true);
        loading->FadeFromTo(1, 0, nullptr, true);
    } else {
        engine::Log::Error("NavigationManager: no loading layer in the scene");
    }
    // The fade runs on while the start-up layers are pushed.
    OnLoadingOver();
}

void NavigationManager::OnDestroy() {
    // A manager that woke later may already have taken the place; the old one must not clear it.
    if (instance.get() == this) instance.reset();
}

void NavigationManager::OnLoadingOver() {
    if (startLayer) Push(startLayer.get(), false, true);
    // Set after the push, so layer code that runs during the push still sees loadingOver() as
    // false.
    loadingOver_ = true;
}

bool NavigationManager::shouldGoBack() {
    // Worked out on first use in a frame, so layers stepped before the manager see the press too.
    int64_t frame = engine::Time::FrameCount();
    if (goBackFrame_ != frame) {
        goBackFrame_ = frame;
        shouldGoBack_ = engine::Input::GetKeyDown(engine::KeyCode::Escape) && enableEscape;
    }
    return shouldGoBack_;
}

void NavigationManager::ConsumeGoBack() {
    // Stamping the frame matters as much as the flag: otherwise the first shouldGoBack() after
    // this would read the key again and report the press.
    goBackFrame_ = engine::Time::FrameCount();
    shouldGoBack_ = false;
}

void NavigationManager::Update() {
    shouldGoBack();
}

void NavigationManager::RaiseLayerChanged() {
    if (!onLayerChanged.Empty()) onLayerChanged.Invoke();
}

void NavigationManager::OnEnter(SceneObject* object) {
    if (!object) return;
    if (auto* layer = object->GetComponent<UILayer>()) layer->OnEnter();
}

void NavigationManager::OnLeave(SceneObject* object) {
    if (!object) return;
    if (auto* layer = object->GetComponent<UILayer>()) layer->OnLeave();
}

SceneObject* NavigationManager::TopLayer() const {
    return history.empty() ? nullptr : history.back().layerObject.get();
}

bool NavigationManager::ContainsLayer(const SceneObject* layer) const {
    for (const auto& entry : history)
        if (entry.layerObject.get() == layer) return true;
    return false;
}

SceneObject* NavigationManager::GetObject(std::string_view name) const {
    for (const auto& entry : objects)
        if (entry.sceneObject && entry.sceneObject->name() == name) return entry.sceneObject.get();
    return nullptr;
}

bool NavigationManager::PushChecks(SceneObject* layer) const {
    // Only the current top is refused. A layer lower in the stack passes and then has two entries.
    if (!layer || !layer->IsAlive() || layer == TopLayer()) return false;
    engine::Log::Info("Layer pushed " + layer->name());
    return true;
}

void NavigationManager::Push(SceneObject* layer, bool isModal, bool activate) {
    if (!PushChecks(layer)) return;
    Ref<SceneObject> pushed(layer);
    if (!history.empty()) {
        // A copy, because OnLeave may change the history and a reference into it would dangle.
        HistoryObject top = history.back();
        OnLeave(top.layerObject.get());
        if (!isModal) {
            // Modal pushes leave layers visible beneath, so every entry is hidden, not just the
            // top. With A and a modal B showing, pushing C hides both. The walk goes over a copy
            // because hiding a layer may change the history.
            std::vector<HistoryObject> entries = history;
            // A modal push hides the top only if that is modal too: over A, modal B leaves A
            // visible; modal C then hides B, and A still shows.
            for (auto& entry : entries) entry.Hide();
        } else if (top.isModal) {
            top.Hide();
        }
    }
    PushEntry(HistoryObject{pushed, isModal}, activate);
}

void NavigationManager::PushEntry(const HistoryObject& entry, bool activate) {
    history.push_back(entry);
    engine::SceneChanges::Raise();
    // Without activate, the layer becomes the top but is neither shown nor entered.
    if (activate && entry.layerObject) {
        entry.layerObject->SetActive(true);
        EnterIfOnTop(entry.layerObject.get());
    }
    RaiseLayerChanged();
}

void NavigationManager::EnterIfOnTop(SceneObject* layer) {
    // A layer may pop itself as it wakes or shows; then it is no longer the one to enter.
    if (TopLayer() == layer) OnEnter(layer);
}

void NavigationManager::Push(engine::Component* component, bool activate) {
    if (!component || !component->IsAlive()) {
        engine::Log::Error("LAYER NULL!");
        return;
    }
    Push(component->gameObject(), false, activate);
}

void NavigationManager::Pop(bool force, bool activateNextLayer) {
    if (history.empty()) return;
    if (history.size() == 1 && !force) return;
    HistoryObject popped = history.back();
    // The entry goes before OnLeave and Hide run, so a layer that calls PopIfOnTop while it closes
    // is no longer found on top by that entry.
    history.pop_back();
    engine::SceneChanges::Raise();
    OnLeave(popped.layerObject.get());
    popped.Hide();
    if (!history.empty()) {
        // Returns without raising onLayerChanged; a forced pop of the last layer does raise it.
        if (!activateNextLayer) return;
        HistoryObject top = history.back();
        top.Show();
        EnterIfOnTop(top.layerObject.get());
    }
    RaiseLayerChanged();
}

void NavigationManager::PopMultiple(int count, bool activateNextScreen) {
    if (count <= 0) return;
    if (count > HistorySize()) count = HistorySize();
    // Only the last pop may show a layer, so those in between do not flash up. With four layers
    // and the target at index 1, PopToScreen asks for 4 - 1 - 1 = 2 pops, and the second one shows
    // the target.
    for (int i = 0; i < count; ++i) Pop(false, i == count - 1 && activateNextScreen);
}

// Unlike an unforced Pop, this also replaces the only layer, and the layer beneath is not shown in
// between.
void NavigationManager::ReplaceOnTop(SceneObject* newLayer, bool activate) {
    if (!PushChecks(newLayer)) return;
    Ref<SceneObject> pushed(newLayer);
    if (!history.empty()) {
        HistoryObject top = history.back();
        OnLeave(top.layerObject.get());
        top.Hide();
        history.pop_back();
        engine::SceneChanges::Raise();
    }
    PushEntry(HistoryObject{pushed, false}, activate);
}

void NavigationManager::PushLayers(const std::vector<SceneObject*>& layers, bool shouldEnableLast) {
    // Refs are taken up front, since each push can run layer code that destroys a layer still
    // waiting; Push then turns it down.
    std::vector<Ref<SceneObject>> refs(layers.begin(), layers.end());
    for (size_t i = 0; i < refs.size(); ++i)
        Push(refs[i].get(), false, shouldEnableLast && i + 1 == refs.size());
}

void NavigationManager::ReloadActiveLayer() {
    // Callers reload only after pushing; an empty stack leaves nothing to reload.
    if (history.empty()) return;
    HistoryObject top = history.back();
    // Off and on again, so the object goes through its disabling and enabling; OnLeave is not
    // called, though OnEnter is.
    top.Hide();
    top.Show();
    EnterIfOnTop(top.layerObject.get());
}

bool NavigationManager::PopIfOnTop(const SceneObject* layer, bool force) {
    NavigationManager* nav = instance.get();
    if (!nav || !layer || nav->TopLayer() != layer) return false;
    nav->Pop(force, true);
    return true;
}

void NavigationManager::PushIfAbsent(SceneObject* layer) {
    if (!layer) return;
    NavigationManager* nav = instance.get();
    if (nav && !nav->ContainsLayer(layer))
        nav->Push(layer, false, true);
    else
        layer->SetActive(true);
}
