#pragma once
#include <optional>

#include "backend/LeaderboardsAdapter.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
class LeaderboardsLayer;
class PrizesPopUpLayer;

// Shows and pays the result of a finished competition: the prizes pop-up when the player holds a place,
// then (or instead, without a prize) the finished competition's leaderboards when `displayLeaderboard` is
// set. The result is paid as soon as it is shown, and the backend then looks for the next one.
class WinningsCaller : public engine::Component {
public:
    engine::Ref<engine::SceneObject> prizesWindow;
    engine::Ref<PrizesPopUpLayer> prizesLayer;
    engine::Ref<engine::SceneObject> displayWindow;
    engine::Ref<LeaderboardsLayer> displayLayer;
    bool displayLeaderboard = false;
    // Without a waiting result, shows the test board as if it were one.
    bool test = false;
    std::optional<LeaderboardsAdapter> winnings;

    void DisplayWinnings(LeaderboardsAdapter& adapter);
    void ApplyWinnings(LeaderboardsAdapter& adapter);
    void OnDisplayPrizesComplete();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static void CheckPrizes();
    void PushLeaderboards(const LeaderboardsAdapter& adapter);
};
