#pragma once
// Internal to the engine: the state behind scene objects, components, routines and the frame loop.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace engine {

class EngineWorld {
public:
    static EngineWorld& Get();

    enum class Wait { Frame, Scaled, Real, EndOfFrame, Fixed };
    struct Running {
        RoutineHandle id = 0;
        Ref<Component> owner;
        std::vector<std::unique_ptr<Routine>> stack;  // innermost last
        Wait wait = Wait::Frame;
        double resumeAt = 0;
        long long frame = 0;
        long long fixedCount = 0;
        bool stopped = false;
        bool executing = false;
    };

    // Components whose OnEnable ran and whose type has the callback, one list per per-frame callback, in
    // attach order. Declared before the objects, which take themselves off the lists as they go.
    struct CallbackList {
        std::vector<Component*> items;   // by Component::order_
        unsigned long long changes = 0;  // a pass over the list finds its place again after a change
    };
    CallbackList fixedUpdates, updates, lateUpdates;
    uint64_t lastOrder = 0;       // the latest Component::order_ given
    size_t deadBehaviours = 0;    // components freed since `behaviours` was last compacted
    void Listen(Component* c);    // OnEnable ran
    void Unlisten(Component* c);  // OnDisable ran (or is not to come)
    void Forget(Component* c);    // its memory goes
    // The first listed component attached at `order` or later.
    static std::vector<Component*>::iterator PlaceOf(std::vector<Component*>& items, uint64_t order);
    // Calls f on each listed component attached before the pass began that is active, enabled and started
    // when its turn comes; components may be enabled, disabled or destroyed meanwhile.
    template <class F>
    void ForEachListed(CallbackList& list, F&& f);

    // Objects.
    std::vector<std::unique_ptr<SceneObject>> roots;
    void AddRoot(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Detach(SceneObject* object);  // from its parent or the roots

    // Every component, in attach order, for the application's notices.
    std::vector<Ref<Component>> behaviours;
    void CompactBehaviours();
    std::vector<Ref<Component>> startPending;
    void OnAttached(Component* c);
    void ActivateComponent(Component* c);    // Awake if due, then OnEnable if enabled
    void DeactivateComponent(Component* c);  // OnDisable if it ran OnEnable; stops routines
    void RunStarts();

    // Destruction.
    std::vector<Ref<Object>> destroyQueue;
    void DestroyNow(Object* object);
    void DestroyObjectNow(SceneObject* object);
    void DestroyComponentNow(Component* component);
    void FlushDestroyQueue();
    void DestroyAll(bool includePersistent);

    // Routines.
    std::vector<std::unique_ptr<Running>> routines;
    RoutineHandle nextRoutineId = 0;
    long long fixedStepCount = 0;
    int passDepth = 0;  // routines are freed only outside a resume pass
    RoutineHandle Start(Component* owner, Routine routine);
    void Advance(Running& r);
    void ResumeWhere(Wait wait);
    void StopRoutinesOf(const Component* owner);
    void CompactRoutines();

    // Frame state.
    bool inFrame = false;
    std::string activeScene;
    std::string pendingScene;
    bool hasPendingScene = false;

    // Safe calls into components: an exception is logged and stays here.
    template <class F>
    void Call(Component* c, const char* what, F&& f);
};

template <class F>
void EngineWorld::ForEachListed(CallbackList& list, F&& f) {
    const uint64_t limit = lastOrder;  // components attached during the pass wait for the next one
    uint64_t next = 0;                 // the smallest order not passed yet
    size_t i = 0;
    unsigned long long seen = list.changes;
    for (;;) {
        if (list.changes != seen) {
            seen = list.changes;
            i = PlaceOf(list.items, next) - list.items.begin();
        }
        if (i >= list.items.size()) return;
        Component* c = list.items[i++];
        if (c->order_ > limit) return;
        next = c->order_ + 1;
        if (c->started_ && c->isActiveAndEnabled()) f(c);
    }
}

template <class F>
void EngineWorld::Call(Component* c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + what + " of " + (c ? c->name() : "?") + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in ") + what + " of " + (c ? c->name() : "?"));
    }
}

}  // namespace engine
