/*
 * Scales the engine's frame time by the game's slow-motion factor.
 */
#include "foundation/QZGameTime.h"

#include "engine/core/Time.h"

float QZGameTime::deltaTime() {
    return engine::Time::DeltaTime() * gameTimescale_;
}
