#pragma once

namespace engine {
class SceneObject;
}
class CoinsController;
class TournamentLayer;

// The menu scene's tournament screens: the bracket and the selection of the three tournament types.
namespace TournamentScreenPrefabs {

struct Screens {
    engine::SceneObject* select = nullptr;
    TournamentLayer* bracket = nullptr;
};

// Both screens, inactive, under `root`. Friendly is always open; the other two are open once bought.
Screens Build(engine::SceneObject* root);
// The shop that a short purse is sent to, and the coin counter refreshed after a purchase.
void ConnectShop(const Screens& screens, engine::SceneObject* shop, CoinsController* coins);

}  // namespace TournamentScreenPrefabs
