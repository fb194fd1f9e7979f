#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

// Counters, scores and balances of the records come from files, so their sums stop at the ends of the
// 32-bit range instead of wrapping round.
namespace StoredCount {

inline int32_t Clamp(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

inline int32_t Add(int32_t a, int64_t b) {
    return Clamp(static_cast<int64_t>(a) + b);
}

}  // namespace StoredCount
