#pragma once
#include <list>
#include <memory>

#include "engine/core/Routine.h"

namespace OrvaneGames::Bocce::V2 {

class ActionManager;

// A step of the action-queue match (a turn, a simulation, the closing message), stepped once per frame
// while it is the head of its queue.
class Action {
public:
    virtual ~Action() = default;

    bool isStarted = false;
    bool isDone = false;

    virtual void Stop() {}
    virtual void OnStart(ActionManager& manager);
    virtual void Update() {}
};

// A first-in first-out queue of actions in which only the head runs. Actions and their completions may
// clear the queue and queue new actions while they run, and step the queue again from inside its own
// Update: every start of a turn or simulation does.
class ActionManager {
public:
    // A queued action and the queue it belongs to (none once removed or cleared).
    struct Node {
        std::shared_ptr<Action> action;
        const ActionManager* list = nullptr;
    };

    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    void Add(std::shared_ptr<Action> action);
    void StopClearAllActions();
    void Update();

    int Count() const { return static_cast<int>(actions.size()); }
    // The head action, or null.
    Action* Head() const;

    std::list<std::shared_ptr<Node>> actions;

private:
    void Remove(const std::shared_ptr<Node>& node);
};

// The routine behind an action: OnStart makes it and advances it once, Update advances it once more.
class RoutineAction : public Action {
public:
    void OnStart(ActionManager& manager) override;
    void Update() override;

protected:
    virtual engine::Routine CreateRoutine() = 0;

    engine::Routine action;
};

}  // namespace OrvaneGames::Bocce::V2
