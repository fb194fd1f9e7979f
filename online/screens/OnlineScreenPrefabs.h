#pragma once

namespace engine {
class SceneObject;
}
class FindMatchScreen;
class MultiplayerSelectLayer;

// The online screens of the menu scene, built inactive under `root`: the multiplayer menu, the room
// select layer with its room list, and the find-match screen.
namespace OnlineScreenPrefabs {

struct Screens {
    MultiplayerSelectLayer* menu = nullptr;
    engine::SceneObject* roomSelect = nullptr;
    FindMatchScreen* findMatch = nullptr;
};

Screens Build(engine::SceneObject* root);
// One find-match screen, built inactive under `root`, named "FindMatch".
FindMatchScreen* BuildFindMatch(engine::SceneObject* root);

}  // namespace OnlineScreenPrefabs
