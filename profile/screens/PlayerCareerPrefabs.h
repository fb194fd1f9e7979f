#pragma once

namespace engine {
class Prefab;
class SceneObject;
}  // namespace engine
class PlayerCareerLayer;

// The career map's scene objects: the templates it clones for stages, series, region frames and lines,
// and the whole screen with its scroll panel, coach bubble and stage dialog.
class PlayerCareerPrefabs {
public:
    static const engine::Prefab& Button();
    static const engine::Prefab& Tournament();
    static const engine::Prefab& Group();
    static const engine::Prefab& Line();

    // The map screen, inactive, under `parent`: a navigation manager pushes it.
    static PlayerCareerLayer* BuildMap(engine::SceneObject* parent);
};
