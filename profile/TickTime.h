#pragma once
#include <chrono>
#include <cstdint>
#include <limits>

#include "engine/core/Clock.h"

// Spans and sums of the records' 100 ns tick times. Stored times come from files, so the arithmetic
// saturates instead of overflowing.
namespace TickTime {

using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, engine::Clock::kTicksPerSecond>>;

constexpr int64_t kTicksPerHour = 3600 * engine::Clock::kTicksPerSecond;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

inline int64_t Add(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return r;
}

inline int64_t Sub(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_sub_overflow(a, b, &r))
        return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return r;
}

}  // namespace TickTime
