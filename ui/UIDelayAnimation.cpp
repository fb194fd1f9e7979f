/*
 * Play starts the wait anew, and once `duration` has passed the routine reports completion through
 * OnEnd.
 */
#include "ui/UIDelayAnimation.h"

void UIDelayAnimation::Play() {
    // Ends a wait still running, which would otherwise call OnEnd during the new one.
    Stop();
    m_isPlaying = true;
    StartAnimationRoutine(Run());
}

void UIDelayAnimation::Stop() {
    StopAllRoutines();
    m_isPlaying = false;
}

engine::Routine UIDelayAnimation::Run() {
    co_yield engine::WaitForSeconds{duration};
    OnEnd();
}
