#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;

// An object of a scene: a name, an active flag, a place in the object tree, a transform and components.
// Root objects belong to the loaded scene (or, once made persistent, survive scene loads); children
// belong to their parent, components to their object.
class SceneObject final : public Object {
public:
    // Creates an active object, at the root or under `parent`.
    static SceneObject* Create(std::string name = "GameObject", SceneObject* parent = nullptr);
    // Deep copy of an object tree: names, tags, active flags, transforms and every component that can be
    // cloned (see Component::Clone). The copy is placed under `parent`, or at the root.
    static SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

    // An active object by name, or by path "Root/Child/Leaf", in the loaded scenes.
    static SceneObject* Find(std::string_view nameOrPath);
    // The T on the object Find gives, or null.
    template <class T>
    static T* FindComponent(std::string_view nameOrPath);
    // Root objects in creation order (persistent ones included).
    static std::vector<SceneObject*> Roots();
    // Keeps the object's root alive across scene loads.
    static void DontDestroyOnLoad(SceneObject* object);

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) {
        if (name == name_) return;
        name_ = std::move(name);
        SceneChanges::Raise();
    }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsPersistent() const;
    bool IsBeingDestroyed() const { return destroying_; }
    // Destroy was called on this object or an ancestor and waits for the end of the frame.
    bool IsDestroyQueued() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    SceneObject* parent() const { return parent_; }
    SceneObject* root();
    // Moves the object under `parent` (null: to the root). With worldPositionStays the world pose is kept.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return children_.size(); }
    SceneObject* GetChild(size_t index) const;
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // A descendant by name or relative path "a/b", inactive ones included.
    SceneObject* FindChild(std::string_view nameOrPath) const;
    bool IsChildOf(const SceneObject* ancestor) const;
    // A component of the object or of one below it is read by viewers (Component::ReadByViewers).
    bool HoldsReadComponents() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls OnMessage(method, argument) on every component of the object.
    void SendMessage(const std::string& method, const std::string& argument = {});

private:
    friend class Component;
    friend class Object;
    friend class EngineWorld;
    explicit SceneObject(std::string name);

    Component* Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool nowActive);
    // Recomputes the kept active-in-hierarchy state after activeSelf_ or the parent changed.
    void RefreshActiveInHierarchy();
    void CollectSubtree(std::vector<SceneObject*>& out, bool includeInactive);
    SceneObject* FindActiveByName(std::string_view name);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // activeSelf_ of this object and every ancestor
    bool persistent_ = false;
    bool destroying_ = false;
    bool destroyQueued_ = false;
    Transform transform_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Sends a message to the named active scene object; gives false when there is none.
bool SendMessageTo(std::string_view objectName, const std::string& method, const std::string& argument = {});

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    static constexpr uint8_t kCallbacks = Component::CallbacksOf<T>();
    raw->callbacks_ = kCallbacks;
    Attach(std::move(owned));
    return raw;
}

template <class T>
T* SceneObject::FindComponent(std::string_view nameOrPath) {
    SceneObject* object = Find(nameOrPath);
    return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_)
        if (c->IsAlive() && !c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (c->IsAlive() && !c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_)
        for (auto* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* SceneObject::FindObjectOfType(bool includeInactive) {
    for (auto* root : Roots())
        if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (auto* root : Roots())
        for (auto* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

}  // namespace engine
