#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "online/screens/LegacyLeaderboardPositions.h"

class LeaderboardPositionDisplay;

// The leaderboard positions of the legacy lobby and of the legacy match's result screen, shown on two
// position displays (1: the player, 2: the opponent) and cached by the leaderboard position manager. An
// old position handed back for the change arrow carries the place (1 for the first; 0 when the player was
// not ranked) and the name of its leaderboard. A display left unset is skipped.
class LegacyLeaderboardDisplays : public engine::Component, public LegacyLeaderboardPositions {
public:
    engine::Ref<LeaderboardPositionDisplay> display1;
    engine::Ref<LeaderboardPositionDisplay> display2;

    void ClearPlayerCache() override;
    std::optional<OldPosition> TryGetPlayerFromCachedList(const std::string& pid) override;
    void FetchPlayerInfo(int display, const std::string& pid, std::optional<OldPosition> old) override;
    void Hide(int display) override;

private:
    LeaderboardPositionDisplay* Display(int display) const;
};
