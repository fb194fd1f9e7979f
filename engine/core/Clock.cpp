/*
 * Gives UTC, local and steady time from the system, or from frozen values once SetUtcNow or
 * Advance is called. The frozen values and the local offset share one mutex, and UseSystemClock
 * drops them together. The tick and calendar conversions use no shared state.
 */
#include "engine/core/Clock.h"

#include <ctime>
#include <mutex>
#include <optional>

namespace engine {
namespace {
std::mutex gClockMutex;
std::optional<Clock::TimePoint> gFrozenUtc;
std::optional<std::chrono::minutes> gLocalOffset;
// Steady time stops with the frozen clock and moves only with Advance; setting the UTC time leaves it.
std::optional<std::chrono::steady_clock::time_point> gFrozenSteady;

// The caller must hold gClockMutex. A steady time already frozen is kept, so repeated SetUtcNow
// calls never move it.
void FreezeSteady() {
    if (!gFrozenSteady) gFrozenSteady = std::chrono::steady_clock::now();
}

std::chrono::minutes SystemLocalOffset(Clock::TimePoint utc) {
    std::time_t t = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is in seconds east of UTC: 7200 gives 120 minutes.
    return std::chrono::minutes(local.tm_gmtoff / 60);
}
}  // namespace

Clock::TimePoint Clock::UtcNow() {
    std::lock_guard lock(gClockMutex);
    return gFrozenUtc ? *gFrozenUtc : std::chrono::system_clock::now();
}

Clock::TimePoint Clock::LocalNow() {
    // Read before locking, because UtcNow takes the same non-recursive mutex and would deadlock
    // under it.
    TimePoint utc = UtcNow();
    std::lock_guard lock(gClockMutex);
    return utc + (gLocalOffset ? *gLocalOffset : SystemLocalOffset(utc));
}

std::chrono::steady_clock::time_point Clock::SteadyNow() {
    std::lock_guard lock(gClockMutex);
    return gFrozenSteady ? *gFrozenSteady : std::chrono::steady_clock::now();
}

void Clock::SetUtcNow(TimePoint utc) {
    std::lock_guard lock(gClockMutex);
    gFrozenUtc = utc;
    FreezeSteady();
}

void Clock::Advance(Duration by) {
    std::lock_guard lock(gClockMutex);
    // On a running clock, Advance freezes it at the present moment first, then moves it.
    if (!gFrozenUtc) gFrozenUtc = std::chrono::system_clock::now();
    *gFrozenUtc += by;
    FreezeSteady();
    *gFrozenSteady += std::chrono::duration_cast<std::chrono::steady_clock::duration>(by);
}

void Clock::SetLocalOffset(std::chrono::minutes offset) {
    std::lock_guard lock(gClockMutex);
    // Works without freezing: LocalNow then shifts the running UTC time by this offset.
    gLocalOffset = offset;
}

void Clock::UseSystemClock() {
    std::lock_guard lock(gClockMutex);
    gFrozenUtc.reset();
    gLocalOffset.reset();
    gFrozenSteady.reset();
}

bool Clock::IsFrozen() {
    std::lock_guard lock(gClockMutex);
    return gFrozenUtc.has_value();
}

int64_t Clock::ToTicks(TimePoint t) {
    auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
    // One tick is 100 ns, so one second after the Unix epoch adds 10,000,000 ticks; a remainder
    // below 100 ns is dropped.
    return kUnixEpochTicks + sinceEpoch / 100;
}

Clock::TimePoint Clock::FromTicks(int64_t ticks) {
    auto ns = std::chrono::nanoseconds((ticks - kUnixEpochTicks) * 100);
    return TimePoint(std::chrono::duration_cast<Duration>(ns));
}

Clock::TimePoint Clock::FromCalendar(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    sys_days d = year_month_day{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                std::chrono::day(static_cast<unsigned>(day))};
    // The time of day is added as plain durations, so hour 24 gives midnight of the next day.
    return TimePoint(
        duration_cast<Duration>(d.time_since_epoch() + hours(hour) + minutes(minute) + seconds(second)));
}

}  // namespace engine
