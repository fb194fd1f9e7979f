#pragma once

namespace engine {
class Prefab;
}

// The ball and target-ball templates of the action-queue match: a sphere body with a BocceBall, frozen
// until a simulation runs, and a child "Model" whose renderer takes the player's colour.
class BocceBallPrefabs {
public:
    static const engine::Prefab& Ball();
    static const engine::Prefab& Palina();
};
