#pragma once

namespace engine {
class SceneObject;
}
class CompetitionButton;
class LeaderboardPositionDisplay;
class LeaderboardsLayer;
class PrizesPopUpLayer;
class WinningsCaller;

// The competition's screens of the menu scene: the leaderboards screen with its rows, tabs, pinned bar,
// prizes, countdown and winnings; the prizes pop-up of a finished competition; and the winnings caller
// that shows and pays a finished competition's result when the menu starts.
namespace LeaderboardsPrefabs {

struct Screens {
    LeaderboardsLayer* leaderboards = nullptr;
    PrizesPopUpLayer* prizes = nullptr;
    WinningsCaller* winnings = nullptr;
};

// Both screens under `root`, inactive, and the winnings caller on `root`.
Screens Build(engine::SceneObject* root);
// The button under `parent` that shows the competition's time left and opens the leaderboards.
CompetitionButton* AddCompetitionButton(engine::SceneObject* parent);
// A player's position display under `parent`: the place text, the loading dots and the arrow with the
// places gained.
LeaderboardPositionDisplay* AddPositionDisplay(engine::SceneObject* parent, const char* name);

}  // namespace LeaderboardsPrefabs
