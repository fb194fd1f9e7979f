/*
 * Drives the engine's loop by hand: tests build objects, step frames of a given length and look at
 * what the callbacks left behind. They fix the order of callbacks in a frame, how routines wait,
 * when destruction and scene loads take effect, and how pause, quit and exceptions pass through
 * the loop. Recorders write to one shared list, which tests clear when only later calls matter.
 * The engine's state is global, so the fixture resets it before and after a test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Lives outside the components, so that the OnDestroy of a component can still be read once the
// component is gone.
std::vector<std::string> gEvents;

class Recorder : public Component {
public:
    // The tag tells several recorders apart in the shared list, as in "root:Awake" and
    // "leaf:Awake".
    explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
    int updates = 0;

protected:
    void Awake() override { gEvents.push_back(tag_ + ":Awake"); }
    void OnEnable() override { gEvents.push_back(tag_ + ":OnEnable"); }
    void Start() override { gEvents.push_back(tag_ + ":Start"); }
    void FixedUpdate() override { gEvents.push_back(tag_ + ":FixedUpdate"); }
    void Update() override {
        ++updates;
        gEvents.push_back(tag_ + ":Update");
    }
    void LateUpdate() override { gEvents.push_back(tag_ + ":LateUpdate"); }
    void OnDisable() override { gEvents.push_back(tag_ + ":OnDisable"); }
    void OnDestroy() override { gEvents.push_back(tag_ + ":OnDestroy"); }

private:
    std::string tag_;
};

class EngineCore : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // Cleared after the reset, because recorders that the reset destroys would still write to
        // the list.
        gEvents.clear();
    }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(EngineCore, CallbacksComeInTheDocumentedOrder) {
    auto* o = SceneObject::Create("obj");
    auto* r = o->AddComponent<Recorder>();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    gEvents.clear();

    Engine::Step(0.02f);  // exactly one fixed step
    // Awake and OnEnable already ran inside AddComponent. Start waits for the first frame and
    // comes before that frame's fixed step.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r:Start", "r:FixedUpdate", "r:Update", "r:LateUpdate"}));
    gEvents.clear();

    Engine::Step(0.02f);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r:FixedUpdate", "r:Update", "r:LateUpdate"}));
    gEvents.clear();

    o->SetActive(false);
    o->SetActive(true);
    // Runs its callbacks before it returns, with OnDisable ahead of OnDestroy because the
    // component is still enabled.
    Object::DestroyImmediate(o);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r:OnDisable", "r:OnEnable", "r:OnDisable", "r:OnDestroy"}));
    (void)r;
}

TEST_F(EngineCore, StartRunsOnceAndWaitsForTheFirstEnable) {
    auto* o = SceneObject::Create("obj");
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>();
    EXPECT_TRUE(gEvents.empty());  // an inactive object wakes later
    Engine::Step(0.01f);
    EXPECT_TRUE(gEvents.empty());

    o->SetActive(true);
    Engine::Step(0.01f);
    // Switching the component off and on again must not bring a second Start.
    r->SetEnabled(false);
    r->SetEnabled(true);
    Engine::Step(0.01f);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "r:Start"), 1);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "r:Awake"), 1);
    // Two of the three frames ran with the object active; the first one, stepped while it was
    // inactive, does not count.
    EXPECT_EQ(r->updates, 2);
}

// Its routines log their progress in steps, so a test can tell how far one got: after Waits has
// started the list holds one entry, at its end two.
class RoutineOwner : public Component {
public:
    std::vector<std::string> steps;
    bool startInEnable = false;

    Routine Waits(float scaled, float real) {
        steps.push_back("begin");
        // A wait of 0 is left out, not yielded, so Waits(0, 0) runs from begin to end without a
        // pause.
        if (scaled > 0) co_yield WaitForSeconds{scaled};
        if (real > 0) co_yield WaitForSecondsRealtime{real};
        steps.push_back("end");
    }
    Routine Child() {
        steps.push_back("child-begin");
        co_yield NextFrame{};
        steps.push_back("child-end");
    }
    Routine Parent() {
        steps.push_back("parent-begin");
        // Yielding a routine hands over to it; the parent goes on only when the child has ended.
        co_yield Child();
        steps.push_back("parent-end");
    }

protected:
    void OnEnable() override {
        if (startInEnable) StartRoutine(Waits(0, 0));
    }
};

TEST_F(EngineCore, RoutineStartedInEnableRunsItsFirstStepAtOnce) {
    auto* o = SceneObject::Create("obj");
    o->SetActive(false);
    auto* c = o->AddComponent<RoutineOwner>();
    c->startInEnable = true;
    o->SetActive(true);
    // Both entries are there although no frame was stepped: StartRoutine runs a routine at once up
    // to its first yield, and this one has none.
    EXPECT_EQ(c->steps, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(EngineCore, DeactivatingTheObjectStopsItsRoutines) {
    auto* o = SceneObject::Create("obj");
    auto* c = o->AddComponent<RoutineOwner>();
    auto h = c->StartRoutine(c->Waits(0.1f, 0));
    EXPECT_TRUE(c->IsRoutineRunning(h));
    o->SetActive(false);
    o->SetActive(true);
    // The 20 frames make 0.4 s, well past the wait of 0.1 s. A missing "end" therefore means that
    // the routine was stopped for good and that activating the object did not revive it.
    for (int i = 0; i < 20; ++i) Engine::Step(0.02f);
    EXPECT_EQ(c->steps, (std::vector<std::string>{"begin"}));
    EXPECT_FALSE(c->IsRoutineRunning(h));
}

TEST_F(EngineCore, ScaledWaitsFreezeAtTimeScaleZeroRealTimeWaitsGoOn) {
    auto* o = SceneObject::Create("obj");
    auto* scaled = o->AddComponent<RoutineOwner>();
    auto* real = o->AddComponent<RoutineOwner>();
    Time::SetTimeScale(0);
    scaled->StartRoutine(scaled->Waits(0.1f, 0));
    real->StartRoutine(real->Waits(0, 0.1f));
    // Ten frames bring 0.2 s of real time, enough for the real-time wait of 0.1 s, but no game
    // time at all.
    for (int i = 0; i < 10; ++i) Engine::Step(0.02f);
    EXPECT_EQ(scaled->steps.size(), 1u);
    EXPECT_EQ(real->steps.size(), 2u);
    Time::SetTimeScale(1);
    // Six frames make 0.12 s of game time, enough for the whole 0.1 s wait, none of which passed
    // while the scale was 0.
    for (int i = 0; i < 6; ++i) Engine::Step(0.02f);
    EXPECT_EQ(scaled->steps.size(), 2u);
}

// On the steady clock a frame that comes late brings the time that passed to real time and real-time
// waits, while game time still moves by the frame time; on the frames' clock the wall clock is ignored.
TEST_F(EngineCore, RealTimeFollowsTheChosenClockAndGameTimeTheFrames) {
    // Freezes the clock, so that steady time moves only by the Advance below.
    Clock::SetUtcNow(Clock::FromCalendar(2026, 12, 29, 9, 0, 0));
    for (Time::RealClock clock : {Time::RealClock::Steady, Time::RealClock::Frames}) {
        const bool steady = clock == Time::RealClock::Steady;
        SCOPED_TRACE(steady ? "steady" : "frames");
        Engine::Reset();
        // Has to follow the reset, which puts the source back to the frames, as the end of this
        // test checks.
        Time::UseRealClock(clock);
        auto* o = SceneObject::Create("obj");
        auto* real = o->AddComponent<RoutineOwner>();
        auto* scaled = o->AddComponent<RoutineOwner>();
        real->StartRoutine(real->Waits(0, 1));
        scaled->StartRoutine(scaled->Waits(1, 0));
        Engine::Step(1.0f / 60);
        EXPECT_EQ(Time::SteadyDeltaTime(), 0);  // nothing to measure from yet
        Clock::Advance(std::chrono::milliseconds(1500));
        Engine::Step(1.0f / 60);
        EXPECT_FLOAT_EQ(Time::SteadyDeltaTime(), 1.5f);
        EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), steady ? 1.5f : 1.0f / 60);
        // The steady clock counts only the 1.5 s between the two steps, since the first step had
        // nothing to measure from; the frames' clock counts both frames, 2/60 s.
        EXPECT_NEAR(Time::RealtimeSinceStartup(), steady ? 1.5 : 2.0 / 60, 1e-6);
        EXPECT_NEAR(Time::UnscaledTime(), Time::RealtimeSinceStartup(), 1e-9);
        EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 60);
        EXPECT_NEAR(Time::TimeSinceStart(), 2.0 / 60, 1e-6);
        // The real-time wait of 1 s is over after 1.5 s of steady time, but not after 2/60 s of
        // frames. The scaled wait goes on in both cases, as game time moved by 2/60 s only.
        EXPECT_EQ(real->steps.size(), steady ? 2u : 1u);
        EXPECT_EQ(scaled->steps.size(), 1u);
        // A clock that stands still adds nothing, however long the frame time.
        Engine::Step(0.5f);
        EXPECT_EQ(Time::SteadyDeltaTime(), 0);
        EXPECT_NEAR(Time::RealtimeSinceStartup(), steady ? 1.5 : 0.5 + 2.0 / 60, 1e-6);
    }
    Engine::Reset();
    EXPECT_EQ(Time::RealClockSource(), Time::RealClock::Frames);
    // Lets the clock run again, so that later tests do not inherit the frozen date.
    Clock::UseSystemClock();
}

TEST_F(EngineCore, NoFixedStepsAtTimeScaleZero) {
    auto* o = SceneObject::Create("obj");
    o->AddComponent<Recorder>();
    Time::SetTimeScale(0);
    gEvents.clear();
    // Each frame is longer than the 0.02 s that brought a fixed step above, so it is the time
    // scale that holds the fixed steps back. Update still runs once a frame.
    for (int i = 0; i < 5; ++i) Engine::Step(0.05f);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "r:FixedUpdate"), 0);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "r:Update"), 5);
}

TEST_F(EngineCore, YieldedRoutineRunsToItsEndFirst) {
    auto* c = SceneObject::Create("obj")->AddComponent<RoutineOwner>();
    c->StartRoutine(c->Parent());
    EXPECT_EQ(c->steps, (std::vector<std::string>{"parent-begin", "child-begin"}));
    // One frame is enough for both: the child's wait ends, and the parent resumes in the same
    // frame instead of waiting for another.
    Engine::Step(0.01f);
    EXPECT_EQ(c->steps, (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
}

TEST_F(EngineCore, RoutineSteppedByHandIgnoresWaits) {
    RoutineOwner* c = SceneObject::Create("obj")->AddComponent<RoutineOwner>();
    Routine r = c->Waits(100.0f, 100.0f);
    // MoveNext runs the body to its next yield and leaves the wait to the caller. Two waits of 100
    // s thus give two true results without any frame, and the third call reaches the end and gives
    // false.
    EXPECT_TRUE(r.MoveNext());
    EXPECT_TRUE(std::holds_alternative<WaitForSeconds>(r.Current()));
    EXPECT_TRUE(r.MoveNext());
    EXPECT_FALSE(r.MoveNext());
    EXPECT_TRUE(r.Done());
    EXPECT_EQ(c->steps.size(), 2u);
}

TEST_F(EngineCore, DestroyedHandlesReadNullAndDestroyingTwiceIsHarmless) {
    auto* o = SceneObject::Create("obj");
    Ref<Recorder> comp(o->AddComponent<Recorder>());
    Ref<SceneObject> obj(o);
    Object::DestroyImmediate(comp.get());
    EXPECT_FALSE(comp);
    EXPECT_TRUE(obj);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    // The handle reads null by now, so this also shows that DestroyImmediate accepts null.
    Object::DestroyImmediate(comp.get());
    // No frame is running, so the handle is empty right after the calls, without a step; inside a
    // frame it would stay valid until the frame ends.
    Object::Destroy(o);
    Object::Destroy(obj.get());
    EXPECT_FALSE(obj);
}

// Destroys its victim, not itself, in its first Update and notes in stillThere whether the handle
// still held right afterwards, in the same frame.
class SelfDestroyer : public Component {
public:
    Ref<SceneObject> victim;
    int updatesAfterDestroy = 0;
    bool destroyed = false;

protected:
    void Update() override {
        if (!destroyed) {
            Object::Destroy(victim.get());
            destroyed = true;
            stillThere = static_cast<bool>(victim);
        }
    }

public:
    bool stillThere = false;
};

TEST_F(EngineCore, DestroyDuringUpdateTakesEffectAtTheEndOfTheFrame) {
    auto* victim = SceneObject::Create("victim");
    Ref<Recorder> rec(victim->AddComponent<Recorder>("v"));
    auto* killer = SceneObject::Create("killer")->AddComponent<SelfDestroyer>();
    killer->victim = victim;
    gEvents.clear();
    Engine::Step(0.01f);
    EXPECT_TRUE(killer->stillThere);
    // Step returns after the end of the frame, so by now the victim, its component and the lookup
    // by its name are all gone.
    EXPECT_FALSE(killer->victim);
    EXPECT_FALSE(rec);
    EXPECT_NE(std::find(gEvents.begin(), gEvents.end(), "v:OnDestroy"), gEvents.end());
    EXPECT_EQ(SceneObject::Find("victim"), nullptr);
}

TEST_F(EngineCore, PersistentObjectSurvivesSceneLoads) {
    // A scene is registered as a name with a function that builds its objects. The function runs
    // anew on a load, so the second load of A makes "fromA" again.
    SceneManager::Register("A", [] { SceneObject::Create("fromA")->AddComponent<Recorder>("a"); });
    SceneManager::Register("B", [] { SceneObject::Create("fromB"); });
    ASSERT_TRUE(SceneManager::LoadScene("A"));
    auto* keep = SceneObject::Create("keep");
    SceneObject::Create("child", keep);
    // Only the root is marked, yet its child must live on with it through the two loads below.
    SceneObject::DontDestroyOnLoad(keep);
    Ref<SceneObject> keepRef(keep);
    gEvents.clear();
    ASSERT_TRUE(SceneManager::LoadScene("B"));
    // The list was cleared before the load, so these two calls come from the old scene's object
    // being taken down.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
    ASSERT_TRUE(SceneManager::LoadScene("A"));
    EXPECT_TRUE(keepRef);
    EXPECT_NE(SceneObject::Find("keep/child"), nullptr);
    EXPECT_EQ(SceneObject::Find("fromB"), nullptr);
    EXPECT_NE(SceneObject::Find("fromA"), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
    EXPECT_FALSE(SceneManager::LoadScene("Missing"));
}

// Asks for a load in the middle of a frame, although its own object belongs to the scene that the
// load clears.
class SceneLoader : public Component {
protected:
    void Update() override { SceneManager::LoadScene("B"); }
};

TEST_F(EngineCore, SceneLoadInsideAFrameWaitsForTheFrameEnd) {
    SceneManager::Register("B", [] { SceneObject::Create("fromB"); });
    SceneObject::Create("loader")->AddComponent<SceneLoader>();
    SceneObject::Create("other")->AddComponent<Recorder>("o");
    gEvents.clear();
    // The recorder's LateUpdate comes after the loader's Update in a frame, so finding it in the
    // list shows that the load did not clear the scene in between.
    Engine::Step(0.01f);
    // the other object still had its whole frame
    EXPECT_NE(std::find(gEvents.begin(), gEvents.end(), "o:LateUpdate"), gEvents.end());
    EXPECT_NE(SceneObject::Find("fromB"), nullptr);
    EXPECT_EQ(SceneObject::Find("loader"), nullptr);
}

// A scene load asked for while the platform reports a pause between frames waits until every listener has
// heard it, so no listener is destroyed in the middle of its callback.
class PauseLoader : public Component {
protected:
    void OnApplicationPause(bool) override { SceneManager::LoadScene("B"); }
};
class PauseListener : public Component {
public:
    // Points to a counter outside the component, because the load destroys the component before
    // the test can read it.
    int* heard = nullptr;

protected:
    void OnApplicationPause(bool) override { ++*heard; }
};

TEST_F(EngineCore, SceneLoadAskedForDuringAPauseNoticeWaitsForEveryListener) {
    SceneManager::Register("B", [] { SceneObject::Create("fromB"); });
    int heard = 0;
    SceneObject::Create("loader")->AddComponent<PauseLoader>();
    SceneObject::Create("listener")->AddComponent<PauseListener>()->heard = &heard;
    Application::NotifyPause(true);
    EXPECT_EQ(heard, 1);
    // No frame is stepped here: the load asked for during the notice has been carried out by the
    // time NotifyPause returns.
    EXPECT_NE(SceneObject::Find("fromB"), nullptr);
    EXPECT_EQ(SceneObject::Find("loader"), nullptr);
    EXPECT_FALSE(Engine::InFrame());
}

TEST_F(EngineCore, HierarchyLookupsAndTransforms) {
    auto* root = SceneObject::Create("root");
    auto* child = SceneObject::Create("child", root);
    auto* leaf = SceneObject::Create("leaf", child);
    leaf->AddComponent<Recorder>();
    EXPECT_NE(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(leaf->GetComponentInParent<Recorder>(), nullptr);
    EXPECT_EQ(root->FindChild("child/leaf"), leaf);
    child->SetActive(false);
    // The leaf's own flag stays on, but an inactive parent is enough for lookups to pass over it,
    // unless they are told to include inactive objects.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(SceneObject::Find("leaf"), nullptr);
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_TRUE(leaf->activeSelf());
    child->SetActive(true);

    root->transform().SetPosition({1, 0, 0});
    root->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    child->transform().SetLocalPosition({0, 0, 1});
    // The turn by 90 degrees about y takes the local offset (0, 0, 1) to (1, 0, 0); added to the
    // root's position (1, 0, 0), that gives (2, 0, 0).
    Vector3 p = child->transform().position();
    EXPECT_NEAR(p.x, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);
    Vector3 back = root->transform().InverseTransformPoint(p);
    EXPECT_NEAR(back.z, 1.0f, 1e-5f);
    Vector3 e = Quaternion::Euler(10, 20, 30).EulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 20, 1e-3);
    EXPECT_NEAR(e.z, 30, 1e-3);

    child->SetParent(nullptr);  // keeps its world position
    EXPECT_NEAR(child->transform().position().x, 2.0f, 1e-5f);
}

// Gets its copying from Cloneable, so that Instantiate can make a new Counter with the same value.
class Counter : public Cloneable<Counter> {
public:
    int value = 0;
};

// Vectors from the origin turn at an even rate while their length changes linearly.
TEST(Vector3SlerpTest, TurnsTheDirectionAndInterpolatesTheLength) {
    struct Case {
        Vector3 from, to;
        float t;
        Vector3 expected;
    };
    const float half = std::sqrt(0.5f);
    // In the first case the middle direction lies at 45 degrees, (0.707, 0, 0.707), and the middle
    // of the lengths 1 and 3 is 2. A t of 2 or -1 is held to 1 or 0. A zero vector has no
    // direction, so the last case takes that of the other end.
    for (const Case& c :
         {Case{{1, 0, 0}, {0, 0, 3}, 0.5f, Vector3(half, 0, half) * 2},
          Case{{1, 0, 0}, {0, 0, 3}, 2, {0, 0, 3}}, Case{{1, 0, 0}, {0, 0, 3}, -1, {1, 0, 0}},
          Case{{0, 0, 2}, {0, 0, 4}, 0.25f, {0, 0, 2.5f}}, Case{{0, 0, 0}, {0, 0, 4}, 0.5f, {0, 0, 2}}}) {
        Vector3 v = Vector3::Slerp(c.from, c.to, c.t);
        EXPECT_NEAR((v - c.expected).Magnitude(), 0, 1e-5f) << c.t;
    }
    // Opposite directions still turn through a half circle, keeping the length.
    Vector3 v = Vector3::Slerp({0, 0, 1}, {0, 0, -1}, 0.5f);
    // Many half circles join opposite directions, so only the length and the z of 0 are checked,
    // not which way the turn went.
    EXPECT_NEAR(v.Magnitude(), 1, 1e-5f);
    EXPECT_NEAR(v.z, 0, 1e-5f);
}

TEST_F(EngineCore, InstantiateCopiesTheTree) {
    auto* tmpl = SceneObject::Create("tmpl");
    tmpl->AddComponent<Counter>()->value = 7;
    SceneObject::Create("inner", tmpl)->SetActive(false);
    // The copy must carry over the component's value, the child and the child's inactive flag, yet
    // share no component with the template.
    auto* copy = SceneObject::Instantiate(*tmpl);
    ASSERT_NE(copy->GetComponent<Counter>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Counter>()->value, 7);
    ASSERT_NE(copy->FindChild("inner"), nullptr);
    EXPECT_FALSE(copy->FindChild("inner")->activeSelf());
    EXPECT_NE(copy->GetComponent<Counter>(), tmpl->GetComponent<Counter>());
}

// A prefab's components wake only once its whole tree is built, and every Instantiate builds afresh.
TEST_F(EngineCore, PrefabsWakeWithTheirTreeBuilt) {
    const Prefab prefab("made", [](SceneObject& root) {
        root.AddComponent<Recorder>("root");
        SceneObject::Create("leaf", &root)->AddComponent<Recorder>("leaf");
    });
    SceneObject* first = prefab.Instantiate();
    EXPECT_EQ(gEvents,
              (std::vector<std::string>{"root:Awake", "root:OnEnable", "leaf:Awake", "leaf:OnEnable"}));
    EXPECT_EQ(first->name(), "made");
    EXPECT_TRUE(first->activeSelf());
    // Puts the new tree below the first one. The path "leaf" starts at the object asked, so each
    // lookup below finds that tree's own leaf.
    SceneObject* second = prefab.Instantiate(first);
    EXPECT_EQ(second->parent(), first);
    EXPECT_NE(second->FindChild("leaf"), first->FindChild("leaf"));
}

class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(EngineCore, ExceptionsInCallbacksAreLoggedAndStayInside) {
    Log::Capture capture;
    SceneObject::Create("t")->AddComponent<Thrower>();
    // The loop catches what a callback throws and logs its text, so one failing component cannot
    // break off the caller's loop.
    EXPECT_NO_THROW(Engine::Step(0.01f));
    EXPECT_TRUE(capture.ContainsSubstring("boom"));
}

class QuitListener : public Component {
public:
    bool* flag = nullptr;

protected:
    void OnApplicationQuit() override { *flag = true; }
};

TEST_F(EngineCore, QuitNotifiesThenStopsTheLoop) {
    bool heard = false;
    SceneObject::Create("q")->AddComponent<QuitListener>()->flag = &heard;
    // No frame is running, so the listeners are told before Quit returns.
    Application::Quit();
    EXPECT_TRUE(heard);
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_EQ(Engine::Run(10, 0.01f), 0);
}

}  // namespace
