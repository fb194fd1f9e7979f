/*
 * Adapts the lobby's numbered position slots to the leaderboard displays and their position
 * manager. Positions leave here counted from 1 and go back in as indexes counted from 0, so the
 * reading and the fetching method must keep opposite offsets. A missing manager counts as an empty
 * cache.
 */
#include "online/screens/LegacyLeaderboardDisplays.h"

#include "backend/LeaderboardPositionInfoManager.h"
#include "engine/core/SceneObject.h"
#include "screens/LeaderboardPositionDisplay.h"

void LegacyLeaderboardDisplays::ClearPlayerCache() {
    if (LeaderboardPositionInfoManager* manager = LeaderboardPositionInfoManager::instance())
        manager->ClearPlayerCache();
}

std::optional<LegacyLeaderboardPositions::OldPosition> LegacyLeaderboardDisplays::TryGetPlayerFromCachedList(
    const std::string& pid) {
    LeaderboardPositionInfoManager* manager = LeaderboardPositionInfoManager::instance();
    const auto* cached = manager ? manager->TryGetPlayerFromCachedList(pid) : nullptr;
    if (!cached) return std::nullopt;
    OldPosition old;
    // Index 0 becomes place 1. A cached player without a ranked lead keeps place 0, which differs
    // from the empty result above for a player who is not cached at all.
    if (const auto* lead = LeaderboardPositionDisplay::RankedLead(cached)) {
        old.position = lead->leaderboardIndex + 1;
        old.leaderboard = lead->leadName;
    }
    return old;
}

void LegacyLeaderboardDisplays::FetchPlayerInfo(int display, const std::string& pid,
                                                std::optional<OldPosition> old) {
    LeaderboardPositionDisplay* shown = Display(display);
    if (!shown) return;
    shown->gameObject()->SetActive(true);
    if (!old) {
        shown->FetchPlayerInfo(pid, nullptr);
        return;
    }
    // Back to the position it was read from: an unranked player had no lead position.
    LeaderboardPositionDisplay::OldPositionInfo info;
    info.hasOldPosition = true;
    LeaderboardPositionDisplay::PlayerPosition before;
    before.playerId = pid;
    // Undoes the offset of the cached read: place 3 becomes index 2. Place 0 leaves the lead list
    // empty, while hasOldPosition still says that an earlier state is known.
    if (old->position > 0) {
        LeaderboardPositionDisplay::PlayerPosition::LeadPosition lead;
        lead.leadName = old->leaderboard;
        lead.leaderboardIndex = old->position - 1;
        before.leadPositions.push_back(lead);
    }
    info.oldPosition = before;
    shown->FetchPlayerInfo(pid, &info);
}

void LegacyLeaderboardDisplays::Hide(int display) {
    if (LeaderboardPositionDisplay* shown = Display(display)) shown->gameObject()->SetActive(false);
}

// Numbers other than 1 and 2 give null, which the callers treat like an unset display.
LeaderboardPositionDisplay* LegacyLeaderboardDisplays::Display(int display) const {
    if (display == 1) return display1.get();
    if (display == 2) return display2.get();
    return nullptr;
}
