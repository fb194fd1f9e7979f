#pragma once

namespace app {

// The match scene "MatchScene": the main camera, the aiming arrow, the area marker, the HUD, the scene
// switcher and last the controller, which builds the arena and the players from the match settings when
// it wakes.
void BuildMatchScene();

// Registers the game's scenes by name.
void RegisterScenes();

}  // namespace app
