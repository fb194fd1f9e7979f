#pragma once
#include <cstdint>

namespace engine {

// Frame time. The frame loop (Engine::Step) sets it; everything else reads it.
class Time {
public:
    // Scaled frame time; inside FixedUpdate the fixed step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    // 0 freezes scaled waits and fixed steps; real-time waits go on.
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    // Scaled time since start.
    static double TimeSinceStart();
    // Unscaled time since start (the sum of unscaled frame times).
    static double UnscaledTime();
    // Real time since start; follows the unscaled frame time, so it is repeatable in tests.
    static double RealtimeSinceStartup();
    static double TimeSinceLevelLoad();
    static int64_t FrameCount();
    static bool InFixedStep();

private:
    friend class Engine;
    static void Reset();
};

}  // namespace engine
