/*
 * Forwards log lines to the engine log after asking the configuration, on each call, whether
 * debugging is on. Durations need no state here: StartTime hands the caller a tick value, which
 * EndTime later subtracts from the clock.
 */
#include "foundation/QZDebug.h"

#include <charconv>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/ConfigBase.h"

bool QZDebug::Enabled() {
    const ConfigBase* config = ConfigBase::TryInstance();
    return config && config->debug;
}

void QZDebug::Log(const std::string& logMsg) {
    if (Enabled()) engine::Log::Info(logMsg);
}

void QZDebug::DebugLog(const std::string& logMsg) {
    Log(logMsg);
}

void QZDebug::DebugLog(int logMsg) {
    if (Enabled()) engine::Log::Info(std::to_string(logMsg));
}

void QZDebug::DebugLog(float logMsg) {
    if (Enabled()) engine::Log::Info(FloatText(logMsg));
}

void QZDebug::DebugLog(const engine::Vector3& v) {
    if (Enabled())
        engine::Log::Info("(" + FloatText(v.x) + ", " + FloatText(v.y) + ", " + FloatText(v.z) + ")");
}

void QZDebug::DebugLogError(const std::string& logMsg) {
    if (Enabled()) engine::Log::Error(logMsg);
}

void QZDebug::DebugBreak() {
    // A headless player has no debugger to pause; the request is only noted.
    if (Enabled()) engine::Log::Warning("DebugBreak");
}

QZDebug::TimeDebug QZDebug::StartTime(const std::string& name) {
    return TimeDebug{engine::Clock::UtcNowTicks(), name};
}

void QZDebug::EndTime(const TimeDebug& time) {
    // A tick is 100 ns, so 1000 ticks make 0.1 ms. The division drops the rest: 25,500 ticks (2.55
    // ms) print as 25.
    int64_t elapsed = (engine::Clock::UtcNowTicks() - time.ticks) / 1000;
    engine::Log::Info("Duration " + time.name + " = " + std::to_string(elapsed));
}

void QZDebug::TimeDebug::Report() const {
    EndTime(*this);
}

std::string QZDebug::FloatText(float value) {
    char buf[32];
    // to_chars writes no terminator, so the text's end comes from result.ptr. The shortest form of
    // a float fits well within 32 bytes.
    auto result = std::to_chars(buf, buf + sizeof(buf), value);
    return std::string(buf, result.ptr);
}
