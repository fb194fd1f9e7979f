#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"

// A developer's tool, never part of the game: asks the backend for the leaderboard positions of the
// player ids from startPid to endPid in one request.
class PlayerPositionRequestTest : public engine::Component {
public:
    using OnComplete = std::function<void()>;

    int32_t startPid = 0;
    int32_t endPid = 0;
    OnComplete onPopulationComplete;

    // Sends the request; the callback comes once when it ends, whatever the result.
    void GetPlayerPositionList(OnComplete onComplete);

private:
    void Complete();
};
