#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine

// A tutorial pointer that swings, on real time, between a point offset from its target and the target
// itself (2 s a period), and pulses its ring sprite once each time it arrives.
class PointTo : public engine::Component {
public:
    // The ring.
    engine::Ref<engine::Sprite> pointer;
    engine::Ref<engine::SceneObject> pointToTransform;
    // Where the swing starts, relative to the target, in world units.
    engine::Vector3 displaceWorld;
    float time = 0;
    int direction = 1;

    // Shows the pointer and its ring at the start of a swing towards `pointTo`.
    void StartPointing(engine::SceneObject* pointTo, engine::Vector3 displace);
    void Hide();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { pulsing_ = false; }

private:
    void Place();
    engine::Routine Pulse();

    engine::Transform* transform_ = nullptr;
    engine::Ref<engine::SceneObject> object_;
    bool pulsing_ = false;
};
