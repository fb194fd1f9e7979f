#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Clock.h"

// What the request caches share: their log texts and their expiry arithmetic, which saturates, since a
// time to live of 100,000 days from now lies beyond what a time point can hold.
class CacheLog {
public:
    using TimeSpan = engine::Clock::Duration;

    // "Cache Hit: <key>, expired True" or "... False".
    static std::string HitLine(const std::string& key, bool expired);
    // [-][d.]hh:mm:ss
    static std::string TimeSpanText(TimeSpan span);
    // Local now + timeToLive, held at the largest time point instead of overflowing.
    static engine::Clock::TimePoint ExpiryAfter(TimeSpan timeToLive);
    // The same in 100 ns ticks of local time.
    static int64_t ExpiryTicksAfter(TimeSpan timeToLive);
};
