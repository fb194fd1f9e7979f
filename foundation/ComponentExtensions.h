#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/QueuableAction.h"
#include "foundation/ReflectionAction.h"
#include "foundation/VoidDelegate.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

template <class T>
using SingleParameterDelegate = engine::Delegate<void(T)>;

// Delayed calls run as routines on a component; they stop with it, and their callback then never runs.
class ComponentExtensions {
public:
    static constexpr const char* TypeName = "ComponentExtensions";

    // The routine of the latest wait action (0: none). Process-wide: a second wait action replaces it.
    static engine::RoutineHandle waitAndExecuteRoutine;

    // Calls `d` after `time` seconds of scaled game time; at once (giving 0) when `time` <= 0.
    // Throws std::invalid_argument for a none component when it has to wait.
    static engine::RoutineHandle WaitAndExecute(engine::Ref<engine::Component> mb, float time,
                                                VoidDelegate d);
    template <class T>
    static engine::RoutineHandle WaitAndExecute(engine::Ref<engine::Component> mb, float time,
                                                SingleParameterDelegate<T> d, T param);

    // The run and stop operations of a queued wait.
    static void WaitAndExecuteAction(engine::Ref<engine::Component> mb, float time,
                                     QueuableAction::OnComplete onComplete);
    static void StopWaitAndExecuteAction(engine::Ref<engine::Component> mb,
                                         QueuableAction::OnComplete onComplete);

    // The builder of a queued action over the two named operations. For the wait action the run parameters
    // are the component (an engine::Ref<engine::Component>), the time (float) and the completion slot.
    static ReflectionAction::ActionBuilderParams GetWaitAndExecuteParams(const std::string& runActionName,
                                                                         const std::string& stopActionName,
                                                                         std::vector<std::any> runParams,
                                                                         std::vector<std::any> stopParams);

    // World position 0, no local rotation, local scale 1. Throws for a null node.
    static void ResetTransformation(engine::Transform* trans);

private:
    static engine::Routine WaitRoutine(float time, VoidDelegate d);
    template <class T>
    static engine::Routine WaitRoutineWith(float time, SingleParameterDelegate<T> d, T param);
    static engine::Routine WaitActionRoutine(float time, VoidDelegate d);
    static engine::RoutineHandle StartOn(engine::Ref<engine::Component> mb, engine::Routine routine);
};

template <class T>
engine::RoutineHandle ComponentExtensions::WaitAndExecute(engine::Ref<engine::Component> mb, float time,
                                                          SingleParameterDelegate<T> d, T param) {
    if (time <= 0) {
        d.Invoke(param);
        return 0;
    }
    return StartOn(mb, WaitRoutineWith<T>(time, std::move(d), std::move(param)));
}

template <class T>
engine::Routine ComponentExtensions::WaitRoutineWith(float time, SingleParameterDelegate<T> d, T param) {
    co_yield engine::WaitForSeconds{time};
    d.Invoke(param);
}
