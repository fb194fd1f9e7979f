#pragma once
#include <functional>
#include <memory>

#include "match/Action.h"

class GameArguments;

namespace OrvaneGames::Bocce::V2 {

struct BocceWinAction_InitArgs {
    std::shared_ptr<GameArguments> gameArguments;
    // A QZBocce WinReasonEnum value.
    int winReason = 0;
    std::function<void()> onComplete;
    int p1Score = 0;
    int p2Score = 0;
};

// The close of a finished match before its result: after a win by points, a timeout or the opponent's
// leaving it waits 2.5 s, then a frame, and calls its completion. The closing message that the game
// screen shows meanwhile comes with the screen's displays.
class BocceWinAction : public RoutineAction {
public:
    using InitArgs = BocceWinAction_InitArgs;

    InitArgs initArgs;

    void Init(InitArgs args);

protected:
    engine::Routine CreateRoutine() override;

private:
    engine::Routine Close();
};

}  // namespace OrvaneGames::Bocce::V2
