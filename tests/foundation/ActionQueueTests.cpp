/*
 * Tests a queue that runs one action at a time, and the actions that call registered methods by
 * name. An added action starts at once if the queue is idle, otherwise it waits; when the running
 * one calls its completion callback, the queue calls its OnDone and starts the next.
 * ScriptedAction writes these calls into a journal and leaves completion to the test, so the
 * journal shows their exact order. The later tests put ReflectionAction, built from a method name
 * and std::any arguments, through the same queue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "foundation/ComponentExtensions.h"
#include "foundation/QZActionQueue.h"
#include "foundation/ReflectionAction.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Records every call in one shared journal; completes only when told to.
class ScriptedAction : public QueuableAction {
public:
    ScriptedAction(std::string name, std::vector<std::string>& journal, bool completeAtStart = false)
        : name_(std::move(name)), journal_(journal), completeAtStart_(completeAtStart) {}
    void DoStart(OnComplete onComplete) override {
        journal_.push_back("start " + name_);
        // Stored before it may be called, since the line below calls the member and the tests call
        // it again later.
        complete = std::move(onComplete);
        if (completeAtStart_) complete();
    }
    void Stop() override { journal_.push_back("stop " + name_); }
    void OnDone() override { journal_.push_back("done " + name_); }

    // Public so that a test can report completion when it likes, even twice or after a stop.
    OnComplete complete;

private:
    std::string name_;
    std::vector<std::string>& journal_;
    bool completeAtStart_;
};

class ActionQueueTest : public testsupport::EngineTest {
protected:
    QZActionQueue& Queue() { return *QZActionQueue::instance(); }
    std::vector<std::string> journal;
};

TEST_F(ActionQueueTest, TheNextActionStartsOnlyAfterTheFirstCompletedAndWasDone) {
    auto a = std::make_shared<ScriptedAction>("a", journal);
    auto b = std::make_shared<ScriptedAction>("b", journal);
    Queue().AddActionToExecution(a);
    Queue().AddActionToExecution(b);
    EXPECT_EQ(journal, (std::vector<std::string>{"start a"}));
    EXPECT_FALSE(Queue().IsEmpty());

    a->complete();
    EXPECT_EQ(journal, (std::vector<std::string>{"start a", "done a", "start b"}));
    // b is running by now, so taking this report for b's completion would end the wrong action.
    a->complete();  // a second report of the same run changes nothing
    EXPECT_EQ(journal.size(), 3u);
    EXPECT_FALSE(Queue().IsEmpty());  // b runs, nothing queued
    b->complete();
    EXPECT_TRUE(Queue().IsEmpty());
}

TEST_F(ActionQueueTest, AnActionThatCompletesInsideDoStartStartsTheNextBeforeReturning) {
    auto a = std::make_shared<ScriptedAction>("a", journal, true);
    auto b = std::make_shared<ScriptedAction>("b", journal, true);
    auto c = std::make_shared<ScriptedAction>("c", journal);
    // c does not complete by itself and holds the queue, so a and b are both waiting when it is
    // released; the single complete() below then runs through them all.
    Queue().AddActionToExecution(c);
    Queue().AddActionToExecution(a);
    Queue().AddActionToExecution(b);
    c->complete();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"start c", "done c", "start a", "done a", "start b", "done b"}));
    EXPECT_TRUE(Queue().IsEmpty());
}

TEST_F(ActionQueueTest, ClearActionsStopsTheRunningActionWithoutDoneAndDropsTheRest) {
    auto a = std::make_shared<ScriptedAction>("a", journal);
    auto b = std::make_shared<ScriptedAction>("b", journal);
    Queue().AddActionToExecution(a);
    Queue().AddActionToExecution(b);
    // Only a gets a stop; b never started, so it leaves no trace in the journal.
    Queue().ClearActions();
    EXPECT_EQ(journal, (std::vector<std::string>{"start a", "stop a"}));
    EXPECT_TRUE(Queue().IsEmpty());

    a->complete();  // a completion reported after the stop is ignored
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_TRUE(Queue().IsEmpty());
}

// ---- named operations ---------------------------------------------------------------------------------

class Host : public Component {};

struct Counter {
    int runs = 0;
    int stops = 0;
    // The trailing OnComplete is the slot the queue's callback goes into; NoCallback below lacks
    // it and is refused for that reason.
    void Run(int amount, QueuableAction::OnComplete onComplete) {
        runs += amount;
        if (onComplete) onComplete();
    }
    void Halt() { ++stops; }
    void NoCallback(int amount) { runs += amount; }
};

TEST_F(ActionQueueTest, BuilderParametersMustEndWithTheCompletionSlot) {
    auto& registry = ActionRegistry::Get();
    registry.AddMethod("Counter", "Run", &Counter::Run);
    registry.AddMethod("Counter", "Halt", &Counter::Halt);
    registry.AddMethod("Counter", "NoCallback", &Counter::NoCallback);

    Counter counter;
    ReflectionAction::ActionBuilderParams p;
    p.actionObject = &counter;
    p.runMethodName = "NoCallback";
    p.runMethodParams = {std::any(1)};
    p.stopMethodName = "Halt";
    try {
        // The check happens in the constructor, before anything is queued or run.
        ReflectionAction bad(p);
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid builderParams");
    }
    p.runMethodName = "Missing";
    EXPECT_THROW(ReflectionAction missing(p), std::invalid_argument);

    p.runMethodName = "Run";
    int ownCallback = 0;
    // std::any gives a value back only as the exact type stored, so the lambda is wrapped in
    // OnComplete first; stored bare, it could not be read as one.
    p.runMethodParams = {std::any(2), std::any(QueuableAction::OnComplete([&] { ++ownCallback; }))};
    auto action = std::make_shared<ReflectionAction>(p);
    Queue().AddActionToExecution(action);
    // Run was called once with the caller's 2. Its last argument was the queue's callback instead
    // of the caller's, or ownCallback would be counted twice.
    EXPECT_EQ(counter.runs, 2);
    EXPECT_EQ(ownCallback, 1);  // told through OnDone, from the caller's own array
    EXPECT_TRUE(Queue().IsEmpty());
    action->Stop();
    EXPECT_EQ(counter.stops, 1);
}

TEST_F(ActionQueueTest, AQueuedWaitActionLetsTheNextStartAfterItsTime) {
    auto* host = SceneObject::Create("host")->AddComponent<Host>();
    // Both argument lists end with an empty OnComplete that holds the place of the completion
    // slot.
    auto params = ComponentExtensions::GetWaitAndExecuteParams(
        "WaitAndExecuteAction", "StopWaitAndExecuteAction",
        {std::any(Ref<Component>(host)), std::any(0.1f), std::any(QueuableAction::OnComplete())},
        {std::any(Ref<Component>(host)), std::any(QueuableAction::OnComplete())});
    EXPECT_EQ(params.typeName, "ComponentExtensions");
    auto wait = std::make_shared<ReflectionAction>(params);
    auto next = std::make_shared<ScriptedAction>("next", journal);
    Queue().AddActionToExecution(wait);
    Queue().AddActionToExecution(next);
    Engine::Step(0.05f);
    EXPECT_TRUE(journal.empty());
    // 0.05 + 0.06 = 0.11 s, just past the wait of 0.1 s.
    Engine::Step(0.06f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start next"}));

    // Clearing while a wait runs stops its routine.
    Queue().ClearActions();
    // The action named next never completed, so without the clear above this wait would queue
    // behind it and not start.
    auto second = std::make_shared<ReflectionAction>(params);
    Queue().AddActionToExecution(second);
    EXPECT_NE(ComponentExtensions::waitAndExecuteRoutine, 0u);
    Queue().ClearActions();
    // Zero means that no wait is running; the stop has to put it back as well as end the routine.
    EXPECT_EQ(ComponentExtensions::waitAndExecuteRoutine, 0u);
    EXPECT_TRUE(Queue().IsEmpty());
}

}  // namespace
