#pragma once
#include <functional>

#include "engine/core/Delegate.h"

namespace engine {

// The frame loop, driven by the program or by a test with a chosen frame time. One Step is:
//   1. time advances (scaled by the time scale), injected input takes effect, FrameStarted runs;
//   2. pending Start calls;
//   3. fixed steps for the scaled time that has built up (0.02 s each by default, none at time scale 0):
//      FixedUpdate, then the physics step (PhysicsStep handlers), then routines waiting for it;
//      the rigid-body world's handler (engine/physics/Physics.h) first drops bodies that were deactivated or
//      destroyed since its last step, moves bodies whose transforms were set, applies the forces added
//      for this step, steps the world once and writes the bodies' transforms; then it calls
//      OnTriggerEnter/Stay/Exit and OnCollisionEnter/Exit on the components of both objects (never on
//      an object destroyed or deactivated meanwhile, even within the same step's callbacks);
//   4. pending Start calls, Update;
//   5. routines whose wait is over (next frame, scaled or real-time seconds);
//   6. LateUpdate;
//   7. routines waiting for the end of the frame;
//   8. deferred destroys, then a requested scene load;
//   9. FrameEnded (the frame is over: the display takes its picture), then a requested quit.
class Engine {
public:
    static void Step(float frameTime);
    // Steps `frames` frames (or until the application quits when frames < 0). Gives the frames run.
    static long Run(long frames, float frameTime);
    static bool InFrame();

    // Handlers run once per frame before the fixed steps (network polling and the like).
    static Delegate<void()>& FrameStarted();
    // Handlers run once per fixed step, after FixedUpdate, with the fixed step (the physics world).
    static Delegate<void(float)>& PhysicsStep();
    // Handlers run once per frame after everything else of it, before a requested quit takes effect.
    static Delegate<void()>& FrameEnded();

    // Destroys every object (persistent ones too, with their callbacks) and resets time, input, gravity,
    // the screen settings and the quit state. Scene registrations stay.
    static void Reset();
    // Handlers run at the end of Reset, after every object is gone (process-wide caches start afresh).
    static Delegate<void()>& AfterReset();
};

}  // namespace engine
