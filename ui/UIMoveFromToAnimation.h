#pragma once
#include "engine/core/Math.h"
#include "ui/UIAnimationElement.h"

// Moves the target's local position on the interface's real-time clock. The ends are read at every step,
// so changing them during a run takes effect at once.
class UIMoveFromToAnimation : public UIAnimationElement {
public:
    engine::Vector3 moveFrom;
    engine::Vector3 moveTo;
    float duration = 0;
    bool useCurve = false;
    engine::AnimationCurve curve;
    engine::Ref<engine::SceneObject> transformToChange;

    void Play() override;
    void Stop() override;

private:
    engine::Routine Run();
    void Apply(engine::Vector3 position);

    engine::RoutineHandle routine_ = 0;
};
