#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/LeaderboardRecords.h"
#include "foundation/BehaviourSingleton.h"

// Players' places in the running competition, asked of the backend one player at a time. Every answer is
// kept (one position per player id, for the life of the application), so a second question about the same
// player is answered at once and a caller can read a player's last known place before asking again.
class LeaderboardPositionInfoManager : public BehaviourSingletonInit<LeaderboardPositionInfoManager> {
public:
    using PlayerPosition = PlayerPositions::PlayerPosition;
    // The player's position, or none when the request failed or found nothing.
    using OnGetPlayerPositionComplete = std::function<void(const PlayerPosition*)>;

    // In the order added, at most one per player id.
    std::vector<PlayerPosition> playerPositions;

    void Init() override { ClearPlayerCache(); }

    // A cached position calls back at once without a request; otherwise "comp/getPositions" is asked for
    // the one player and the callback comes with its answer.
    void GetPlayerPostion(const std::string& playerId, OnGetPlayerPositionComplete onComplete);
    // The cached position whose playerId equals `playerId` exactly; null when there is none.
    const PlayerPosition* TryGetPlayerFromCachedList(const std::string& playerId) const;
    // Replaces the cached position of the same player id; none is ignored.
    void AddPlayerPositionFromExternalSource(const PlayerPosition* position);
    void ClearPlayerCache() { playerPositions.clear(); }
};
