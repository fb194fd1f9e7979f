#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Label;
class SceneObject;
class Transform;
}  // namespace engine

// The prize pot of the result screen: it shows the prize, sends a coin to the winner and counts down as
// it pays out. Its routine is stepped by hand, once a frame, in scaled time.
class PotDisplay : public engine::Component {
public:
    static constexpr float kScaleInTime = 0.5f;
    static constexpr float kStartScale = 2;
    static constexpr float kCountDelay = 0.25f;
    static constexpr float kCountTime = 0.5f;
    static constexpr float kHoldTime = 1;
    static constexpr float kScaleOutTime = 0.25f;

    engine::Ref<engine::Label> label;
    // The coin that flies to the winner; may be absent.
    engine::Ref<engine::SceneObject> coin;

    // Hides the pot and its coin.
    void Hide();
    // Scales in with the prize, flies the coin to the winner while the count runs down to 0, holds, scales
    // out and hides.
    engine::Routine ShowGivePrizeAnimation(int prize, engine::Transform* winner);
};
