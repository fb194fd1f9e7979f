#pragma once
#include <memory>
#include <optional>

#include "engine/core/Routine.h"
#include "foundation/BehaviourSingleton.h"
#include "foundation/VoidDelegate.h"

// The scene singleton through which screens quit the application.
class QZApplication : public BehaviourSingleton<QZApplication> {
public:
    // Work that a deferred quit waits for: it quits once isFinished is set (or there is no behaviour).
    class OnQuitBehaviour {
    public:
        VoidDelegate action;
        bool isFinished = false;

        // Calls action when it has handlers, otherwise marks the behaviour finished.
        void Run();
    };

    // Quits at once (at the end of the frame when called inside one).
    void Quit();
    void AddOnQuitBehaviour(std::shared_ptr<OnQuitBehaviour> behaviour);
    // Starts the deferred quit; the handle is not kept in quittingRoutine.
    engine::RoutineHandle DoQuit();
    void CancelQuit();

    std::shared_ptr<OnQuitBehaviour> onQuitBehaviour;
    std::optional<engine::RoutineHandle> quittingRoutine;

private:
    engine::Routine DoQuitExecute();
};
