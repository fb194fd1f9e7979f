#pragma once
#include <cstdint>

namespace engine {

// The engine's uniform random source; tests seed it for repeatable sequences.
class Random {
public:
    static void Seed(uint64_t seed);
    // Integer in [minInclusive, maxExclusive); gives minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [min, max], both ends possible.
    static float Range(float min, float max);
    // Float in [0, 1], both ends possible.
    static float Value();
};

}  // namespace engine
