#pragma once

namespace engine {
class SceneObject;
}
class MultiplayerLobbyLayer;

namespace LegacyLobbyPrefabs {

// The legacy lobby screen under `root`, inactive: status line, both players' names, flags and levels, the
// player's wins and rating, the room's fee, prize and picture, the pot, a back button and two short
// sequences (intro, pot).
MultiplayerLobbyLayer* BuildLobby(engine::SceneObject* root);

}  // namespace LegacyLobbyPrefabs
