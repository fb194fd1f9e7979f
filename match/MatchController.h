#pragma once
#include <memory>

#include "engine/core/Component.h"

class BallBase;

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

    // The controller of the scene object "MatchController" (the multiplayer subclass in every mode); null
    // when the scene has none.
    static MatchController* Instance();

    // What the balls report. A ball was launched.
    virtual void BallThrown(BallBase& /*ball*/) {}
    // A tracked ball came to rest.
    virtual void BallStoppedNotify() {}
    // A ball left the court; it is already at rest, kinematic and inactive.
    virtual void BallDrownedNotify(BallBase& /*ball*/) {}
};
