#pragma once
#include "engine/core/Math.h"
#include "ui/UIAnimationElement.h"

// Puts the target at a local position; completes inside Play.
class UISetAnimation : public UIAnimationElement {
public:
    engine::Vector3 position;
    engine::Ref<engine::SceneObject> transformToChange;

    void Play() override;
    void Stop() override;
};
