/*
 * Drives the static AndroidBridge calls first with no runtime behind them and then with a small
 * fake one. The fake hands out a single object and echoes the first argument back, so a value can
 * be followed through Call and on into the typed readers. Engine::Reset drops the installed
 * runtime, which is why the first test starts with it and the second ends with it.
 */
#include "platform/AndroidBridge.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

struct Echo : AndroidRuntime {
    AndroidValue CallStatic(const std::string& className, const std::string& method,
                            const AndroidArgs& args) override {
        ++calls;
        return className == "c" && method == "instance" && args.empty() ? AndroidValue{AndroidObject{3}}
                                                                        : AndroidValue{};
    }
    AndroidValue Call(AndroidObject, const std::string&, const AndroidArgs& args) override {
        ++calls;
        // Returning the argument untouched keeps its variant alternative, so a test chooses the
        // kind of the result by the kind of argument it sends.
        return args.empty() ? AndroidValue{} : args[0];
    }
    int calls = 0;
};

}  // namespace

TEST(AndroidBridgeTest, WithoutARuntimeEveryCallGivesNone) {
    engine::Engine::Reset();
    EXPECT_FALSE(AndroidBridge::IsAvailable());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(AndroidBridge::CallStatic("c", "instance")));
    // Object 3 is not the none object, so the empty answer comes from the absent runtime and not
    // from the check on the object.
    EXPECT_FALSE(AndroidBridge::AsBool(AndroidBridge::Call(AndroidObject{3}, "isSet", {true})));
    EXPECT_EQ(AndroidBridge::AsString(AndroidBridge::Call(AndroidObject{3}, "get", {"k"})), std::nullopt);
}

TEST(AndroidBridgeTest, ARuntimeAnswersUntilTheEngineIsReset) {
    auto echo = std::make_shared<Echo>();
    AndroidBridge::SetRuntime(echo);
    AndroidObject plugin = AndroidBridge::AsObject(AndroidBridge::CallStatic("c", "instance"));
    EXPECT_EQ(plugin, AndroidObject{3});
    EXPECT_TRUE(AndroidBridge::AsBool(AndroidBridge::Call(plugin, "m", {true})));
    EXPECT_EQ(AndroidBridge::AsString(AndroidBridge::Call(plugin, "m", {"text"})), "text");
    // A 64-bit integer is a kind of its own, passed whole; a plain number is one too, never a flag.
    const int64_t big = -(int64_t{1} << 62) - 5;
    // The value needs more bits than a double's mantissa holds, so a detour through floating point
    // would lose the final 5.
    EXPECT_EQ(std::get<int64_t>(AndroidBridge::Call(plugin, "m", {big})), big);
    EXPECT_TRUE(std::holds_alternative<int64_t>(AndroidValue{1}));
    EXPECT_FALSE(AndroidBridge::AsBool(AndroidBridge::Call(plugin, "m", {int64_t{1}})));
    // A result of another kind reads as the type's none.
    EXPECT_FALSE(AndroidBridge::AsBool(AndroidBridge::Call(plugin, "m", {"true"})));
    EXPECT_EQ(AndroidBridge::AsString(AndroidBridge::Call(plugin, "m", {true})), std::nullopt);
    EXPECT_FALSE(AndroidBridge::AsObject(AndroidBridge::Call(plugin, "m", {"x"})));
    // A call on the none object never reaches the runtime.
    int before = echo->calls;
    // Echo would have answered true here, so the empty value already shows that the call stopped
    // in the bridge.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(AndroidBridge::Call(AndroidObject{}, "m", {true})));
    EXPECT_EQ(echo->calls, before);

    engine::Engine::Reset();
    EXPECT_FALSE(AndroidBridge::IsAvailable());
}
