#pragma once

namespace engine {
class SceneObject;
}
class PlayerSettingsLayer;

namespace PlayerSettingsPrefabs {

// The inactive settings screen "PlayerSettings" under `root`: the name field (typed through the platform's
// text box), the flag strip with its arrows, the notifications switch and the done button.
PlayerSettingsLayer* BuildSettings(engine::SceneObject* root);

}  // namespace PlayerSettingsPrefabs
