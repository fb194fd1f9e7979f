#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;

// Behaviour attached to a scene object. The frame loop calls, in this order:
//   Awake        once, when the object is first active (at AddComponent when it already is);
//   OnEnable     each time the component becomes enabled on an active object;
//   Start        once, before the first FixedUpdate or Update after the first enable;
//   FixedUpdate  each fixed step; Update each frame; LateUpdate after every Update and routine;
//   OnDisable    when disabled, deactivated, or before destruction;
//   OnDestroy    once, when destroyed (only if Awake ran).
// Each per-frame callback goes to the components in the order they were added; a component enabled during a
// pass gets it if its turn is still to come, one added during a pass waits for the next frame. The frame
// loop keeps only the enabled components whose type overrides the callback, so the others cost nothing.
// Physics (after each world step, see Engine.h): OnTriggerEnter/OnTriggerStay/OnTriggerExit and
// OnCollisionEnter/OnCollisionExit, on the components of both objects.
// Application notifications: OnApplicationPause, OnApplicationFocus, OnApplicationQuit.
// An exception thrown from a callback is logged and does not leave the frame loop.
class Component : public Object {
public:
    ~Component() override;

    SceneObject* gameObject() const { return owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Destroy was called and the destruction waits for the end of the frame.
    bool IsDestroyQueued() const { return destroyQueued_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Starts a routine resumed by the frame loop; its first step runs inside this call. Refused (logged)
    // when the component is not active and enabled. Routines stop when the component is disabled or
    // destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    // A copy for SceneObject::Instantiate; components that can be cloned derive from Cloneable.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    // Whether a viewer of the scene reads the component (a label's text): what hides it, such as a scale
    // of nothing above it, is then a scene change (see SceneChanges).
    virtual bool ReadByViewers() const { return false; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // A message sent by name (SceneObject::SendMessage), as platform plugins answer.
    virtual void OnMessage(const std::string& /*method*/, const std::string& /*argument*/) {}
    // A body entered, stays in or left a trigger volume: `other` is the collider on the far side.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // Two solid bodies started or stopped touching.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

private:
    friend class SceneObject;
    friend class EngineWorld;
    friend class Object;
    friend class Engine;
    friend class Application;
    friend class PhysicsWorld;

    // The per-frame callbacks a component's type overrides: only those put it on the frame loop's lists.
    enum Callback : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kAllCallbacks = 7 };
    template <class T>
    static constexpr uint8_t CallbacksOf();

    SceneObject* owner_ = nullptr;
    uint64_t order_ = 0;                 // when it was attached: the order of its per-frame callbacks
    uint8_t callbacks_ = kAllCallbacks;  // set from the type by AddComponent
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroyQueued_ = false;
    bool destroyed_ = false;
};

// A callback that a type does not override is still Component's own: naming it through the type then gives
// a pointer to a member of Component. An override (or a name that can't be reached from here) counts as one.
template <class T>
constexpr uint8_t Component::CallbacksOf() {
    uint8_t mask = 0;
    if (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
        mask |= kFixedUpdate;
    if (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; }) mask |= kUpdate;
    if (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
        mask |= kLateUpdate;
    return mask;
}

// Gives a component a Clone made from its copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    Cloneable() = default;
    Cloneable(const Cloneable&) : Base() {}
};

}  // namespace engine

// The lookups need SceneObject's definition, and SceneObject.h includes this file: whichever of the two comes
// first, both classes are complete here, and no file sees a lookup without its definition.
#include "engine/core/SceneObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_ ? owner_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine
