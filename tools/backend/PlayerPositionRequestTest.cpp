#include "tools/backend/PlayerPositionRequestTest.h"

#include <memory>
#include <string>

#include "backend/records/LeaderboardRecords.h"
#include "backend/LeaderboardRequests.h"
#include "engine/core/Ref.h"

void PlayerPositionRequestTest::GetPlayerPositionList(OnComplete onComplete) {
    onPopulationComplete = std::move(onComplete);
    PlayerPositions positions;
    // 64 bits, so a run that ends at the largest id still ends.
    for (int64_t id = startPid; id <= endPid; ++id) {
        PlayerPositions::PlayerPosition player;
        player.playerId = std::to_string(id);
        positions.players.push_back(std::move(player));
    }
    auto request = std::make_shared<QZServerRequestsBackend::GetPlayerPositionsRequest>();
    request->AddData(positions);
    QZServerRequestsBackend* backend = QZServerRequestsBackend::instance();
    if (!backend) {
        Complete();
        return;
    }
    engine::Ref<PlayerPositionRequestTest> self(this);
    backend->GetPlayerPositionList(request, [self](QZServerRequestsBackend::ServerRequest&) {
        if (self) self->Complete();
    });
}

void PlayerPositionRequestTest::Complete() {
    OnComplete done = std::move(onPopulationComplete);
    onPopulationComplete = nullptr;
    if (done) done();
}
