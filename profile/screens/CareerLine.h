#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}

// A line of the career map whose texture runs along it while its stage is playable. The line is slanted
// by its angle and narrowed to keep its apparent width, and casts an optional shadow beside it.
class CareerLine : public engine::Component {
public:
    bool isActive = false;
    float speed = 1;  // tiles per second
    engine::Ref<engine::Sprite> shadow;
    float shearmax = 20;
    engine::Ref<engine::Sprite> sprite;
    engine::Vector2 shadowOffset;
    float tileOffset = 0;  // 0..1
    bool initialized = false;
    float originalWidth = 0;

    // Once: takes the object's own sprite and its width.
    void Initialize();
    void Init(bool active);
    void UpdateShear();

protected:
    void Awake() override { Initialize(); }
    void Update() override;
};
