#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// The throw-power slider under the aiming arrow: moves `slider` across the width of the own sprite.
class HitSlider : public engine::Component {
public:
    engine::Ref<engine::SceneObject> slider;
    float width = 0;

    // 0 puts the slider at the left end, 1 at the right end; other values go beyond.
    void UpdateSlider(float fractionalExtension);

protected:
    void OnEnable() override;
};
