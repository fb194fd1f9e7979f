#pragma once

namespace engine {
class Prefab;
}

// The ball and jack templates of the match scene. Each is a sphere body (Court::ballDiameter or
// jackDiameter across) with a BallBase and a BocceAssembler for its look, a child "Model" whose renderer
// takes the player's colour, and an inactive child "Marker". The jack carries the tag "Jack".
class BallPrefabs {
public:
    static const engine::Prefab& Ball();
    static const engine::Prefab& Jack();
};
