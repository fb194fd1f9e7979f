#pragma once
// Internal to the engine: the state behind scene objects, components, routines and the frame loop.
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

    // Objects.
    std::vector<std::unique_ptr<SceneObject>> roots;
    void AddRoot(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Detach(SceneObject* object);  // from its parent or the roots

    // Components, in creation order, for the per-frame callbacks.
    std::vector<Ref<Component>> behaviours;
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
