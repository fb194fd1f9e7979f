#pragma once
#include <any>
#include <string>
#include <vector>

#include "foundation/ActionRegistry.h"
#include "foundation/QueuableAction.h"

// A queued action made of two named operations of a registered type: one that runs the action (its last
// parameter is the completion callback) and one that stops it.
class ReflectionAction : public QueuableAction {
public:
    struct ActionBuilderParams {
        std::any actionObject;  // a T* of a registered type, or empty for static operations
        std::string typeName;   // used when actionObject is empty
        std::string runMethodName;
        std::vector<std::any> runMethodParams;  // the last element is the completion slot
        std::string stopMethodName;
        std::vector<std::any> stopMethodParams;
    };

    // Throws std::invalid_argument("Invalid builderParams") when the run operation does not end with a
    // completion callback, and an error for an unknown type or operation.
    explicit ReflectionAction(const ActionBuilderParams& builderParams);

    static bool AreParametersValid(const ActionBuilderParams& builderParams);

    const ActionRegistry::TypeInfo& GetMyType() const;
    const ActionRegistry::MethodInfo& GetMethodInfo(const std::string& methodName) const;
    static const std::vector<std::type_index>& GetParameterInfo(
        const ActionRegistry::MethodInfo& methodInfo) {
        return methodInfo.parameters;
    }

    void DoStart(OnComplete onComplete) override;
    void Stop() override;
    void OnDone() override;

    ActionBuilderParams builderParams;

private:
    static const ActionRegistry::TypeInfo& TypeOf(const ActionBuilderParams& params);
    static const ActionRegistry::MethodInfo& MethodOf(const ActionRegistry::TypeInfo& type,
                                                      const std::string& methodName);
};
