#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "match/Action.h"
#include "match/BoccePlayer.h"
#include "match/GameScreen.h"

class GameArguments;
namespace QZBocce {
struct WorldState;
}

namespace OrvaneGames::Bocce::V2 {

struct BocceSymulationAction_SymulationParams;

// Everything one turn needs; shared between the container, the turn action, the screen and the game
// types.
struct GameContainer_StartTurnParams {
    std::weak_ptr<BoccePlayer> player;
    // This turn throws the target ball.
    bool isTargetBall = false;
    std::string turnId;
    engine::Vector3 ballLookRotationDirection;
    std::function<void(const BoccePlayer::TurnCompleteArguments&)> onComplete;
    // Each frame while the player has not thrown.
    std::function<void(BoccePlayer&)> onPlayerUpdate;
    int ballCount = 0;
    int p1Thrown = 0, p2Thrown = 0;
    int p1Score = 0, p2Score = 0;
    int scoreToWin = 0;
    bool turnHasDuration = false;
    std::chrono::milliseconds turnDuration{0};
    // Shown at the start of the turn instead of "Your Turn" when not empty.
    std::string endTurnReason;

    int Thrown(int playerIndex) const { return playerIndex == 0 ? p1Thrown : p2Thrown; }
    int Score(int playerIndex) const { return playerIndex == 0 ? p1Score : p2Score; }
    bool isLastBall() const;
};

// The driver of one action-queue match: owns the queue, starts turns, simulations and the end of the
// game, and saves and restores the balls of the court as a world state.
class GameContainer {
public:
    using StartTurnParams = GameContainer_StartTurnParams;

    std::shared_ptr<GameArguments> ga;
    ActionManager actionManager;
    std::shared_ptr<StartTurnParams> currentTurnParams;
    bool isGameDone = false;
    // Balls each player throws in a frame, as the latest turn said: a world state holds at most the
    // target ball and both players' balls.
    int ballsEachPlayer = 4;

    void Init(std::shared_ptr<GameArguments> arguments);
    void Update();
    void StartTurn(std::shared_ptr<StartTurnParams> turn);
    void StartSymulation(const BocceSymulationAction_SymulationParams& params);
    void EndGameWithAnimation(const GameScreen::EndGameState& endGame);
    QZBocce::WorldState SerializeWorldState() const;
    // A null state destroys every ball. A state with more balls than a frame holds, or with a position
    // that is not finite, is refused (logged) and changes nothing.
    void SetPhysicsWorldToStateAndFreeze(const QZBocce::WorldState* state);

private:
    void PopToGameScreen() const;
    bool IsAcceptable(const QZBocce::WorldState& state) const;
};

}  // namespace OrvaneGames::Bocce::V2
