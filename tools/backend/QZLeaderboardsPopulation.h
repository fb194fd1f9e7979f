#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "backend/QZServerRequestsBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// A developer's tool, never part of the game: fills a competition leaderboard with made-up players by
// sending one score update per player id from startPid to endPid, one after another, each with its own
// nonce. The player ids are the run's own, not the backend's id of this device.
class QZLeaderboardsPopulation : public engine::Component {
public:
    using OnComplete = std::function<void()>;

    int32_t level = 0;  // sent as sR
    int32_t startPid = 0;
    int32_t endPid = 0;
    std::string nameBase;  // each player is named nameBase followed by the id
    int32_t startScore = 0;
    std::string updateCountry = "czech";
    int32_t currentPid = -1;  // -1 when no run is going on
    OnComplete onPopulationComplete;

    // Sends the update of the next player id and, through its completion, the rest of the run; the
    // callback comes once, after the last one. A failed nonce or update does not stop the run.
    void UpdateLeaderboards(OnComplete onComplete);

private:
    using UpdateRequest = QZServerRequestsBackend::UpdateRequest;

    engine::Routine SendUpdate(std::shared_ptr<UpdateRequest> update);
    void OnUpdateComplete();
    void EndRun();
};
