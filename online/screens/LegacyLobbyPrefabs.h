#pragma once

namespace engine {
class SceneObject;
}
class MultiplayerLobbyLayer;

namespace LegacyLobbyPrefabs {

// The legacy lobby screen under `root`, inactive: status line, both players' names, flags and levels, the
// player's wins and rating, the room's fee, prize and picture, the pot, a back button, two short
// sequences (intro, pot) and both players' leaderboard positions (loading until their ids are known).
MultiplayerLobbyLayer* BuildLobby(engine::SceneObject* root);

}  // namespace LegacyLobbyPrefabs
