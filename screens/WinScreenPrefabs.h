#pragma once

namespace engine {
class SceneObject;
}
class WinScreen;

namespace WinScreenPrefabs {

// The result screen, inactive under `root`: two player bars, the prize pot, the next-match buttons
// ("Next Match", "Leave") and the tap area ("Tap to continue").
WinScreen* Build(engine::SceneObject* root);

}  // namespace WinScreenPrefabs
