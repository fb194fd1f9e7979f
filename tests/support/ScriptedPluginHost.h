#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "platform/AndroidBridge.h"
#include "platform/AndroidPlugin.h"

namespace testsupport {

// An Android runtime for tests: every plugin class gives its own object from its static instance method
// alone, as the device's plugins do (the billing connector's "Instance", every other class's "instance"),
// each call is recorded, and a method answers what the test scripted for it (none otherwise; the network
// check answers the engine's reachability). Install it with ScriptedPluginHost::Install before the bridge
// under test fetches its plugin.
class ScriptedPluginHost : public AndroidRuntime {
public:
    struct Recorded {
        std::string method;
        AndroidArgs args;
    };

    static std::shared_ptr<ScriptedPluginHost> Install() {
        auto host = std::make_shared<ScriptedPluginHost>();
        AndroidBridge::SetRuntime(host);
        return host;
    }

    AndroidValue CallStatic(const std::string& className, const std::string& method,
                            const AndroidArgs&) override {
        if (method != InstanceMethodOf(className)) return {};
        auto found = classes.find(className);
        if (found == classes.end())
            found = classes.emplace(className, AndroidObject{classes.size() + 1}).first;
        return found->second;
    }
    AndroidValue Call(AndroidObject, const std::string& method, const AndroidArgs& args) override {
        calls.push_back({method, args});
        auto answer = answers.find(method);
        if (answer != answers.end()) return answer->second;
        // Unless scripted, the device's network is the one the engine reports, so that a test can still
        // take the game offline through the engine.
        if (method == "isNetworkConnected")
            return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
        return {};
    }

    // The calls of that method, in order.
    std::vector<AndroidArgs> CallsOf(const std::string& method) const {
        std::vector<AndroidArgs> found;
        for (const Recorded& call : calls)
            if (call.method == method) found.push_back(call.args);
        return found;
    }

    static std::string InstanceMethodOf(const std::string& className) {
        return className == AndroidPluginClasses::GooglePlayInAppPurchaseKelvoConnector ? "Instance"
                                                                                        : "instance";
    }

    std::map<std::string, AndroidValue> answers;
    std::vector<Recorded> calls;
    std::map<std::string, AndroidObject> classes;
};

}  // namespace testsupport
