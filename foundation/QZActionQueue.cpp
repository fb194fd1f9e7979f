/*
 * Runs queued actions strictly one at a time: adding to an idle queue starts the action at once,
 * and a completed action pulls the next one from the front of the deque. A set currentAction marks
 * the queue as busy, and the run number ties a completion callback to the run that issued it.
 */
#include "foundation/QZActionQueue.h"

#include "engine/core/Ref.h"
#include "foundation/QZDebug.h"

void QZActionQueue::Init() {
    actions.clear();
    currentAction.reset();
}

void QZActionQueue::AddActionToExecution(std::shared_ptr<QueuableAction> action) {
    if (!action) return;
    actions.push_back(std::move(action));
    if (!currentAction) RunNextAction();
}

void QZActionQueue::RunNextAction() {
    if (currentAction) return;
    if (actions.empty()) {
        QZDebug::DebugLog("Empty action queue: Queue empty.");
        return;
    }
    auto next = std::move(actions.front());
    actions.pop_front();
    RunAction(std::move(next));
}

void QZActionQueue::RunAction(std::shared_ptr<QueuableAction> action) {
    currentAction = action;
    uint64_t run = ++runNumber_;
    engine::Ref<QZActionQueue> self(this);
    action->DoStart([self, run] {
        QZActionQueue* queue = self.get();
        if (!queue || queue->stopping_ || queue->runNumber_ != run || !queue->currentAction) return;
        queue->OnActionFinished();
    });
}

void QZActionQueue::OnActionFinished() {
    if (!currentAction) return;
    // The local pointer keeps the action alive through OnDone. currentAction stays set meanwhile,
    // so an action added from inside OnDone waits in the deque instead of starting there.
    auto finished = currentAction;
    ++runNumber_;  // this run's callback is spent
    finished->OnDone();
    currentAction.reset();
    RunNextAction();
}

void QZActionQueue::ClearActions() {
    if (currentAction) {
        stopping_ = true;
        try {
            currentAction->Stop();
        } catch (...) {
            stopping_ = false;
            throw;
        }
        stopping_ = false;
        currentAction.reset();
        ++runNumber_;
    }
    actions.clear();
}
