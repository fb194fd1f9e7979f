/*
 * Forwards calls on Android classes by name to one replaceable runtime kept in a resettable slot,
 * and gives an empty value when the slot is empty. The slot is looked up afresh each time, so a
 * runtime that is set or removed counts from the next call on. The As readers then turn a result
 * into a plain type, with a default for another kind.
 */
#include "platform/AndroidBridge.h"

#include "engine/core/ResetSlot.h"

namespace {
std::shared_ptr<AndroidRuntime>& Runtime() {
    static auto* runtime = engine::NewResetSlot<std::shared_ptr<AndroidRuntime>>();
    return *runtime;
}
}  // namespace

bool AndroidBridge::IsAvailable() {
    return Runtime() != nullptr;
}

// With a scripted runtime installed on a desktop this answers Android, so it can differ from
// engine::Application::Platform().
engine::RuntimePlatform AndroidBridge::RunningPlatform() {
    return IsAvailable() ? engine::RuntimePlatform::Android : engine::Application::Platform();
}

AndroidValue AndroidBridge::CallStatic(const std::string& className, const std::string& method,
                                       const AndroidArgs& args) {
    std::shared_ptr<AndroidRuntime> runtime = Runtime();  // kept for the call, which may replace it
    return runtime ? runtime->CallStatic(className, method, args) : AndroidValue{};
}

AndroidValue AndroidBridge::Call(AndroidObject object, const std::string& method, const AndroidArgs& args) {
    std::shared_ptr<AndroidRuntime> runtime = Runtime();
    return runtime && object ? runtime->Call(object, method, args) : AndroidValue{};
}

// Nothing is converted: an integer 1 reads as false.
bool AndroidBridge::AsBool(const AndroidValue& value) {
    const bool* b = std::get_if<bool>(&value);
    return b && *b;
}

// An empty text is still a present value, distinct from nullopt.
std::optional<std::string> AndroidBridge::AsString(const AndroidValue& value) {
    const std::string* s = std::get_if<std::string>(&value);
    return s ? std::optional<std::string>(*s) : std::nullopt;
}

AndroidObject AndroidBridge::AsObject(const AndroidValue& value) {
    const AndroidObject* o = std::get_if<AndroidObject>(&value);
    return o ? *o : AndroidObject{};
}

void AndroidBridge::SetRuntime(std::shared_ptr<AndroidRuntime> runtime) {
    Runtime() = std::move(runtime);
}
