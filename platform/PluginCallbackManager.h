#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "foundation/BehaviourSingleton.h"

// Matches the plugins' JSON answers to the callbacks registered for them. A plugin call carries the id
// RegisterCallback gave; the answer comes as "OnCallCallback" to the object "PluginCallbackManager" and
// is handed to that id's callback once.
class PluginCallbackManager : public BehaviourSingletonInit<PluginCallbackManager> {
public:
    static constexpr std::string_view kSingletonName = "PluginCallbackManager";

    struct Response {
        struct BaseParameters {
            std::string callback_id;
        };
        std::string jsonResponse;
        BaseParameters baseParameters;
    };
    using CallbackDelegate = std::function<void(const Response&)>;

    // "1", "2", ... for the whole process.
    std::string RegisterCallback(CallbackDelegate callback);
    // Malformed JSON and unknown or repeated ids are ignored; an error of the callback is logged.
    void OnCallCallback(const std::string& jsonMessage);

    std::map<std::string, CallbackDelegate> callbacks;

protected:
    void OnMessage(const std::string& method, const std::string& argument) override;
};
