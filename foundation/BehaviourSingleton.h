#pragma once
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "foundation/SingletonTypeName.h"

// Base of scene components with an init step.
class ComponentInit : public engine::Component {
public:
    virtual void Init() {}
};

namespace singleton_detail {

template <class T>
struct BehaviourSlot {
    engine::Ref<T> instance;
    std::recursive_mutex lock;
    bool applicationIsQuitting = false;
};

// Never destroyed (components may be destroyed during exit, after other statics); emptied by an engine
// reset so that tests start afresh.
template <class T>
BehaviourSlot<T>& BehaviourState() {
    static BehaviourSlot<T>* slot = [] {
        auto* s = new BehaviourSlot<T>();
        engine::Engine::AfterReset().Add([s] {
            s->instance.reset();
            s->applicationIsQuitting = false;
        });
        return s;
    }();
    return *slot;
}

void LogDestroyedOnQuit(const std::string& typeName);
void LogMoreThanOne();
void LogCreated(const std::string& typeName, const engine::SceneObject& object);
void LogUsingExisting(const engine::SceneObject& object);

// Finds the one active T of the loaded scenes, or makes it on a persistent object named after the type.
template <class T, bool RunInit>
T* FindOrCreate() {
    auto& slot = BehaviourState<T>();
    const std::string& typeName = SingletonTypeName<T>();
    if (slot.applicationIsQuitting) {
        LogDestroyedOnQuit(typeName);
        return nullptr;
    }
    std::lock_guard guard(slot.lock);
    if (slot.instance) return slot.instance.get();
    auto found = engine::SceneObject::FindObjectsOfType<T>();
    slot.instance = found.empty() ? nullptr : found.front();
    if (found.size() > 1) {
        LogMoreThanOne();
    } else if (found.empty()) {
        engine::SceneObject* object = engine::SceneObject::Create();
        T* component = object->AddComponent<T>();
        slot.instance = component;
        if constexpr (RunInit) static_cast<ComponentInit*>(component)->Init();
        object->SetName(typeName);
        engine::SceneObject::DontDestroyOnLoad(object);
        LogCreated(typeName, *object);
    } else {
        LogUsingExisting(*found.front()->gameObject());
    }
    return slot.instance.get();
}

}  // namespace singleton_detail

// A scene component found in the loaded scenes or made on first access, on a persistent object named
// after the type. Once a T is destroyed (for a persistent one: when the application quits) the accessor
// gives null for the rest of the process.
template <class T>
class BehaviourSingleton : public engine::Component {
public:
    static T* Instance() { return singleton_detail::FindOrCreate<T, false>(); }
    static T* instance() { return Instance(); }

    ~BehaviourSingleton() override { singleton_detail::BehaviourState<T>().applicationIsQuitting = true; }
};

// The same, with Init run once on a component that the accessor made (never on one found in a scene).
template <class T>
class BehaviourSingletonInit : public ComponentInit {
public:
    static T* Instance() { return singleton_detail::FindOrCreate<T, true>(); }
    static T* instance() { return Instance(); }

    ~BehaviourSingletonInit() override { singleton_detail::BehaviourState<T>().applicationIsQuitting = true; }
};
