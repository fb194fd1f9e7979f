#include "match/Action.h"

#include <algorithm>

#include "foundation/QZ.h"

namespace OrvaneGames::Bocce::V2 {

void Action::OnStart(ActionManager&) {
    isStarted = true;
}

ActionManager::~ActionManager() {
    for (const auto& node : actions) node->list = nullptr;
}

void ActionManager::Add(std::shared_ptr<Action> action) {
    actions.push_back(std::make_shared<Node>(Node{std::move(action), this}));
}

void ActionManager::StopClearAllActions() {
    // Stop may queue or clear again: work on a detached copy.
    std::list<std::shared_ptr<Node>> stopped;
    stopped.swap(actions);
    for (const auto& node : stopped) {
        node->list = nullptr;
        if (node->action) node->action->Stop();
    }
}

Action* ActionManager::Head() const {
    return actions.empty() ? nullptr : actions.front()->action.get();
}

void ActionManager::Remove(const std::shared_ptr<Node>& node) {
    // A node that a nested call already removed or cleared is not removed again.
    if (node->list != this) return;
    node->list = nullptr;
    actions.remove(node);
}

void ActionManager::Update() {
    while (!actions.empty()) {
        // Held here, so that the action outlives a clear made while it runs.
        std::shared_ptr<Node> node = actions.front();
        std::shared_ptr<Action> action = node->action;
        if (!action || action->isDone) {
            Remove(node);
            continue;
        }
        if (!action->isStarted) action->OnStart(*this);
        if (!action->isDone) {
            action->Update();
            if (!action->isDone) return;
        }
        Remove(node);
    }
}

void RoutineAction::OnStart(ActionManager& manager) {
    Action::OnStart(manager);
    isDone = false;
    action = CreateRoutine();
    QZ::UpdateEnumerator(action);
}

void RoutineAction::Update() {
    QZ::UpdateEnumerator(action);
}

}  // namespace OrvaneGames::Bocce::V2
