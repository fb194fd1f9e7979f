/*
 * Gives the time step of the current frame, or 0 when an application pause may have stretched it.
 */
#include "backend/RequestClock.h"

#include <cstdint>

#include "engine/core/ResetSlot.h"
#include "engine/core/Time.h"

namespace {

struct State {
    std::function<float()> fake;
    // Before any pause, frame 0 tests 0 <= -1 and gets its real delta; starting at -1 would give 0
    // there.
    int64_t pausedInFrame = -2;
};

State& TheState() {
    static auto* state = engine::NewResetSlot<State>();
    return *state;
}

}  // namespace

float RequestClock::FrameDelta() {
    State& s = TheState();
    if (s.fake) return s.fake();
    // The frame of the notice and the next one may span the pause.
    if (engine::Time::FrameCount() <= s.pausedInFrame + 1) return 0;
    return engine::Time::SteadyDeltaTime();
}

void RequestClock::NoteApplicationPause() {
    TheState().pausedInFrame = engine::Time::FrameCount();
}

void RequestClock::SetForTests(std::function<float()> frameDelta) {
    TheState().fake = std::move(frameDelta);
}
