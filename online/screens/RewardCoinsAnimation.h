#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

// A coin effect of the prize pot: its coins fly towards `target`; the effect plays while its object is
// shown.
class RewardCoinsAnimation : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;

    // Shows the effect with its target at the position.
    void Show(engine::Vector3 targetPosition);
};
