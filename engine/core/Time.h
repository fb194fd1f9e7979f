#pragma once
#include <cstdint>

namespace engine {

// Frame time and real time. The frame loop (Engine::Step) sets them; everything else reads them.
// Game time is the frame time the program hands Step, scaled by the time scale. Real time (the unscaled
// values) ignores the time scale and comes from the real clock: the frame times themselves by default, or
// the steady wall clock.
class Time {
public:
    // Where real time comes from. `Frames` (the default): each frame adds the frame time it was given, so
    // that a run stepped by hand or as fast as the machine goes plays the same each time. `Steady`: the
    // steady wall clock (Clock::SteadyNow), read at the start of every frame, so that a frame that comes
    // late brings the time that passed. Engine::Reset goes back to `Frames`.
    enum class RealClock { Frames, Steady };
    static void UseRealClock(RealClock clock);
    static RealClock RealClockSource();

    // Scaled frame time; inside FixedUpdate the fixed step.
    static float DeltaTime();
    // Real time of the last frame.
    static float UnscaledDeltaTime();
    static float TimeScale();
    // 0 freezes scaled waits and fixed steps; real-time waits go on.
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    // Scaled time since start.
    static double TimeSinceStart();
    // Real time since start (the sum of the frames' real times).
    static double UnscaledTime();
    // Real time since start, as real-time waits count it.
    static double RealtimeSinceStartup();
    // The steady wall clock's time over the last frame (0 in the first), whatever the real clock: what a
    // wait on the outside world counts, which fast simulated frames must not cut short.
    static float SteadyDeltaTime();
    static double TimeSinceLevelLoad();
    static int64_t FrameCount();
    static bool InFixedStep();

private:
    friend class Engine;
    static void Reset();
};

}  // namespace engine
