#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class TrailRenderer;
class Transform;
}  // namespace engine
class MatchController;

// A spin display that faces the camera and turns with the spin it is given, mirrored for the other
// direction. Nothing in the match sets a spin, so it stays hidden.
class SpinMarker : public engine::Component {
public:
    engine::Transform* cachedTransform = nullptr;
    engine::Vector3 scale = engine::Vector3::one();
    // The camera to face; without one the marker does nothing.
    engine::Transform* camera = nullptr;
    float spin = 0;
    // Degrees about its forward axis.
    float angle = 0;
    float spinSpeed = 100;
    // The trail's time, kept while the trail is off.
    float trailTime = 0;
    engine::Ref<engine::TrailRenderer> myTrailRenderer;
    engine::Ref<MatchController> match;

    // The trail's colour.
    void SetColor(engine::Color color);

protected:
    void Awake() override;
    void Update() override;

private:
    void Turn();
};
