#pragma once
#include <functional>

// The real time that request time-outs count, once per frame: the steady wall clock's time over the frame,
// whichever real clock the engine runs on (a server answers in wall time, so neither the game's time scale,
// nor frames that come late, nor frames stepped faster than real time change how long a request may take),
// but 0 in the frames around the application's pause and resume, so that time spent paused never times a
// request out.
class RequestClock {
public:
    static float FrameDelta();
    // Called when the application is paused or resumed.
    static void NoteApplicationPause();
    // Tests: `frameDelta` gives each frame's time until the engine is reset (empty: back to the clock's).
    static void SetForTests(std::function<float()> frameDelta);
};
