#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

// The game's log front: lines are printed only while the configuration's debug switch is on (a missing
// configuration counts as off). The duration line of EndTime is always printed.
class QZDebug {
public:
    struct TimeDebug {
        int64_t ticks = 0;  // UTC, 100 ns
        std::string name;

        void Report() const;
    };

    static void Log(const std::string& logMsg);
    static void DebugLog(const std::string& logMsg);
    static void DebugLog(const char* logMsg) { DebugLog(std::string(logMsg)); }
    static void DebugLog(int logMsg);
    static void DebugLog(float logMsg);
    static void DebugLog(const engine::Vector3& logMsg);
    static void DebugLogError(const std::string& logMsg);
    static void DebugBreak();

    static TimeDebug StartTime(const std::string& name);
    // "Duration {name} = {elapsed in units of 0.1 ms}".
    static void EndTime(const TimeDebug& time);

    // Shortest text that reads back as the same float ("0.1", "3", "1e+20").
    static std::string FloatText(float value);

private:
    static bool Enabled();
};
