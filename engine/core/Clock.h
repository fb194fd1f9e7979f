#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

// Wall-clock and monotonic time, with a seam that tests set and advance. Frame time lives in Time.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Duration = std::chrono::system_clock::duration;

    static TimePoint UtcNow();
    // Local wall time expressed on the same scale (UTC now shifted by the local offset).
    static TimePoint LocalNow();
    static std::chrono::steady_clock::time_point SteadyNow();

    // Test seam: freezes the clock at `utc` (steady time stops where it is); Advance moves UTC, local and
    // steady time together.
    static void SetUtcNow(TimePoint utc);
    static void Advance(Duration by);
    static void SetLocalOffset(std::chrono::minutes offset);
    // Back to the system clock and the system's local offset.
    static void UseSystemClock();
    static bool IsFrozen();

    // Save records count 100 ns ticks since 0001-01-01 00:00:00.
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static int64_t ToTicks(TimePoint t);
    static TimePoint FromTicks(int64_t ticks);
    static int64_t UtcNowTicks() { return ToTicks(UtcNow()); }
    static int64_t LocalNowTicks() { return ToTicks(LocalNow()); }

    // Builds a UTC time point from calendar fields (for tests and fixed dates).
    static TimePoint FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
};

}  // namespace engine
