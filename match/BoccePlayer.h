#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "match/LaunchBallParams.h"
#include "online/records/QZBoccePlayer.h"

class GameArguments;

namespace OrvaneGames::Bocce::V2 {

class BocceBall;
class BoccePlayer;
struct GameContainer_StartTurnParams;

// What a player's turn reports: the ball to launch and how.
struct BoccePlayer_TurnCompleteArguments {
    engine::Ref<BocceBall> ball;
    LaunchBallParams launch;
    std::shared_ptr<GameContainer_StartTurnParams> startTurn;
};

// What a player gets for a turn. The arguments are held weakly: they own the players.
struct BoccePlayer_StartTurnArguments {
    engine::Ref<BocceBall> ball;
    std::function<void(const BoccePlayer_TurnCompleteArguments&)> onComplete;
    int ballIndex = 0;
    std::weak_ptr<GameArguments> gameArguments;
    bool isTarget = false;
    std::shared_ptr<GameContainer_StartTurnParams> startTurn;
    bool isTurnComplete = false;
    bool isTurnStarted = false;
};

// A player of the action-queue match: gets a turn from the turn action, is updated once per frame while
// the turn runs, and reports the throw through the turn's completion.
class BoccePlayer {
public:
    struct PlayerData {
        engine::Color color = engine::Color::white();
        std::string playerId;
        int playerIndex = 0;
        QZBoccePlayer::PlayerData profile;
    };
    using StartTurnArguments = BoccePlayer_StartTurnArguments;
    using TurnCompleteArguments = BoccePlayer_TurnCompleteArguments;

    virtual ~BoccePlayer() = default;

    PlayerData data;

    virtual void StartTurn(const StartTurnArguments& /*arguments*/) {}
    virtual void EndTurn() {}
    virtual void Update() {}
};

}  // namespace OrvaneGames::Bocce::V2
