#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// Turns an object about its own forward axis at a steady speed (degrees per second, scaled time).
class Spinner : public engine::Component {
public:
    // Its transform turns.
    engine::Ref<engine::SceneObject> spinnerTransform;
    float speed = 500;

protected:
    void Update() override;
};
