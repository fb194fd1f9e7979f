#pragma once

namespace app {

// The menu scene "NewMenuScene": the main menu and every screen reached from it, over the menu's start-up
// stack, the scene switcher that takes a chosen match to the match scene, and the game screen, court
// objects and win screen on which a room match found from the room list plays.
void BuildMenuScene();

}  // namespace app
