/*
 * Covers the static helpers for lists, text, scene objects and routines, mainly at their edges:
 * absent lists, null or destroyed objects, zero delays and routines replaced while they run. The
 * fixture resets the engine around each test, and time moves only when a test calls Engine::Step,
 * so waits can be worked out in frames. Routines are driven either by hand, through MoveNext and
 * UpdateEnumerator, or by a Host component that the engine steps. The wait actions share one
 * static routine id, which stopping relies on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/ComponentExtensions.h"
#include "foundation/DestroyUtil.h"
#include "foundation/QZ.h"
#include "foundation/TransformExtensions.h"

using namespace engine;

namespace {

// An empty component, enough to own routines and to stand for its scene object in the list
// helpers.
class Host : public Component {};

class StaticHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // This static outlives a test, so an id left by an earlier one could be taken for a
        // running wait. 0 means none.
        ComponentExtensions::waitAndExecuteRoutine = 0;
    }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(StaticHelpersTest, IndexAndListHelpers) {
    EXPECT_EQ(QZ::WrappedIndex(-1, 5), 4);
    EXPECT_EQ(QZ::WrappedIndex(7, 5), 2);
    // A length of 0 hands the index back unchanged, as there is nothing to wrap around and a
    // remainder by 0 is undefined.
    EXPECT_EQ(QZ::WrappedIndex(3, 0), 3);
    // More than one length below zero: -6 % 5 is -1 in C++, so the length has to be added after
    // the remainder to reach 4.
    EXPECT_EQ(QZ::WrappedIndex(-6, 5), 4);

    std::vector<int> five{1, 2, 3, 4, 5};
    std::optional<std::vector<int>> none;
    const std::vector<int>* nullList = nullptr;
    // A null list counts as length 0, so the index comes back as it was.
    EXPECT_EQ(QZ::WrappedIndex(-1, nullList), -1);
    EXPECT_EQ(QZ::WrappedIndex(-1, five), 4);
    // Valid indexes run from 0 to 4; on either side of them the caller's default is returned.
    EXPECT_EQ(QZ::Get(five, 5, -7), -7);
    EXPECT_EQ(QZ::Get(five, -1, -7), -7);
    EXPECT_EQ(QZ::Get(five, 4, -7), 5);
    EXPECT_EQ(QZ::Get(none, 0, -7), -7);
    EXPECT_EQ(QZ::Len(none), 0);
    EXPECT_EQ(QZ::Len(nullList), 0);
    EXPECT_EQ(QZ::Len(five), 5);
    EXPECT_EQ(QZ::Len(std::optional<std::string>()), 0);
    EXPECT_EQ(QZ::Len(std::optional<std::string>("\x01\x02")), 2);
    EXPECT_EQ(QZ::FirstOrNull(five), 1);
    EXPECT_EQ(QZ::Last(five), 5);

    std::vector<SceneObject*> objects;
    EXPECT_EQ(QZ::FirstOrNull(objects), nullptr);
    // An absent list of ints yields the element type's default, 0, where a list of pointers yields
    // null.
    EXPECT_EQ(QZ::Last(none), 0);
    // Shortens the caller's vector in place, from 5 elements to 4; the absent list in the next
    // call is ignored.
    QZ::RemoveLast(five);
    QZ::RemoveLast(none);
    EXPECT_EQ(QZ::Len(five), 4);
    EXPECT_EQ(QZ::Value(std::nullopt, 9), 9);
    EXPECT_EQ(QZ::Value(3, 9), 3);
}

TEST_F(StaticHelpersTest, TextHelpers) {
    // Spaces alone do not count as text, and neither does an absent string or a null pointer.
    EXPECT_FALSE(QZ::HasText("   "));
    EXPECT_FALSE(QZ::HasText(std::optional<std::string>()));
    EXPECT_FALSE(QZ::HasText(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(QZ::HasText(" a "));

    auto* o = SceneObject::Create("label");
    auto* label = o->AddComponent<Label>();
    // An empty optional number is shown as 0, not as an empty label.
    QZ::ChangeText(label, std::optional<int>());
    EXPECT_EQ(label->text(), "0");
    QZ::ChangeText(label, 42);
    EXPECT_EQ(label->text(), "42");
    QZ::ChangeText(label, std::string("x"));
    EXPECT_EQ(label->text(), "x");
}

TEST_F(StaticHelpersTest, SettersIgnoreNoneAndDestroyedObjects) {
    auto* o = SceneObject::Create("sprite");
    auto* sprite = o->AddComponent<Sprite>();
    Ref<Sprite> ref(sprite);
    QZ::SetFill(ref, 0.5f);
    QZ::SetSprite(ref, "coin");
    EXPECT_FLOAT_EQ(sprite->fillAmount(), 0.5f);
    EXPECT_EQ(sprite->spriteName(), "coin");

    // From here the raw sprite pointer dangles and only the Ref may be used. The calls that follow
    // have no expectations; getting through them without a crash or exception is the test.
    Object::DestroyImmediate(o);
    QZ::SetFill(ref, 0.1f);
    QZ::SetColor(ref, Color::red());
    QZ::ChangeText(Ref<Label>(), "none");
    QZ::SetActive(Ref<SceneObject>(), true);
    QZ::SetActive(static_cast<Transform*>(nullptr), true);
    QZ::SetLocalScale(nullptr, 2.0f);

    auto* a = SceneObject::Create("a");
    auto* b = SceneObject::Create("b");
    std::vector<Transform*> nodes{&a->transform(), &b->transform()};
    QZ::Hide(nodes);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    std::optional<std::vector<Transform*>> noNodes;
    QZ::Show(noNodes);
    auto* host = b->AddComponent<Host>();
    std::vector<Host*> hosts{host};
    // The list holds components, yet it is the scene object owning each that is switched on.
    QZ::Show(hosts);
    EXPECT_TRUE(b->activeSelf());
}

TEST_F(StaticHelpersTest, SearchIsDepthFirstPreOrder) {
    auto* root = SceneObject::Create("root");
    auto* a = SceneObject::Create("a", root);
    // Two nodes are called "x". This one lies deeper but under the first child, so a depth-first
    // search meets it before its namesake directly under the root; a breadth-first search would
    // return the other.
    auto* deep = SceneObject::Create("x", a);
    SceneObject::Create("x", root);
    EXPECT_EQ(TransformExtensions::Search(&root->transform(), "x"), &deep->transform());
    EXPECT_EQ(TransformExtensions::Search(&root->transform(), "root"), &root->transform());
    EXPECT_EQ(TransformExtensions::Search(&root->transform(), "none"), nullptr);
    // A missing starting point is an error, whereas a name that is not found just gives null.
    EXPECT_THROW(TransformExtensions::Search(nullptr, "x"), std::invalid_argument);
}

TEST_F(StaticHelpersTest, KeepAcrossSceneLoads) {
    SceneManager::Register("HelpersEmpty", [] {});
    auto* kept = SceneObject::Create("kept");
    auto* lost = SceneObject::Create("lost");
    // The load destroys one of the two objects, so their fate is read through Refs and not through
    // raw pointers.
    Ref<SceneObject> keptRef(kept), lostRef(lost);
    DestroyUtil::KeepAcrossSceneLoads(kept);
    DestroyUtil::KeepAcrossSceneLoads(Ref<SceneObject>());
    SceneManager::LoadScene("HelpersEmpty");
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(lostRef);
}

// ---- routines -----------------------------------------------------------------------------------------

Routine Steps(int* counter, int steps) {
    // Counts before it yields, so with 2 steps the first two advances count and return true, and
    // the third only ends the routine. The counter is a raw pointer and must outlive the routine.
    for (int i = 0; i < steps; ++i) {
        ++*counter;
        co_yield NextFrame{};
    }
}

// Overwrites the very field it is being run from, so the successor is already in place when this
// routine ends.
Routine HandOver(Routine* field, int* counter) {
    ++*counter;
    co_yield NextFrame{};
    *field = Steps(counter, 2);  // the last step stores the successor
}

TEST_F(StaticHelpersTest, UpdateEnumeratorClearsAnEndedRoutineButKeepsItsSuccessor) {
    Routine field;
    EXPECT_FALSE(QZ::UpdateEnumerator(field));

    int counter = 0;
    field = HandOver(&field, &counter);
    EXPECT_TRUE(QZ::UpdateEnumerator(field));
    EXPECT_EQ(counter, 1);
    EXPECT_FALSE(QZ::UpdateEnumerator(field));  // ended, after handing over
    ASSERT_TRUE(field.Valid());
    EXPECT_EQ(counter, 1);  // the successor waits for the next frame
    EXPECT_TRUE(QZ::UpdateEnumerator(field));
    EXPECT_TRUE(QZ::UpdateEnumerator(field));
    EXPECT_EQ(counter, 3);
    // The third advance ends Steps. Nothing was handed over this time, so the field is cleared.
    EXPECT_FALSE(QZ::UpdateEnumerator(field));
    EXPECT_FALSE(field.Valid());
}

Routine Throws() {
    co_yield NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(StaticHelpersTest, UpdateEnumeratorPassesErrorsAndKeepsTheRoutine) {
    Routine field = Throws();
    EXPECT_TRUE(QZ::UpdateEnumerator(field));
    EXPECT_THROW(QZ::UpdateEnumerator(field), std::runtime_error);
    // Only a normal end clears the field; after an exception the failed routine is still in it.
    EXPECT_TRUE(field.Valid());
}

// Drives a wait by hand inside another routine, counting the frames on which the wait was not yet
// over.
Routine CountFrames(float seconds, int* frames, bool* done) {
    Routine wait = QZ::Wait(seconds);
    while (wait.MoveNext()) {
        ++*frames;
        co_yield NextFrame{};
    }
    *done = true;
}

TEST_F(StaticHelpersTest, WaitCountsScaledFrameTime) {
    // A zero wait ends on its first advance, without costing a frame.
    Routine zero = QZ::Wait(0);
    EXPECT_FALSE(zero.MoveNext());

    auto* host = SceneObject::Create("host")->AddComponent<Host>();
    int frames = 0;
    bool done = false;
    Engine::Step(1.0f / 60);
    host->StartRoutine(CountFrames(0.05f, &frames, &done));
    // The limit of 10 turns a wait that never ends into a failed check, not an endless loop.
    for (int i = 0; i < 10 && !done; ++i) Engine::Step(1.0f / 60);
    EXPECT_TRUE(done);
    // 0.05 s at 60 frames per second is 3 frames.
    EXPECT_EQ(frames, 3);
}

TEST_F(StaticHelpersTest, WaitAndExecuteRunsAtOnceForZeroAndAfterScaledTimeOtherwise) {
    auto* host = SceneObject::Create("host")->AddComponent<Host>();
    int calls = 0;
    Delegate<void()> d;
    d.Add([&] { ++calls; });
    // With no delay the delegate runs inside this call, and the returned id is 0 because no
    // routine was started.
    EXPECT_EQ(ComponentExtensions::WaitAndExecute(host, 0, d), 0u);
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(ComponentExtensions::WaitAndExecute(Ref<Component>(), 1, d), std::invalid_argument);

    SingleParameterDelegate<int> withParam;
    int got = 0;
    withParam.Add([&](int v) { got = v; });
    EXPECT_NE(ComponentExtensions::WaitAndExecute<int>(host, 0.1f, withParam, 7), 0u);
    EXPECT_NE(ComponentExtensions::WaitAndExecute(host, 0.1f, d), 0u);
    Engine::Step(0.05f);
    EXPECT_EQ(calls, 1);
    // The steps add up to 0.05 + 0.06 = 0.11 s, just past the 0.1 s delay; after the first step
    // alone nothing had run.
    Engine::Step(0.06f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(got, 7);
}

TEST_F(StaticHelpersTest, StoppingAWaitActionCompletesItOnce) {
    auto* host = SceneObject::Create("host")->AddComponent<Host>();
    int waited = 0, stopped = 0;
    ComponentExtensions::WaitAndExecuteAction(host, 1, [&] { ++waited; });
    EXPECT_NE(ComponentExtensions::waitAndExecuteRoutine, 0u);
    ComponentExtensions::StopWaitAndExecuteAction(host, [&] { ++stopped; });
    // The first stop left no wait behind, so this one does not call its action and the count stays
    // at 1.
    ComponentExtensions::StopWaitAndExecuteAction(host, [&] { ++stopped; });
    // 30 steps of 0.05 s make 1.5 s, enough for the 1 s wait to have fired had it still been
    // alive.
    for (int i = 0; i < 30; ++i) Engine::Step(0.05f);
    EXPECT_EQ(waited, 0);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(ComponentExtensions::waitAndExecuteRoutine, 0u);
}

TEST_F(StaticHelpersTest, AWaitStartedFromTheCallbackOfTheLastStaysStoppable) {
    auto* host = SceneObject::Create("host")->AddComponent<Host>();
    int second = 0, stopped = 0;
    // The inner wait stores its id in the shared static while the outer one is finishing. If the
    // outer wait cleared that id after its callback, the inner one could no longer be stopped.
    ComponentExtensions::WaitAndExecuteAction(
        host, 0.1f, [&] { ComponentExtensions::WaitAndExecuteAction(host, 1, [&] { ++second; }); });
    // 0.15 s is past the outer delay of 0.1 s but well short of the inner wait of 1 s.
    for (int i = 0; i < 3; ++i) Engine::Step(0.05f);
    EXPECT_NE(ComponentExtensions::waitAndExecuteRoutine, 0u);
    ComponentExtensions::StopWaitAndExecuteAction(host, [&] { ++stopped; });
    for (int i = 0; i < 30; ++i) Engine::Step(0.05f);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(stopped, 1);
}

}  // namespace
