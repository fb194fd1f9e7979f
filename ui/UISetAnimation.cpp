#include "ui/UISetAnimation.h"

void UISetAnimation::Play() {
    Stop();
    m_isPlaying = true;
    if (engine::SceneObject* target = TargetOf(transformToChange))
        target->transform().SetLocalPosition(position);
    OnEnd();
}

void UISetAnimation::Stop() {
    StopAllRoutines();
    m_isPlaying = false;
}
