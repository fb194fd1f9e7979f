#pragma once
#include <chrono>
#include <functional>
#include <memory>

#include "match/Action.h"
#include "match/BoccePlayer.h"

class GameArguments;

namespace OrvaneGames::Bocce::V2 {

struct GameContainer_StartTurnParams;

struct BocceTurnAction_InitArgs {
    std::shared_ptr<GameArguments> gameArguments;
    std::shared_ptr<GameContainer_StartTurnParams> turn;
    std::function<void()> onComplete;
};

// One turn: shows the measure, the scores and the balls left, announces the turn (after the frame's
// score before a new target ball), brings the camera home, places the turn's ball, hands control to the
// player in turn, drains the turn timer on wall time, steps the player each frame and reports the throw.
class BocceTurnAction : public RoutineAction {
public:
    using InitArgs = BocceTurnAction_InitArgs;

    static constexpr const char* kYourTurn = "Your Turn";
    static constexpr const char* kLastBall = "Last Ball";
    static constexpr float kTurnMessageShown = 1;
    static constexpr float kBallTurnWait = 1;
    static constexpr float kScoreShown = 1.5f;
    static constexpr float kAfterScoreWait = 2;
    static constexpr float kCameraSpeed = 30;

    InitArgs initArgs;

    // The share of the turn left after `elapsed`; full for a turn of no length.
    static float TimerFill(std::chrono::steady_clock::duration elapsed, std::chrono::milliseconds duration);

    void Init(InitArgs args);

protected:
    engine::Routine CreateRoutine() override;

private:
    engine::Routine DoTurn();
};

}  // namespace OrvaneGames::Bocce::V2
