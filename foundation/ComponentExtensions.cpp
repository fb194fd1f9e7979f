/*
 * Delays callbacks by running coroutines on a component, and resets transforms. Both kinds of wait
 * start through StartOn, but only the action pair records its handle in waitAndExecuteRoutine,
 * where StopWaitAndExecuteAction finds the routine to stop.
 */
#include "foundation/ComponentExtensions.h"

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

engine::RoutineHandle ComponentExtensions::waitAndExecuteRoutine = 0;

engine::RoutineHandle ComponentExtensions::StartOn(engine::Ref<engine::Component> mb,
                                                   engine::Routine routine) {
    // Checked only when a routine is needed: a wait of zero or less never gets here.
    if (!mb) throw std::invalid_argument("mb");
    return mb->StartRoutine(std::move(routine));
}

// The parameters are taken by value because the coroutine outlives the call that made it; a
// reference could dangle after the yield.
engine::Routine ComponentExtensions::WaitRoutine(float time, VoidDelegate d) {
    co_yield engine::WaitForSeconds{time};
    d.Invoke();
}

engine::RoutineHandle ComponentExtensions::WaitAndExecute(engine::Ref<engine::Component> mb, float time,
                                                          VoidDelegate d) {
    if (time <= 0) {
        d.Invoke();
        return 0;
    }
    return StartOn(mb, WaitRoutine(time, std::move(d)));
}

engine::Routine ComponentExtensions::WaitActionRoutine(float time, VoidDelegate d) {
    co_yield engine::WaitForSeconds{time};
    // Read before the callback: the callback may start the next wait, which must stay stoppable.
    engine::RoutineHandle self = waitAndExecuteRoutine;
    d.Invoke();
    // With self 7, a callback that starts wait 8 leaves 8 in place; otherwise the handle goes back
    // to 0 and a later stop does nothing.
    if (waitAndExecuteRoutine == self) waitAndExecuteRoutine = 0;
}

void ComponentExtensions::WaitAndExecuteAction(engine::Ref<engine::Component> mb, float time,
                                               QueuableAction::OnComplete onComplete) {
    // Completes within the call and leaves waitAndExecuteRoutine untouched.
    if (time <= 0) {
        if (onComplete) onComplete();
        return;
    }
    VoidDelegate d;
    if (onComplete) d.Add(std::move(onComplete));
    waitAndExecuteRoutine = StartOn(mb, WaitActionRoutine(time, std::move(d)));
}

void ComponentExtensions::StopWaitAndExecuteAction(engine::Ref<engine::Component> mb,
                                                   QueuableAction::OnComplete onComplete) {
    // With nothing to stop, onComplete isn't called either.
    if (!mb || waitAndExecuteRoutine == 0) return;
    mb->StopRoutine(waitAndExecuteRoutine);
    // Cleared before the callback, so that a wait started there keeps its handle.
    waitAndExecuteRoutine = 0;
    if (onComplete) onComplete();
}

ReflectionAction::ActionBuilderParams ComponentExtensions::GetWaitAndExecuteParams(
    const std::string& runActionName, const std::string& stopActionName, std::vector<std::any> runParams,
    std::vector<std::any> stopParams) {
    ReflectionAction::ActionBuilderParams p;
    p.typeName = TypeName;
    p.runMethodName = runActionName;
    p.runMethodParams = std::move(runParams);
    p.stopMethodName = stopActionName;
    p.stopMethodParams = std::move(stopParams);
    return p;
}

void ComponentExtensions::ResetTransformation(engine::Transform* trans) {
    if (!trans) throw std::invalid_argument("trans");
    trans->SetPosition(engine::Vector3::zero());
    trans->SetLocalRotation(engine::Quaternion::identity());
    trans->SetLocalScale(engine::Vector3::one());
}
