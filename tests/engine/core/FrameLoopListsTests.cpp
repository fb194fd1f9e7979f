// The frame loop keeps its own lists of the components with a per-frame callback; these cases change the
// lists while a pass walks them and check that the order and the rules stay those of the frame loop.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineWorld.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

// One log for all component types here, so the order of the entries is the order of the calls
// across objects.
std::vector<std::string> gListEvents;

// Records its Update and LateUpdate, and runs an action in its Update once.
class Actor : public Cloneable<Actor> {
public:
    explicit Actor(std::string tag = "a") : tag(std::move(tag)) {}
    // Leaves inUpdate behind, so a copy never repeats its original's action. The added apostrophe
    // tells the two apart in the log: the copy of "x" logs as "x'".
    Actor(const Actor& other) : Cloneable(other), tag(other.tag + "'") {}
    std::string tag;
    std::function<void()> inUpdate;

protected:
    void Start() override { gListEvents.push_back(tag + ":Start"); }
    void FixedUpdate() override { gListEvents.push_back(tag + ":FixedUpdate"); }
    void Update() override {
        gListEvents.push_back(tag + ":Update");
        // The exchange empties inUpdate before the call, which makes the action run once. While it
        // runs, the callable lives in the local variable, so it still exists when the action
        // destroys this very actor.
        if (auto action = std::exchange(inUpdate, nullptr)) action();
    }
    void LateUpdate() override { gListEvents.push_back(tag + ":LateUpdate"); }
};

// Only LateUpdate, from a base between it and Component.
class LateBase : public Component {
protected:
    void LateUpdate() override { gListEvents.push_back("late"); }
};
// Declares no callback itself, so the engine has to notice an override that is inherited.
class LateOnly : public LateBase {};

// Overrides none of the three per-frame callbacks, so adding it must leave the sizes of the lists
// as they were.
class Idle : public Component {
protected:
    void OnEnable() override { gListEvents.push_back("idle:OnEnable"); }
};

// Overrides Update as public where Actor keeps it protected; the access must make no difference to
// being listed.
class PublicUpdate : public Component {
public:
    void Update() override { gListEvents.push_back("public:Update"); }
};

class EngineLists : public ::testing::Test {
protected:
    // The world is shared by the whole process, so objects left by an earlier test would otherwise
    // add their own events and list entries.
    void SetUp() override {
        Engine::Reset();
        gListEvents.clear();
    }
    void TearDown() override { Engine::Reset(); }

    // Gives every actor an object of its own, so a case can deactivate or destroy one without
    // touching the others.
    static Actor* Make(const std::string& tag) { return SceneObject::Create(tag)->AddComponent<Actor>(tag); }
    // One frame of one fixed step, Start calls left out.
    static std::vector<std::string> Frame() {
        // Drops what was logged between frames, such as the OnEnable of an Idle just added.
        gListEvents.clear();
        Engine::Step(0.02f);
        std::vector<std::string> out;
        for (auto& e : gListEvents)
            if (e.find(":Start") == std::string::npos) out.push_back(e);
        return out;
    }
    // Keeps the events that end in ":Update" and cuts those 7 characters, so "a:Update" gives "a".
    // "a:FixedUpdate" and "a:LateUpdate" do not match, since no colon stands right before their
    // "Update".
    static std::vector<std::string> Updates(const std::vector<std::string>& events) {
        std::vector<std::string> out;
        for (auto& e : events)
            if (e.ends_with(":Update")) out.push_back(e.substr(0, e.size() - 7));
        return out;
    }
    using Tags = std::vector<std::string>;
};

TEST_F(EngineLists, ChangesInsideUpdateTakeEffectWhereThePassStands) {
    // The action runs in the middle of the pass: a has had its Update, b is in its own and c is
    // still to come. thisFrame shows what the change does to the running pass, nextFrame what is
    // left of it afterwards.
    struct Case {
        const char* what;
        std::function<void(Actor*, Actor*, Actor*)> action;  // run in b's Update
        Tags thisFrame, nextFrame;
    };
    const std::vector<Case> cases = {
        {"disable a later one",
         [](Actor*, Actor*, Actor* c) { c->SetEnabled(false); },
         {"a", "b"},
         {"a", "b"}},
        {"disable an earlier one",
         [](Actor* a, Actor*, Actor*) { a->SetEnabled(false); },
         {"a", "b", "c"},
         {"b", "c"}},
        {"disable itself",
         [](Actor*, Actor* b, Actor*) { b->SetEnabled(false); },
         {"a", "b", "c"},
         {"a", "c"}},
        {"disable and enable an earlier one",
         [](Actor* a, Actor*, Actor*) {
             // Leaving and rejoining the list behind the pass must neither run a twice nor make
             // the pass skip c.
             a->SetEnabled(false);
             a->SetEnabled(true);
         },
         {"a", "b", "c"},
         {"a", "b", "c"}},
        {"deactivate a later object",
         [](Actor*, Actor*, Actor* c) { c->gameObject()->SetActive(false); },
         {"a", "b"},
         {"a", "b"}},
        {"destroy a later one now",
         [](Actor*, Actor*, Actor* c) { Object::DestroyImmediate(c); },
         {"a", "b"},
         {"a", "b"}},
        {"destroy itself now",
         [](Actor*, Actor* b, Actor*) { Object::DestroyImmediate(b->gameObject()); },
         {"a", "b", "c"},
         {"a", "c"}},
        {"destroy a later one at the frame end",
         [](Actor*, Actor*, Actor* c) { Object::Destroy(c); },
         {"a", "b", "c"},
         {"a", "b"}},
        {"destroy every object now",
         [](Actor* a, Actor* b, Actor* c) {
             // One passed, one still to come, and last the object whose Update is running. c loses
             // its turn, so this frame has only a and b.
             Object::DestroyImmediate(a->gameObject());
             Object::DestroyImmediate(c->gameObject());
             Object::DestroyImmediate(b->gameObject());
         },
         {"a", "b"},
         {}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        Engine::Reset();
        Actor* a = Make("a");
        Actor* b = Make("b");
        Actor* c = Make("c");
        // Uses up the frame in which the actors start, so the two compared frames differ only by
        // the action.
        Frame();  // all started
        b->inUpdate = [&] { t.action(a, b, c); };
        EXPECT_EQ(Updates(Frame()), t.thisFrame);
        // The action is used up by now, so this frame shows the lasting state.
        EXPECT_EQ(Updates(Frame()), t.nextFrame);
    }
}

TEST_F(EngineLists, EnablingInsideUpdateFollowsTheAttachOrder) {
    Actor* a = Make("a");
    Actor* b = Make("b");
    Actor* c = Make("c");
    Frame();
    a->SetEnabled(false);
    c->SetEnabled(false);
    b->inUpdate = [&] {
        a->SetEnabled(true);  // its turn has passed: next frame
        c->SetEnabled(true);  // its turn is to come: this frame
    };
    // The pass began with b alone. Both others came back during b's turn, but only c's place lies
    // after b.
    EXPECT_EQ(Updates(Frame()), (Tags{"b", "c"}));
    // Enabled again, each keeps its place: the order is the order the components were added in.
    EXPECT_EQ(Frame(), (Tags{"a:FixedUpdate", "b:FixedUpdate", "c:FixedUpdate", "a:Update", "b:Update",
                             "c:Update", "a:LateUpdate", "b:LateUpdate", "c:LateUpdate"}));
}

TEST_F(EngineLists, ComponentsAddedOrActivatedDuringAFrameStartOnTheNext) {
    Actor* a = Make("a");
    SceneObject* sleeper = SceneObject::Create("sleeper");
    // Inactive before the component is added, so "s" is attached now but enabled only later,
    // inside a's Update.
    sleeper->SetActive(false);
    sleeper->AddComponent<Actor>("s");
    Frame();
    Actor* added = nullptr;
    a->inUpdate = [&] {
        // n is enabled before s, yet s was attached before n. The two orders differ on purpose, so
        // the last check can tell which one Start and the callbacks follow.
        added = SceneObject::Create("n")->AddComponent<Actor>("n");
        sleeper->SetActive(true);
    };
    EXPECT_EQ(Frame(), (Tags{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
    // Steps by hand, because Frame would leave out the Start events compared here.
    gListEvents.clear();
    Engine::Step(0.02f);
    // Start in the order of the enables; the callbacks in the order of the attaches.
    EXPECT_EQ(gListEvents,
              (Tags{"n:Start", "s:Start", "a:FixedUpdate", "s:FixedUpdate", "n:FixedUpdate", "a:Update",
                    "s:Update", "n:Update", "a:LateUpdate", "s:LateUpdate", "n:LateUpdate"}));
    ASSERT_NE(added, nullptr);
}

TEST_F(EngineLists, OnlyTheCallbacksATypeHasPutItOnTheLists) {
    auto& w = EngineWorld::Get();
    SceneObject* o = SceneObject::Create("o");
    o->AddComponent<Idle>();
    o->AddComponent<LateOnly>();
    o->AddComponent<PublicUpdate>();
    // Of the three components, PublicUpdate accounts for the one update and LateOnly for the one
    // late update.
    EXPECT_EQ(w.fixedUpdates.items.size(), 0u);
    EXPECT_EQ(w.updates.items.size(), 1u);
    EXPECT_EQ(w.lateUpdates.items.size(), 1u);
    EXPECT_EQ(Frame(), (Tags{"public:Update", "late"}));

    // A copy has the callbacks of its original; an inactive one is on no list.
    Actor* original = Make("x");
    SceneObject* copy = SceneObject::Instantiate(*original->gameObject());
    // PublicUpdate, the original and its copy.
    EXPECT_EQ(w.updates.items.size(), 3u);
    copy->SetActive(false);
    original->gameObject()->SetActive(false);
    EXPECT_EQ(w.updates.items.size(), 1u);
    copy->SetActive(true);
    // The copy has not started yet; this frame takes its Start, and the next one is compared.
    Frame();
    EXPECT_EQ(Updates(Frame()), (Tags{"public", "x'"}));

    Object::DestroyImmediate(o);
    Object::DestroyImmediate(copy);
    // Only the original is left, and it is inactive, so both lists must be empty.
    EXPECT_EQ(w.updates.items.size(), 0u);
    EXPECT_EQ(w.lateUpdates.items.size(), 0u);
}

TEST_F(EngineLists, ActiveInHierarchyFollowsEveryChange) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* mid = SceneObject::Create("mid", root);
    SceneObject* leaf = SceneObject::Create("leaf", mid);
    Actor* actor = leaf->AddComponent<Actor>("leaf");
    SceneObject* off = SceneObject::Create("off");
    off->SetActive(false);
    Frame();

    root->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    // Now two ancestors of leaf are off, so turning root on again must not be enough to make it
    // active.
    mid->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(root->activeInHierarchy());
    EXPECT_FALSE(leaf->activeInHierarchy());
    mid->SetActive(true);
    EXPECT_TRUE(leaf->activeInHierarchy());

    SceneObject* born = SceneObject::Create("born", off);  // made under an inactive parent
    EXPECT_FALSE(born->activeInHierarchy());
    // Nothing is switched off here: the new parent alone makes mid and everything below it
    // inactive, which takes the actor off the update list.
    mid->SetParent(off);
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_FALSE(actor->isActiveAndEnabled());
    EXPECT_TRUE(Updates(Frame()).empty());
    mid->SetParent(nullptr);
    EXPECT_TRUE(leaf->activeInHierarchy());
    EXPECT_EQ(Updates(Frame()), (Tags{"leaf"}));
    born->SetParent(leaf);
    EXPECT_TRUE(born->activeInHierarchy());
    EXPECT_EQ(SceneObject::Find("born"), born);
}

}  // namespace
