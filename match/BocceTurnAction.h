#pragma once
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

// One turn: shows the measure, places the turn's ball, hands control to the player in turn, steps the
// player each frame and reports the throw. The turn's announcements, the camera's return and the turn
// timer belong with the game screen's displays.
class BocceTurnAction : public RoutineAction {
public:
    using InitArgs = BocceTurnAction_InitArgs;

    InitArgs initArgs;

    void Init(InitArgs args);

protected:
    engine::Routine CreateRoutine() override;

private:
    engine::Routine DoTurn();
};

}  // namespace OrvaneGames::Bocce::V2
