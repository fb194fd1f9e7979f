#pragma once
#include <functional>

namespace engine {
class SceneObject;
}
class MainNavigationManager;
class PlayerSettingsLayer;

// The menu scene's screen stack and the screens of its start-up, made under `root`: the fade cover, the
// cloud-sync start-up panel (its four views; "Continue" and "Quit" under the two error views, "Update"
// under the out-of-date one), the daily prize with its "Collect" button, the message box, and last the
// manager, which wakes with `startLayer` as its start screen (the bottom of the stack, shown once the
// start-up is over) and builds the start-up stack. `configure` runs on the manager just before it wakes,
// to add screens and registry entries.
MainNavigationManager* BuildMenuNavigation(engine::SceneObject* root, engine::SceneObject* startLayer,
                                           const std::function<void(MainNavigationManager&)>& configure = {});

// The player settings screen, inactive, registered as a screen and in the manager's settings slot, so a
// player without a name meets it at every menu start. The menu scene takes it once the screen can take a
// name and a flag.
PlayerSettingsLayer* BuildPlayerSettings(engine::SceneObject* root, MainNavigationManager& navigation);
