/*
 * Fetches a plugin class's object once and forwards instance calls to it, testing the platform
 * again before each one.
 */
#include "platform/AndroidPlugin.h"

// The member platform has its default before this body runs, so OnPlatform can be asked here. If a
// runtime is installed only later, pluginInstance stays the none object.
AndroidPlugin::AndroidPlugin(const char* className, const char* instanceMethod) {
    if (OnPlatform())
        pluginInstance = AndroidBridge::AsObject(AndroidBridge::CallStatic(className, instanceMethod));
}

AndroidValue AndroidPlugin::Call(const std::string& method, const AndroidArgs& args) const {
    if (!OnPlatform()) return {};
    return AndroidBridge::Call(pluginInstance, method, args);
}

bool AndroidPlugin::CallBool(const std::string& method, const AndroidArgs& args) const {
    return AndroidBridge::AsBool(Call(method, args));
}

std::optional<std::string> AndroidPlugin::CallString(const std::string& method,
                                                     const AndroidArgs& args) const {
    return AndroidBridge::AsString(Call(method, args));
}
