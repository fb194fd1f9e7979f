#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Application.h"

// An object of the Android runtime, as the bridge hands it out; the empty handle is none.
struct AndroidObject {
    uint64_t handle = 0;
    explicit operator bool() const { return handle != 0; }
    friend bool operator==(const AndroidObject&, const AndroidObject&) = default;
};

// An argument or result of a call: none, a boolean, a 64-bit integer (the runtime's long), a text or an
// object.
using AndroidValue = std::variant<std::monostate, bool, int64_t, std::string, AndroidObject>;
using AndroidArgs = std::vector<AndroidValue>;

// What answers the calls. On the device it is the Android runtime; this build has none, and tests
// install a scripted one.
class AndroidRuntime {
public:
    virtual ~AndroidRuntime() = default;
    virtual AndroidValue CallStatic(const std::string& className, const std::string& method,
                                    const AndroidArgs& args) = 0;
    virtual AndroidValue Call(AndroidObject object, const std::string& method, const AndroidArgs& args) = 0;
};

// Calls of static and instance methods of Android classes by name. Without a runtime (every platform
// but Android) each call gives none, so callers take their path for other platforms; so does a call on
// the none object.
class AndroidBridge {
public:
    static bool IsAvailable();
    // The platform the bridges act for: Android while an Android runtime answers, else the application's.
    static engine::RuntimePlatform RunningPlatform();

    static AndroidValue CallStatic(const std::string& className, const std::string& method,
                                   const AndroidArgs& args = {});
    static AndroidValue Call(AndroidObject object, const std::string& method, const AndroidArgs& args = {});

    // A result read as a type: false, none or the none object when it is of another kind.
    static bool AsBool(const AndroidValue& value);
    static std::optional<std::string> AsString(const AndroidValue& value);
    static AndroidObject AsObject(const AndroidValue& value);

    // The runtime that answers from now on; null for none. An engine reset removes it.
    static void SetRuntime(std::shared_ptr<AndroidRuntime> runtime);
};
