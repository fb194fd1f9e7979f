/*
 * Play runs a routine that starts an element, waits frame by frame until it stops playing, then
 * takes the next.
 */
#include "ui/UISerialAnimation.h"

void UISerialAnimation::Play() {
    Stop();
    m_isPlaying = true;
    routine_ = StartAnimationRoutine(Run());
}

void UISerialAnimation::Stop() {
    m_isPlaying = false;
    if (routine_) StopRoutine(routine_);
    routine_ = 0;
}

engine::Routine UISerialAnimation::Run() {
    for (size_t i = 0; i < elements.size(); ++i) {
        // A copy, so the wait keeps to this element if the list changes.
        engine::Ref<UIAnimationElement> element = elements[i];
        if (!element) continue;
        element->Play();
        while (element && element->isPlaying()) co_yield engine::NextFrame{};
    }
    OnEnd();
}
