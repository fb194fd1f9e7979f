/*
 * Gives the animations their common parts: waiting for one to end, choosing the object it acts on
 * and starting its routine.
 */
#include "ui/UIAnimationElement.h"

engine::Routine UIAnimationElement::PlayRoutine(std::function<void()> onDone) {
    engine::Ref<UIAnimationElement> self(this);
    if (self) self->Play();
    while (self && self->isPlaying()) co_yield engine::NextFrame{};
    // Reached as well when the animation was stopped or destroyed, so onDone does not prove that
    // it completed.
    if (onDone) onDone();
}

engine::SceneObject* UIAnimationElement::TargetOf(const engine::Ref<engine::SceneObject>& target) const {
    if (auto* t = target.get()) return t;
    return gameObject();
}

engine::RoutineHandle UIAnimationElement::StartAnimationRoutine(engine::Routine routine) {
    engine::RoutineHandle handle = StartRoutine(std::move(routine));
    // Play may have set the flag before the start; left set, it would keep PlayRoutine waiting.
    if (handle == 0) m_isPlaying = false;
    return handle;
}
