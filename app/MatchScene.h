#pragma once

namespace engine {
class SceneObject;
}
class AreaMarkerController;
class ArrowController;
class CameraBehaviour;

namespace app {

// The court's camera ("Main Camera", behind the throw line), aiming arrow ("Arrow") and scoring-area
// marker ("AreaMarker"), under `parent` (at the root when null). Only the scene's own camera is tagged as
// the main one.
CameraBehaviour* BuildCamera(engine::SceneObject* parent = nullptr, bool tagMain = true);
ArrowController* BuildArrow(engine::SceneObject* parent = nullptr);
AreaMarkerController* BuildAreaMarker(engine::SceneObject* parent = nullptr);

// The match scene "MatchScene": the main camera, the aiming arrow, the area marker, the HUD (two score
// boards, the centre text, the pause button, the online-only widgets), the scene switcher, the screen stack
// with its fade cover and the message box of the pause menu, and last the controller, which builds the
// arena and the players from the match settings when it wakes.
void BuildMatchScene();

// The scene "LocalMatchScene" of the action-queue match: the same camera, arrow, area marker, scene
// switcher and screen stack, and the match's own objects (app/LocalMatchScene).
void BuildLocalMatchScene();

// The main camera, the aiming arrow and the area marker of a scene that shows the court, under `parent`
// (none: at the scene's top).
void BuildCourtView(engine::SceneObject* parent = nullptr);

// Registers the game's scenes by name.
void RegisterScenes();

}  // namespace app
