/*
 * Runs a queued action through operations looked up in ActionRegistry. The constructor stores the
 * parameters and throws unless the run operation ends in a completion callback. DoStart and Stop
 * then look up their operation by name at each call, while OnDone needs no lookup and calls the
 * callback stored with the parameters.
 */
#include "foundation/ReflectionAction.h"

#include <stdexcept>
#include <typeindex>

ReflectionAction::ReflectionAction(const ActionBuilderParams& params) : builderParams(params) {
    if (!AreParametersValid(builderParams)) throw std::invalid_argument("Invalid builderParams");
}

const ActionRegistry::TypeInfo& ReflectionAction::TypeOf(const ActionBuilderParams& params) {
    // An object, when present, decides the type through its std::any type, and typeName is then
    // ignored.
    const ActionRegistry::TypeInfo* type =
        params.actionObject.has_value()
            ? ActionRegistry::Get().FindType(std::type_index(params.actionObject.type()))
            : ActionRegistry::Get().FindType(params.typeName);
    if (!type) {
        throw std::invalid_argument("Unknown action type: " +
                                    (params.actionObject.has_value()
                                         ? std::string(params.actionObject.type().name())
                                         : params.typeName));
    }
    return *type;
}

const ActionRegistry::MethodInfo& ReflectionAction::MethodOf(const ActionRegistry::TypeInfo& type,
                                                             const std::string& methodName) {
    auto it = type.methods.find(methodName);
    if (it == type.methods.end())
        throw std::invalid_argument("Unknown operation " + type.name + "." + methodName);
    return it->second;
}

bool ReflectionAction::AreParametersValid(const ActionBuilderParams& params) {
    // An unknown type or operation throws from the lookup, so false means only that the last
    // parameter is not OnComplete.
    const auto& parameters = GetParameterInfo(MethodOf(TypeOf(params), params.runMethodName));
    return !parameters.empty() && parameters.back() == std::type_index(typeid(OnComplete));
}

const ActionRegistry::TypeInfo& ReflectionAction::GetMyType() const {
    return TypeOf(builderParams);
}

const ActionRegistry::MethodInfo& ReflectionAction::GetMethodInfo(const std::string& methodName) const {
    return MethodOf(GetMyType(), methodName);
}

void ReflectionAction::DoStart(OnComplete onComplete) {
    const auto& method = GetMethodInfo(builderParams.runMethodName);
    // Works on a copy, so the callback in the stored parameters survives for OnDone. Stored
    // parameters {5, slot} reach the operation as {5, onComplete}; an empty list becomes
    // {onComplete}.
    std::vector<std::any> args = builderParams.runMethodParams;
    if (args.empty())
        args.emplace_back(std::move(onComplete));
    else
        args.back() = std::move(onComplete);
    method.invoke(builderParams.actionObject, args);
}

void ReflectionAction::Stop() {
    GetMethodInfo(builderParams.stopMethodName)
        .invoke(builderParams.actionObject, builderParams.stopMethodParams);
}

void ReflectionAction::OnDone() {
    if (builderParams.runMethodParams.empty()) return;
    // The pointer form of any_cast gives null for another type instead of throwing, so a last
    // element that is not an OnComplete, or is an empty one, is skipped.
    if (const auto* callback = std::any_cast<OnComplete>(&builderParams.runMethodParams.back());
        callback && *callback)
        (*callback)();
}
