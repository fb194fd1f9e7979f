#pragma once
#include "ui/UIAnimationElement.h"

// Fades the alpha of the target's widget, or of its panel when it has no widget, on the interface's
// real-time clock.
class UIFadeFromToAnimation : public UIAnimationElement {
public:
    float fadeFrom = 0;
    float fadeTo = 1;
    float duration = 0;
    bool useCurve = false;
    engine::AnimationCurve curve;
    engine::Ref<engine::SceneObject> transformToChange;

    void Play() override;
    void Stop() override;

private:
    engine::Routine Run();
    void Apply(float alpha);

    engine::RoutineHandle routine_ = 0;
};
