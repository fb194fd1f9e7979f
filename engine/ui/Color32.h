#pragma once
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// A colour of 8-bit channels, as vertices carry them.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    // Each channel clamped to [0, 1] (NaN as 0) and scaled to 0..255, halves rounded to even.
    static Color32 From(Color c) {
        auto channel = [](float v) {
            float clamped = v > 0 ? (v < 1 ? v : 1.0f) : 0.0f;
            return static_cast<uint8_t>(std::nearbyint(clamped * 255.0f));
        };
        return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    }
    bool operator==(const Color32&) const = default;
};

}  // namespace engine
