#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

// An arena's fountain: its spots splash one after another, half a second apart, with a longer pause
// after each full circle.
class FountainEffect : public engine::Component {
public:
    static constexpr float delay = 0.5f;
    static constexpr float circleDoneDelay = 4.5f;

    // Scene values.
    std::vector<engine::Ref<engine::SceneObject>> smallSplashes;
    engine::Ref<engine::SceneObject> splashTemplate;
    engine::Ref<engine::ParticleSystem> centralSplash;

    int currentIndex = 0;
    float timer = delay;
    // The splashes still playing.
    std::vector<engine::Ref<engine::SceneObject>> splashes;

protected:
    void Update() override;
};
