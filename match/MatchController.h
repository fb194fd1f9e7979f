#pragma once
#include <memory>

#include "engine/core/Component.h"

// The classic match of the match scene. The settings of the next match wait in InitParameters, which
// outlives the scene change.
class MatchController : public engine::Component {
public:
    enum class GameMode : int32_t {
        GameModeArcade = 0,
        GameModePassToPlay = 1,
        GameModeLeague = 2,
        GameModeTournament = 3,
        GameModeMultiplayer = 4,
    };

    class MatchParameters;

    // The stored settings; a first read with none stored stores and gives a default record.
    static std::shared_ptr<MatchParameters> InitParameters();
    static void SetInitParameters(std::shared_ptr<MatchParameters> parameters);
};
