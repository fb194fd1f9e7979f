#pragma once

namespace app {

// The menu scene "NewMenuScene": the main menu and every screen reached from it, over the menu's start-up
// stack, and the scene switcher that takes a chosen match to the match scene.
void BuildMenuScene();

}  // namespace app
