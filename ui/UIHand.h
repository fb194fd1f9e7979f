#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class InputCamera;
class Sprite;
class TrailRenderer;
class Transform;
}  // namespace engine

// A hand that sweeps again and again, on real time, from one world point to another over the widget
// layer, optionally bulging sideways, with a trail renderer behind it and a trail sprite that grows from
// the start point. Each sweep takes 1 / 0.75 s; at its end the trail is dropped and brought back a frame
// later, so that the jump back to the start leaves no streak.
class UIHand : public engine::Component {
public:
    using OnHandComplete = std::function<void()>;

    engine::Ref<engine::Sprite> trail;
    engine::Ref<engine::Sprite> endSprite;
    engine::Ref<engine::Sprite> startSprite;
    engine::Ref<engine::TrailRenderer> trailRend;
    // The hand's own sprite.
    engine::Ref<engine::Sprite> mSprite;
    engine::Transform* mTransform = nullptr;
    // World start point.
    engine::Vector3 origin;
    // Start to end, in the interface camera's space.
    engine::Vector3 direction;
    engine::Ref<engine::Camera> camWorld;
    engine::Ref<engine::InputCamera> camUI;
    // 0 to 1 along a sweep.
    float time = 0;
    OnHandComplete onComplete;
    // Across the sweep: direction turned a quarter clockwise, not normalised.
    engine::Vector3 ortoDirection;
    float ortoRadius = 0;
    float cachedTrailTime = 0;
    int setTimeAfter = -1;

    // Shows the hand and sweeps from `from` to `to` (world points); a radius other than 0 bows the path
    // sideways by up to ortoRadius times the sweep's length.
    void PointFromTo(engine::Vector3 from, engine::Vector3 to, float ortoRadius);
    // Hides or shows the hand, the trail sprite, the end sprites and the trail renderer together.
    void Hide(bool shouldHide);

protected:
    void Awake() override;
    void Update() override;

private:
    void Place();
    engine::Vector3 ToUI(engine::Vector3 world) const;
};
