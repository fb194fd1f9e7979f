#pragma once

namespace engine {
class SceneObject;
}
class MainNavigationManager;

// The whole menu scene under `root`: the main menu as the start screen with its top bar, the single-player
// menu with the arcade panel, the league screen, the career map, the tournament selection and bracket, the
// story missions, the coupon screen, the daily prizes, the shop, the currency store, the player settings,
// the multiplayer entry and the competition's leaderboards and prizes, all registered with the menu's screen stack (built by BuildMenuNavigation),
// and the daily-prize loader for resumes. Every entry is a button, so a player reaches each screen by
// taps alone.
MainNavigationManager* BuildMenuScreens(engine::SceneObject* root);
