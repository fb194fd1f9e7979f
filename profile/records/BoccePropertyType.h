#pragma once
#include <string>

// Ball-part types; the value is stored in look records and its name inside owned-item keys.
enum class BoccePropertyType { BocceBall = 0 };

inline std::string BoccePropertyTypeName(BoccePropertyType type) {
    if (type == BoccePropertyType::BocceBall) return "BocceBall";
    return std::to_string(static_cast<int>(type));
}
