#pragma once
#include "engine/core/Time.h"

namespace engine {

// The interface's own clock: real (unscaled) frame time, so that tweens and fades play on while the
// game's time scale is 0.
struct RealTime {
    static float DeltaTime() { return Time::UnscaledDeltaTime(); }
    static double Now() { return Time::RealtimeSinceStartup(); }
};

}  // namespace engine
