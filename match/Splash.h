#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

// The water splashes of the arenas: copies of a particle template that go away once their particles end.
class Splash {
public:
    // An active copy of the template at the position with its particles started; null without template.
    static engine::SceneObject* Play(const engine::SceneObject* splashTemplate, engine::Vector3 position);
    // Destroys the splashes whose particles have ended and drops them (and those already gone) from the list.
    static void DestroyEnded(std::vector<engine::Ref<engine::SceneObject>>& splashes);
};
