/*
 * Turns one engine random value into a sign, split at 0.5.
 */
#include "foundation/RandomEx.h"

#include "engine/core/Random.h"

int RandomEx::Sign() {
    return engine::Random::Value() < 0.5f ? -1 : 1;
}
