#pragma once
#include <functional>

// The real time that request time-outs count, once per frame: the frame's unscaled time (the game's time
// scale does not stretch it), but 0 in the frames around the application's pause and resume, so that time
// spent paused never times a request out.
class RequestClock {
public:
    static float FrameDelta();
    // Called when the application is paused or resumed.
    static void NoteApplicationPause();
    // Tests: `frameDelta` gives each frame's time until the engine is reset (empty: back to the frames').
    static void SetForTests(std::function<float()> frameDelta);
};
