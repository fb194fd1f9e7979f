/*
 * Answers position questions from a list in memory and asks the backend about a player the list
 * does not hold. The request carries one entry with only the player id filled in; the first entry
 * of a successful answer goes into the list and then to the callback. Pointers handed out normally
 * lead into that list and go stale when it next changes, so a caller should keep a copy and not
 * the pointer.
 */
#include "backend/LeaderboardPositionInfoManager.h"

#include <algorithm>
#include <memory>

#include "backend/LeaderboardRequests.h"
#include "backend/QZServerRequestsBackend.h"
#include "engine/core/Log.h"

namespace {

void LogPositions(const PlayerPositions& positions) {
    engine::Log::Info("New Player Positions " + std::to_string(positions.players.size()));
    for (const PlayerPositions::PlayerPosition& player : positions.players) {
        engine::Log::Info("PLAYER " + player.name + " country " + player.country + " " + player.score);
        for (const PlayerPositions::PlayerPosition::LeadPosition& lead : player.leadPositions)
            engine::Log::Info("POSITION " + std::to_string(lead.leaderboardIndex) + " leadName " +
                              lead.leadName);
    }
}

}  // namespace

void LeaderboardPositionInfoManager::GetPlayerPostion(const std::string& playerId,
                                                      OnGetPlayerPositionComplete onComplete) {
    if (const PlayerPosition* cached = TryGetPlayerFromCachedList(playerId)) {
        if (onComplete) onComplete(cached);
        return;
    }
    using Request = QZServerRequestsBackend::GetPlayerPositionsRequest;
    auto request = std::make_shared<Request>();
    PlayerPositions wanted;
    PlayerPosition one;
    one.playerId = playerId;
    wanted.players.push_back(one);
    request->AddData(wanted);

    QZServerRequestsBackend* backend = QZServerRequestsBackend::instance();
    if (!backend) {
        if (onComplete) onComplete(nullptr);
        return;
    }
    engine::Log::Info("Starting Get Player Position List");
    // The answer may come after the manager is gone, so the callback goes through this reference
    // and tests it before it touches the list.
    engine::Ref<LeaderboardPositionInfoManager> self(this);
    backend->GetPlayerPositionList(request, [self, request,
                                             onComplete](QZServerRequestsBackend::ServerRequest& done) {
        using Status = QZServerRequestsBackend::ServerRequest::RequestStatus;
        engine::Log::Info("End Get Player Position List " +
                          QZServerRequestsBackend::ServerRequest::NameOf(done.status));
        if (done.status != Status::Success) {
            if (onComplete) onComplete(nullptr);
            return;
        }
        const PlayerPositions* answer = request->response();
        if (answer) LogPositions(*answer);
        const PlayerPosition* first = answer && !answer->players.empty() ? &answer->players.front() : nullptr;
        LeaderboardPositionInfoManager* manager = self.get();
        if (manager && first) {
            manager->AddPlayerPositionFromExternalSource(first);
            // The add has just put the kept copy at the back, so the caller gets that one. Without
            // a manager the pointer stays on the entry inside the answer, which the captured
            // request holds during the callback.
            first = &manager->playerPositions.back();
        }
        if (onComplete) onComplete(first);
    });
}

const LeaderboardPositionInfoManager::PlayerPosition*
LeaderboardPositionInfoManager::TryGetPlayerFromCachedList(const std::string& playerId) const {
    for (const PlayerPosition& position : playerPositions)
        if (position.playerId == playerId) return &position;
    return nullptr;
}

void LeaderboardPositionInfoManager::AddPlayerPositionFromExternalSource(const PlayerPosition* position) {
    if (!position) return;
    // The copy comes first because `position` may point into playerPositions itself, where the
    // erase would move or destroy the element.
    PlayerPosition kept = *position;
    // A replaced player moves to the end: A, B, C with a new B becomes A, C, B. GetPlayerPostion
    // relies on this when it reads back().
    std::erase_if(playerPositions, [&](const PlayerPosition& p) { return p.playerId == kept.playerId; });
    playerPositions.push_back(std::move(kept));
}
