#pragma once
#include <cstdint>
#include <deque>
#include <memory>

#include "foundation/BehaviourSingleton.h"
#include "foundation/QueuableAction.h"

// Runs queued actions one after another: the next starts only when the current one reports completion.
class QZActionQueue : public BehaviourSingletonInit<QZActionQueue> {
public:
    std::deque<std::shared_ptr<QueuableAction>> actions;
    std::shared_ptr<QueuableAction> currentAction;

    void Init() override;
    void AddActionToExecution(std::shared_ptr<QueuableAction> action);
    void RunNextAction();
    void RunAction(std::shared_ptr<QueuableAction> action);
    // The current action has completed.
    void OnActionFinished();
    // Stops the current action (without OnDone) and drops every queued one.
    void ClearActions();
    bool IsEmpty() const { return !currentAction && actions.empty(); }

private:
    // Each run has its own number, so that a completion reported late (after ClearActions, from inside
    // Stop, or a second time) does not finish the wrong action.
    uint64_t runNumber_ = 0;
    bool stopping_ = false;
};

// An empty behaviour singleton.
class QZSingleBehaviour : public BehaviourSingleton<QZSingleBehaviour> {};
