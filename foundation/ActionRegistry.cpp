/*
 * Owns the single registry, created on first use with its built-in static actions already entered,
 * and looks types up by name or by object type.
 */
#include "foundation/ActionRegistry.h"

#include "foundation/ComponentExtensions.h"

ActionRegistry& ActionRegistry::Get() {
    static ActionRegistry registry;
    return registry;
}

ActionRegistry::ActionRegistry() {
    AddStatic(ComponentExtensions::TypeName, "WaitAndExecuteAction",
              &ComponentExtensions::WaitAndExecuteAction);
    AddStatic(ComponentExtensions::TypeName, "StopWaitAndExecuteAction",
              &ComponentExtensions::StopWaitAndExecuteAction);
}

// Creates the entry on first use, so several registrations under one name share it.
ActionRegistry::TypeInfo& ActionRegistry::TypeNamed(const std::string& typeName) {
    TypeInfo& type = types_[typeName];
    type.name = typeName;
    return type;
}

const ActionRegistry::TypeInfo* ActionRegistry::FindType(const std::string& typeName) const {
    auto it = types_.find(typeName);
    return it == types_.end() ? nullptr : &it->second;
}

// Scans all entries; one with only static methods has no object type and never matches.
const ActionRegistry::TypeInfo* ActionRegistry::FindType(std::type_index objectType) const {
    for (const auto& [name, type] : types_)
        if (type.objectType == objectType) return &type;
    return nullptr;
}

// Runs before the arguments are indexed, which keeps args[I] within range.
void ActionRegistry::CheckCount(size_t expected, size_t given) {
    if (expected != given)
        throw std::invalid_argument("Parameter count mismatch: expected " + std::to_string(expected) +
                                    ", got " + std::to_string(given));
}
