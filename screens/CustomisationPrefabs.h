#pragma once

namespace engine {
class SceneObject;
}
class BocceCustomisationLayer;

namespace CustomisationPrefabs {

// The inactive ball customisation screen "Customisation" under `root` with its hidden 3D stage
// "CustomisationStage" (the orbit camera, the ball holder and the display position).
BocceCustomisationLayer* BuildCustomisation(engine::SceneObject* root);

}  // namespace CustomisationPrefabs
