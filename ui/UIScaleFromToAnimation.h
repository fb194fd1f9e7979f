#pragma once
#include "engine/core/Math.h"
#include "ui/UIAnimationElement.h"

// Scales the target's local scale on the interface's real-time clock, between the ends as they were when
// the run started.
class UIScaleFromToAnimation : public UIAnimationElement {
public:
    engine::Vector3 scaleFrom;
    engine::Vector3 scaleTo = engine::Vector3::one();
    float duration = 0;
    bool useCurve = false;
    engine::AnimationCurve curve;
    engine::Ref<engine::SceneObject> transformToChange;

    void Play() override;
    void Stop() override;

private:
    engine::Routine Run();
    void Apply(engine::Vector3 scale);
};
