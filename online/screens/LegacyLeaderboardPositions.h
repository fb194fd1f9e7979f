#pragma once
#include <optional>
#include <string>

// What the legacy lobby and the legacy match's result screen need of the leaderboard position displays
// and their position cache: the two displays are numbered 1 (the player) and 2 (the opponent). The
// default does nothing (no position is shown); the menu's leaderboard displays plug in here.
class LegacyLeaderboardPositions {
public:
    // A position seen before, for the change arrow.
    struct OldPosition {
        int position = 0;
        std::string leaderboard;
    };

    virtual ~LegacyLeaderboardPositions() = default;

    virtual void ClearPlayerCache() {}
    virtual std::optional<OldPosition> TryGetPlayerFromCachedList(const std::string& /*pid*/) { return {}; }
    // Shows the display and fetches the player's position into it.
    virtual void FetchPlayerInfo(int /*display*/, const std::string& /*pid*/,
                                 std::optional<OldPosition> /*old*/) {}
    virtual void Hide(int /*display*/) {}

    // The shared do-nothing instance.
    static LegacyLeaderboardPositions& None() {
        static LegacyLeaderboardPositions none;
        return none;
    }
};
