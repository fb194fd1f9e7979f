#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
class CameraBehaviour;

// The court objects of the action-queue game model: the arena with its camera, the aiming arrow and the
// scoring-area marker. Screens that lie over the court show it without the game's controls.
class GameMechanicsUI : public engine::Component {
public:
    engine::Ref<CameraBehaviour> mainCamera;
    engine::Ref<engine::SceneObject> arrow;
    engine::Ref<engine::SceneObject> areaMarker;

    // Shows the court objects and puts the camera back at its start.
    void Show();
    // Hides the aiming arrow and the area marker.
    void HideGameControls();
};
