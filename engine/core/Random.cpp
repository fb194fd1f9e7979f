/*
 * Draws uniform numbers from one process-wide Mersenne Twister, seeded from the system's random
 * device until Seed sets its state. One mutex guards it, so threads share a single sequence.
 */
#include "engine/core/Random.h"

#include <mutex>
#include <random>

namespace engine {
namespace {
std::mutex gRandomMutex;
std::mt19937_64& Engine() {
    static std::mt19937_64 rng{std::random_device{}()};
    return rng;
}
}  // namespace

void Random::Seed(uint64_t seed) {
    std::lock_guard lock(gRandomMutex);
    Engine().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // The distribution needs its upper bound at or above the lower one. This return draws nothing,
    // so the sequence doesn't advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::lock_guard lock(gRandomMutex);
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Engine());
}

float Random::Value() {
    std::lock_guard lock(gRandomMutex);
    // 24 random bits over 2^24 - 1 steps, so 0 and 1 are both reachable.
    uint64_t bits = Engine()() >> 40;
    return static_cast<float>(static_cast<double>(bits) / static_cast<double>((1u << 24) - 1));
}

// Takes no lock itself: Value does, and the mutex isn't recursive.
float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace engine
