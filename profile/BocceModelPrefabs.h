#pragma once
#include <string_view>

namespace engine {
class Prefab;
}

// The 3D models of the ball parts that "BocceModelConfig" names: a part object whose direct children
// carry the renderers that a look paints.
class BocceModelPrefabs {
public:
    // "BocceBallSmooth" or "BocceBallBanded"; null for any other name.
    static const engine::Prefab* Find(std::string_view name);
};
