/*
 * Runs the engine frame by frame: Step advances time, then drives starts, fixed steps, updates,
 * routines, late updates, queued destruction and a pending scene load, in that order. Attached
 * components enter lists in the single EngineWorld, and each phase walks the list it needs.
 * Routines measure their waits against the same time state that Step advances. While a frame runs,
 * Object::Destroy and LoadScene only queue their work; outside a frame they act at once. Callbacks
 * may destroy, disable or start things, so state flags are set before a callback and weak
 * references are checked after it.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineWorld.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace engine {

// ---- time ---------------------------------------------------------------------------------------------

namespace {
// Holds two time lines: deltaTime, time and sinceLevelLoad are scaled and follow the frame time
// given to Step, while the unscaled and realtime values ignore the scale and follow the chosen
// clock.
struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    double sinceLevelLoad = 0;
    long long frameCount = 0;
    bool inFixedStep = false;
    // Scaled time not yet used up by fixed steps. With a step of 0.02, a frame of 0.05 runs two
    // steps and carries 0.01 into the next frame.
    double fixedAccumulator = 0;
    Time::RealClock realClock = Time::RealClock::Frames;
    float steadyDeltaTime = 0;
    std::optional<std::chrono::steady_clock::time_point> steadyAt;  // the last frame's reading
};
TimeState gTime;
constexpr float kMaximumDeltaTime = 1.0f / 3.0f;  // fixed steps per frame are capped to this much time

// The start of a frame: the steady clock is read in every mode, real time follows the chosen clock.
void AdvanceTime(float frameTime) {
    auto now = Clock::SteadyNow();
    // A clock given back to the system after a test moved it on may read earlier.
    gTime.steadyDeltaTime =
        gTime.steadyAt ? std::max(0.0f, std::chrono::duration<float>(now - *gTime.steadyAt).count()) : 0;
    gTime.steadyAt = now;
    float real = gTime.realClock == Time::RealClock::Steady ? gTime.steadyDeltaTime : frameTime;

    gTime.frameCount++;
    gTime.unscaledDeltaTime = real;
    // Uses frameTime even when the steady clock is chosen, so scaled time advances by what the
    // caller passed and not by how long the frame really took.
    gTime.deltaTime = frameTime * gTime.timeScale;
    gTime.unscaledTime += real;
    gTime.realtime += real;
    gTime.time += gTime.deltaTime;
    gTime.sinceLevelLoad += gTime.deltaTime;
}
}  // namespace

void Time::UseRealClock(RealClock clock) {
    gTime.realClock = clock;
}
Time::RealClock Time::RealClockSource() {
    return gTime.realClock;
}

float Time::DeltaTime() {
    // Code shared by Update and FixedUpdate can call this in both places: inside a fixed step it
    // gives the step length, not the frame's delta.
    return gTime.inFixedStep ? gTime.fixedDeltaTime : gTime.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return gTime.unscaledDeltaTime;
}
float Time::TimeScale() {
    return gTime.timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, which halts scaled time and fixed steps; unscaled time goes on.
    gTime.timeScale = std::max(0.0f, scale);
}
float Time::FixedDeltaTime() {
    return gTime.fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float step) {
    // Zero and negative steps are ignored, because the loop in Engine::Step subtracts this value
    // and would never use up its accumulator.
    if (step > 0) gTime.fixedDeltaTime = step;
}
double Time::TimeSinceStart() {
    return gTime.time;
}
double Time::UnscaledTime() {
    return gTime.unscaledTime;
}
double Time::RealtimeSinceStartup() {
    return gTime.realtime;
}
float Time::SteadyDeltaTime() {
    return gTime.steadyDeltaTime;
}
double Time::TimeSinceLevelLoad() {
    return gTime.sinceLevelLoad;
}
int64_t Time::FrameCount() {
    return gTime.frameCount;
}
bool Time::InFixedStep() {
    return gTime.inFixedStep;
}
void Time::Reset() {
    // Puts settings back to their defaults too: time scale, fixed step and clock choice.
    gTime = TimeState{};
}

// ---- world --------------------------------------------------------------------------------------------

EngineWorld& EngineWorld::Get() {
    static EngineWorld world;
    return world;
}

void EngineWorld::AddRoot(std::unique_ptr<SceneObject> object) {
    roots.push_back(std::move(object));
    SceneChanges::Raise();
}

// Hands ownership to the caller, so dropping the result deletes the object. Returns null when the
// object is in neither its parent's children nor the roots.
std::unique_ptr<SceneObject> EngineWorld::Detach(SceneObject* object) {
    auto& list = object->parent_ ? object->parent_->children_ : roots;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == object) {
            auto owned = std::move(*it);
            list.erase(it);
            // Cleared before the refresh, which must no longer see the old parent.
            object->parent_ = nullptr;
            object->RefreshActiveInHierarchy();
            SceneChanges::Raise();
            return owned;
        }
    }
    return nullptr;
}

// Binary search for the first component whose order is not below the given one, so the list must
// stay sorted by order_. With orders 1, 4 and 9, searching for 5 gives the place of 9.
std::vector<Component*>::iterator EngineWorld::PlaceOf(std::vector<Component*>& items, uint64_t order) {
    return std::lower_bound(items.begin(), items.end(), order,
                            [](const Component* listed, uint64_t o) { return listed->order_ < o; });
}

// Enters the component into the list of each callback its bits name, at its place by order_. With
// 2, 5 and 8 listed, 9 is appended without a search and 6 goes before 8.
void EngineWorld::Listen(Component* c) {
    for (auto [list, bit] : {std::pair{&fixedUpdates, Component::kFixedUpdate},
                             {&updates, Component::kUpdate},
                             {&lateUpdates, Component::kLateUpdate}}) {
        if (!(c->callbacks_ & bit)) continue;
        auto& items = list->items;
        // Mostly a component just added: it goes at the end.
        auto at =
            !items.empty() && items.back()->order_ > c->order_ ? PlaceOf(items, c->order_) : items.end();
        if (at != items.end() && *at == c) continue;
        items.insert(at, c);
        ++list->changes;
    }
}

void EngineWorld::Unlisten(Component* c) {
    for (auto* list : {&fixedUpdates, &updates, &lateUpdates}) {
        auto at = PlaceOf(list->items, c->order_);
        // PlaceOf returns where the component would stand, not proof that it stands there, so the
        // entry itself is compared.
        if (at == list->items.end() || *at != c) continue;
        list->items.erase(at);
        ++list->changes;
    }
}

// Leaves the entry in behaviours and only counts it; Step or DestroyAll compacts that list later.
void EngineWorld::Forget(Component* c) {
    if (c->enabledCalled_) Unlisten(c);
    ++deadBehaviours;
}

void EngineWorld::CompactBehaviours() {
    std::erase_if(behaviours, [](const Ref<Component>& r) { return !r; });
    deadBehaviours = 0;
}

void EngineWorld::OnAttached(Component* c) {
    behaviours.emplace_back(c);
    // Under an inactive object not even Awake runs yet; it waits for a later ActivateComponent.
    if (c->owner_->activeInHierarchy()) ActivateComponent(c);
}

// Runs Awake once in the component's life, even if it is disabled, then OnEnable if it is enabled
// and its object is active.
void EngineWorld::ActivateComponent(Component* c) {
    Ref<Component> ref(c);
    if (!c->awoken_) {
        // Set before the call, so an activation triggered from within Awake doesn't run Awake
        // again.
        c->awoken_ = true;
        Call(c, "Awake", [&] { c->Awake(); });
        if (!ref) return;
    }
    // Read after Awake, which may have disabled the component, deactivated its object or destroyed
    // it.
    if (c->enabled_ && !c->enabledCalled_ && c->owner_->activeInHierarchy() && !c->destroyed_) {
        // The flag and the listing come before OnEnable, so a component that disables itself there
        // is unlisted again and gets its OnDisable.
        c->enabledCalled_ = true;
        Listen(c);
        // Switching a component off and on before its Start queues it twice; RunStarts skips the
        // second entry by started_.
        if (!c->started_) startPending.emplace_back(c);
        Call(c, "OnEnable", [&] { c->OnEnable(); });
    }
}

// OnDisable runs only to match an earlier OnEnable, while routines are stopped in either case.
// Clearing the flag before the callback keeps a nested call from running OnDisable twice.
void EngineWorld::DeactivateComponent(Component* c) {
    StopRoutinesOf(c);
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        Unlisten(c);
        Call(c, "OnDisable", [&] { c->OnDisable(); });
    }
}

void EngineWorld::RunStarts() {
    if (startPending.empty()) return;
    // Works on a list of its own, so components enabled by a Start callback join a new queue for
    // the next RunStarts and don't disturb this loop.
    auto pending = std::move(startPending);
    startPending.clear();
    for (auto& ref : pending) {
        Component* c = ref.get();
        if (!c || c->started_ || c->destroyed_) continue;
        if (!c->isActiveAndEnabled()) {
            continue;  // queued again at its next OnEnable
        }
        c->started_ = true;
        Call(c, "Start", [&] { c->Start(); });
    }
}

// ---- destruction --------------------------------------------------------------------------------------

void EngineWorld::DestroyNow(Object* object) {
    // Empty references from the destroy queue end here, as do objects already destroyed.
    if (!object || !object->IsAlive()) return;
    if (auto* o = dynamic_cast<SceneObject*>(object))
        DestroyObjectNow(o);
    else if (auto* c = dynamic_cast<Component*>(object))
        DestroyComponentNow(c);
}

// Tears down a whole subtree in stages: mark every object, disable all components, run all
// OnDestroy callbacks, then free the memory. Thus each OnDisable comes before the first OnDestroy,
// and siblings still exist while callbacks run.
void EngineWorld::DestroyObjectNow(SceneObject* object) {
    if (!object || object->destroying_) return;
    Ref<SceneObject> ref(object);
    std::vector<SceneObject*> subtree;
    object->CollectSubtree(subtree, true);
    // Marked before any callback, so destroying a child from one returns early and a component
    // destroyed on its own is left for its object to free.
    for (auto* o : subtree) o->destroying_ = true;
    SceneChanges::Raise();
    // Weak references, as a callback may free components collected here.
    std::vector<Ref<Component>> comps;
    for (auto* o : subtree)
        for (auto& c : o->components_) comps.emplace_back(c.get());
    for (auto& r : comps)
        if (auto* c = r.get()) DeactivateComponent(c);
    for (auto& r : comps) {
        if (auto* c = r.get(); c && !c->destroyed_) {
            c->destroyed_ = true;
            // A component that never had its Awake gets no OnDestroy either.
            if (c->awoken_) Call(c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    if (!ref) return;
    auto owned = Detach(object);
    owned.reset();
}

void EngineWorld::DestroyComponentNow(Component* c) {
    if (!c || c->destroyed_) return;
    Ref<Component> ref(c);
    DeactivateComponent(c);
    // OnDisable may have destroyed this same component, so both checks are repeated before going
    // on.
    if (!ref || c->destroyed_) return;
    c->destroyed_ = true;
    SceneChanges::Raise();
    if (c->awoken_) Call(c, "OnDestroy", [&] { c->OnDestroy(); });
    if (!ref) return;
    SceneObject* owner = c->owner_;
    if (owner->destroying_) return;  // goes with its object
    auto& list = owner->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            // Taken out of the list before it is freed, so the destructor runs with the list
            // already consistent.
            auto owned = std::move(*it);
            list.erase(it);
            break;
        }
    }
}

void EngineWorld::FlushDestroyQueue() {
    // Callbacks run by one batch may queue further objects; the loop goes on until none are left,
    // so these go in the same flush.
    while (!destroyQueue.empty()) {
        auto queue = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& r : queue) DestroyNow(r.get());
    }
}

void EngineWorld::DestroyAll(bool includePersistent) {
    // Destroying an object changes roots, so the targets are collected first. One that a callback
    // frees in the meantime reads as null and is skipped.
    std::vector<Ref<SceneObject>> targets;
    for (auto& r : roots)
        if (includePersistent || !r->persistent_) targets.emplace_back(r.get());
    for (auto& t : targets) DestroyObjectNow(t.get());
    CompactBehaviours();
}

void Object::Destroy(Object* object) {
    if (!object || !object->IsAlive()) return;
    auto& w = EngineWorld::Get();
    // During a frame the object lives on until the flush near the end of Step, so code later in
    // the frame can still use it. The queued flag keeps repeated calls from adding it again.
    if (!w.inFrame) {
        w.DestroyNow(object);
        return;
    }
    if (auto* o = dynamic_cast<SceneObject*>(object)) {
        if (o->destroyQueued_) return;
        o->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->destroyQueued_) return;
        c->destroyQueued_ = true;
    }
    w.destroyQueue.emplace_back(object);
}

void Object::DestroyImmediate(Object* object) {
    EngineWorld::Get().DestroyNow(object);
}

// ---- routines -----------------------------------------------------------------------------------------

RoutineHandle EngineWorld::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return 0;
    auto r = std::make_unique<Running>();
    r->id = ++nextRoutineId;
    r->owner = owner;
    r->stack.push_back(std::make_unique<Routine>(std::move(routine)));
    // Stays good when a nested Start grows the list, since the vector moves only the owning
    // pointers.
    Running& ref = *r;
    routines.push_back(std::move(r));
    RoutineHandle id = ref.id;
    // Keeps CompactRoutines from freeing this routine while Advance is still using it.
    ++passDepth;
    Advance(ref);
    --passDepth;
    CompactRoutines();
    return id;
}

// Runs a routine until it has to wait or ends. The stack holds the outermost routine at the bottom
// and the innermost child on top, and only the top one moves. A chain of children that finish
// without waiting is thus completed in a single call.
void EngineWorld::Advance(Running& r) {
    while (!r.stopped && !r.stack.empty()) {
        Routine& top = *r.stack.back();
        bool alive = false;
        // While set, ResumeWhere won't enter the routine again and CompactRoutines won't free it,
        // whatever its own code calls.
        r.executing = true;
        try {
            alive = top.MoveNext();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in routine: ") + e.what());
            r.stopped = true;
        } catch (...) {
            Log::Error("Exception in routine");
            r.stopped = true;
        }
        r.executing = false;
        // The step may have stopped its own routine, for example by disabling the owner, or
        // thrown. An exception in a child ends its parents too, as they share this stack.
        if (r.stopped) return;
        if (!alive) {
            r.stack.pop_back();
            continue;  // the parent goes on at once
        }
        if (top.HasChild()) {
            r.stack.push_back(top.TakeChild());
            continue;  // the child's first step runs now
        }
        std::visit(
            [&](const auto& ins) {
                using T = std::decay_t<decltype(ins)>;
                if constexpr (std::is_same_v<T, NextFrame>) {
                    r.wait = Wait::Frame;
                    // A wait made in frame 10 is due only once the frame count exceeds 10, so it
                    // can't resume in the frame that made it.
                    r.frame = gTime.frameCount;
                } else if constexpr (std::is_same_v<T, WaitForSeconds>) {
                    r.wait = Wait::Scaled;
                    r.resumeAt = gTime.time + ins.seconds;
                    // The frame is kept here as well, so a wait of 0 seconds still lasts until the
                    // next frame.
                    r.frame = gTime.frameCount;
                } else if constexpr (std::is_same_v<T, WaitForSecondsRealtime>) {
                    r.wait = Wait::Real;
                    r.resumeAt = gTime.realtime + ins.seconds;
                    r.frame = gTime.frameCount;
                } else if constexpr (std::is_same_v<T, WaitForEndOfFrame>) {
                    r.wait = Wait::EndOfFrame;
                    r.frame = gTime.frameCount;
                } else {
                    r.wait = Wait::Fixed;
                    // Step raises the count just before resuming, so a wait made in FixedUpdate
                    // ends in that same fixed step, and one made while resuming ends in the next.
                    r.fixedCount = fixedStepCount;
                }
            },
            top.Current());
        return;
    }
    r.stopped = true;  // ran to its end
}

void EngineWorld::ResumeWhere(Wait wait) {
    size_t count = routines.size();  // routines started during this pass wait for the next one
    // With compaction held off, indices stay put even if a resumed routine stops others.
    ++passDepth;
    for (size_t i = 0; i < count && i < routines.size(); ++i) {
        Running& r = *routines[i];
        // Routines stop when their owner is disabled or goes; the owner is checked again before each step.
        if (r.stopped || r.executing || r.wait != wait) continue;
        Component* owner = r.owner.get();
        if (!owner || !owner->isActiveAndEnabled()) {
            // A routine whose owner is inactive ends for good; enabling the owner again doesn't
            // resume it.
            r.stopped = true;
            continue;
        }
        bool due = false;
        switch (wait) {
            case Wait::Frame:
                due = r.frame < gTime.frameCount;
                break;
            case Wait::Scaled:
                // The small tolerance keeps rounding in the summed time from delaying the routine
                // by a whole frame.
                due = r.frame < gTime.frameCount && gTime.time >= r.resumeAt - 1e-9;
                break;
            case Wait::Real:
                due = r.frame < gTime.frameCount && gTime.realtime >= r.resumeAt - 1e-9;
                break;
            case Wait::EndOfFrame:
                // Needs no frame check: this pass runs once a frame and visits each routine once,
                // so a routine that waits for the end of the frame again is next seen a frame
                // later.
                due = true;
                break;
            case Wait::Fixed:
                due = r.fixedCount < fixedStepCount;
                break;
        }
        if (due) Advance(r);
    }
    --passDepth;
    CompactRoutines();
}

void EngineWorld::StopRoutinesOf(const Component* owner) {
    // Only marks them, because this may be called from inside one of these routines or in the
    // middle of a pass.
    for (auto& r : routines)
        if (r->owner.get() == owner) r->stopped = true;
    CompactRoutines();
}

void EngineWorld::CompactRoutines() {
    // A routine that is running right now is freed once it yields.
    if (passDepth > 0) return;
    std::erase_if(routines, [](const std::unique_ptr<Running>& r) { return r->stopped && !r->executing; });
}

// ---- frame loop ---------------------------------------------------------------------------------------

namespace {
Delegate<void()> gFrameStarted;
Delegate<void(float)> gPhysicsStep;
Delegate<void()> gFrameEnded;
}  // namespace

Delegate<void()>& Engine::FrameStarted() {
    return gFrameStarted;
}
Delegate<void(float)>& Engine::PhysicsStep() {
    return gPhysicsStep;
}
Delegate<void()>& Engine::FrameEnded() {
    return gFrameEnded;
}
bool Engine::InFrame() {
    return EngineWorld::Get().inFrame;
}

void Engine::Step(float frameTime) {
    auto& w = EngineWorld::Get();
    if (Application::IsQuitting()) return;
    // A negative frame time counts as 0: callbacks still run, but time stands still.
    frameTime = std::max(0.0f, frameTime);
    w.inFrame = true;

    AdvanceTime(frameTime);

    Input::BeginFrame();
    gFrameStarted.Invoke();
    // Starts come before the fixed steps so that a component gets its Start ahead of its first
    // FixedUpdate.
    w.RunStarts();

    // The cap applies before scaling and limits only fixed steps. A frame of 2 seconds at scale 1
    // adds a third of a second, about 16 steps of 0.02, while time advances by the full 2.
    gTime.fixedAccumulator += std::min(frameTime, kMaximumDeltaTime) * gTime.timeScale;
    // The scale is read again each round, so a FixedUpdate that sets it to 0 ends the loop. The
    // tolerance lets a step run when rounding leaves the accumulator just short of it.
    while (gTime.timeScale > 0 && gTime.fixedAccumulator + 1e-7 >= gTime.fixedDeltaTime) {
        gTime.fixedAccumulator -= gTime.fixedDeltaTime;
        gTime.inFixedStep = true;
        w.ForEachListed(w.fixedUpdates,
                        [&](Component* c) { w.Call(c, "FixedUpdate", [&] { c->FixedUpdate(); }); });
        gPhysicsStep.Invoke(gTime.fixedDeltaTime);
        w.fixedStepCount++;
        w.ResumeWhere(EngineWorld::Wait::Fixed);
        gTime.inFixedStep = false;
        w.RunStarts();
    }
    // Drops the remainder, so no leftover step runs when the scale goes up again.
    if (gTime.timeScale == 0) gTime.fixedAccumulator = 0;

    w.RunStarts();
    w.ForEachListed(w.updates, [&](Component* c) { w.Call(c, "Update", [&] { c->Update(); }); });
    // A routine resumed by one of these passes may begin a wait that a later pass handles; the
    // frame check keeps it from running twice.
    w.ResumeWhere(EngineWorld::Wait::Frame);
    w.ResumeWhere(EngineWorld::Wait::Scaled);
    w.ResumeWhere(EngineWorld::Wait::Real);
    w.ForEachListed(w.lateUpdates, [&](Component* c) { w.Call(c, "LateUpdate", [&] { c->LateUpdate(); }); });
    w.ResumeWhere(EngineWorld::Wait::EndOfFrame);

    w.FlushDestroyQueue();
    if (w.hasPendingScene) {
        // Cleared before loading, so a builder that calls LoadScene queues that scene for the next
        // frame.
        w.hasPendingScene = false;
        SceneManager::PerformLoad(w.pendingScene);
        // inFrame is still set during the load, so whatever the builder or the teardown destroyed
        // was queued and is freed here.
        w.FlushDestroyQueue();
    }
    // Freed components are dropped once they are half the list, not walked over every frame.
    if (w.deadBehaviours > w.behaviours.size() / 2) w.CompactBehaviours();
    // Cleared before the handlers run, so a Destroy or LoadScene made in FrameEnded takes effect
    // at once.
    w.inFrame = false;
    gFrameEnded.Invoke();
    if (Application::QuitRequested()) Application::Quit();
}

// A negative count runs until the application quits. Returns the number of steps made, which is
// lower than asked for if it quit early.
long Engine::Run(long frames, float frameTime) {
    long n = 0;
    while ((frames < 0 || n < frames) && !Application::IsQuitting()) {
        Step(frameTime);
        ++n;
    }
    return n;
}

void Engine::Reset() {
    auto& w = EngineWorld::Get();
    // Cleared first, so that Destroy calls from the teardown callbacks act at once and are not
    // queued for a frame that won't come.
    w.inFrame = false;
    w.destroyQueue.clear();
    w.DestroyAll(true);
    w.routines.clear();
    w.behaviours.clear();
    w.deadBehaviours = 0;
    for (auto* list : {&w.fixedUpdates, &w.updates, &w.lateUpdates}) {
        list->items.clear();
        ++list->changes;
    }
    w.startPending.clear();
    w.activeScene.clear();
    SceneChanges::Raise();
    w.hasPendingScene = false;
    w.fixedStepCount = 0;
    Time::Reset();
    Input::Reset();
    Screen::Reset();
    Application::ResetForTests();
    // Comes last, so handlers find the world empty and the time at its defaults. Reset doesn't
    // remove the handlers themselves.
    AfterReset().Invoke();
}

Delegate<void()>& Engine::AfterReset() {
    static Delegate<void()> handlers;
    return handlers;
}

// ---- scenes -------------------------------------------------------------------------------------------

namespace {
// Built on first use, so scenes can be registered from static initialisers in any order. The
// transparent comparison lets find take a string_view without making a string.
std::map<std::string, SceneManager::Builder, std::less<>>& Scenes() {
    static std::map<std::string, SceneManager::Builder, std::less<>> scenes;
    return scenes;
}
Delegate<void(const std::string&)> gSceneLoaded;
}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
    // Registering a name again replaces its builder.
    Scenes()[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return Scenes().find(name) != Scenes().end();
}

// True means the load was accepted, not that it is done: during a frame it is only noted, and a
// later call in the same frame replaces the earlier one.
bool SceneManager::LoadScene(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
        return false;
    }
    auto& w = EngineWorld::Get();
    if (w.inFrame) {
        w.pendingScene = std::string(name);
        w.hasPendingScene = true;
        return true;
    }
    PerformLoad(std::string(name));
    return true;
}

void SceneManager::PerformLoad(const std::string& name) {
    auto& w = EngineWorld::Get();
    // Persistent roots survive the change of scene.
    w.DestroyAll(false);
    // Set before the builder runs, so ActiveSceneName already gives the new scene there.
    w.activeScene = name;
    SceneChanges::Raise();
    gTime.sinceLevelLoad = 0;
    auto it = Scenes().find(name);
    if (it != Scenes().end() && it->second) {
        try {
            it->second();
        } catch (const std::exception& e) {
            // What the builder made before failing stays, and SceneLoaded is still raised.
            Log::Error("Exception while building scene " + name + ": " + e.what());
        }
    }
    gSceneLoaded.Invoke(name);
}

const std::string& SceneManager::ActiveSceneName() {
    return EngineWorld::Get().activeScene;
}
Delegate<void(const std::string&)>& SceneManager::SceneLoaded() {
    return gSceneLoaded;
}

}  // namespace engine
