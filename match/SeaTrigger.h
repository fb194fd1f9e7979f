#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "match/BallOutsideBounds.h"

namespace engine {
class SceneObject;
}

// Water beside the court: whatever falls in splashes, and a ball drowns when it leaves the water (it
// sinks out through the bottom), not when it enters.
class SeaTrigger : public BallOutsideBounds {
public:
    // An inactive particle effect copied for every splash (scene value).
    engine::Ref<engine::SceneObject> splashTemplate;
    std::vector<engine::Ref<engine::SceneObject>> splashes;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;
};
