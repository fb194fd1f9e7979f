/*
 * Formats cache log lines and works out when an entry expires. Both expiry methods test against
 * the limit before they add, because signed overflow is undefined and a wrapped sum would turn a
 * long life into a past date.
 */
#include "backend/CacheLog.h"

#include <chrono>
#include <cstdio>
#include <limits>

std::string CacheLog::HitLine(const std::string& key, bool expired) {
    return "Cache Hit: " + key + ", expired " + (expired ? "True" : "False");
}

std::string CacheLog::TimeSpanText(TimeSpan span) {
    using namespace std::chrono;
    bool negative = span < TimeSpan::zero();
    // Whole seconds; the magnitude of the most negative span still fits once it is in seconds.
    long long total = duration_cast<seconds>(span).count();
    // Negating in unsigned arithmetic avoids signed overflow. 90061 seconds give 1.01:01:01, and
    // -90 seconds give -00:01:30.
    unsigned long long s = negative ? 0ull - static_cast<unsigned long long>(total) : total;
    unsigned long long days = s / 86400;
    char text[64];
    if (days > 0)
        std::snprintf(text, sizeof text, "%s%llu.%02llu:%02llu:%02llu", negative ? "-" : "", days,
                      s / 3600 % 24, s / 60 % 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%s%02llu:%02llu:%02llu", negative ? "-" : "", s / 3600 % 24,
                      s / 60 % 60, s % 60);
    return text;
}

engine::Clock::TimePoint CacheLog::ExpiryAfter(TimeSpan timeToLive) {
    using TimePoint = engine::Clock::TimePoint;
    TimePoint now = engine::Clock::LocalNow();
    // Subtracting a positive span from the maximum can't overflow, whereas adding it to now could.
    // The negative case mirrors this at the minimum.
    if (timeToLive > TimeSpan::zero() &&
        now.time_since_epoch() > TimePoint::max().time_since_epoch() - timeToLive)
        return TimePoint::max();
    if (timeToLive < TimeSpan::zero() &&
        now.time_since_epoch() < TimePoint::min().time_since_epoch() - timeToLive)
        return TimePoint::min();
    return now + timeToLive;
}

int64_t CacheLog::ExpiryTicksAfter(TimeSpan timeToLive) {
    // The cast drops anything finer than a tick, rounding toward zero.
    int64_t ticks =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(timeToLive)
            .count();
    int64_t now = engine::Clock::LocalNowTicks();
    if (ticks > 0 && now > std::numeric_limits<int64_t>::max() - ticks)
        return std::numeric_limits<int64_t>::max();
    if (ticks < 0 && now < std::numeric_limits<int64_t>::min() - ticks)
        return std::numeric_limits<int64_t>::min();
    return now + ticks;
}
