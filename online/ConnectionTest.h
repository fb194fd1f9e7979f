#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class FindMatch;

// A bench of the match service: while active it asks matchmaking for a two-player bocce room and hands
// the room it finds to a BGameClient bot; a search that finds none is tried again 5 s later.
class ConnectionTest : public engine::Component {
public:
    static constexpr float kRetrySeconds = 5.0f;

    engine::Routine action;
    engine::Ref<FindMatch> findMatch;
    // The matchmaking endpoint of the local test service.
    std::string matchmakingAddress = "ws://127.0.0.1:8080/";

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine Search();
};
