/*
 * Quits the application either directly or through a routine that looks at the registered
 * behaviour once per frame until it is finished or absent.
 */
#include "foundation/QZApplication.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

void QZApplication::OnQuitBehaviour::Run() {
    // With handlers attached, isFinished is not set here; it has to be set elsewhere before a
    // deferred quit goes on.
    if (action)
        action.Invoke();
    else
        isFinished = true;
}

void QZApplication::Quit() {
    engine::Application::Quit();
}

void QZApplication::AddOnQuitBehaviour(std::shared_ptr<OnQuitBehaviour> behaviour) {
    engine::Log::Info("QZApplication.instance.AddOnQuitBehaviour");
    // Replaces an earlier behaviour. A quit already waiting then polls the new one, because its
    // loop rereads this member each frame.
    onQuitBehaviour = std::move(behaviour);
}

engine::RoutineHandle QZApplication::DoQuit() {
    return StartRoutine(DoQuitExecute());
}

void QZApplication::CancelQuit() {
    engine::Log::Info("QZApplication.instance.CancelQuit");
    if (quittingRoutine) {
        StopRoutine(*quittingRoutine);
        quittingRoutine.reset();
    }
    engine::Application::CancelQuit();
}

engine::Routine QZApplication::DoQuitExecute() {
    engine::Log::Info("QZApplication.instance.DoQuitExecute");
    while (onQuitBehaviour && !onQuitBehaviour->isFinished) co_yield engine::NextFrame{};
    engine::Log::Info("Quitting");
    // Nothing of this object is touched after this: quitting outside a frame destroys it at once.
    engine::Application::Quit();
}
