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

// The close of a finished match before its result: after a win by points or a timeout the final score,
// after the opponent's leaving a notice, shown 2 s in the central message while it waits 2.5 s; then a
// frame, and its completion.
class BocceWinAction : public RoutineAction {
public:
    using InitArgs = BocceWinAction_InitArgs;

    static constexpr const char* kOpponentLeft = "Opponent left, you win!";
    static constexpr float kMessageShown = 2;
    static constexpr float kWait = 2.5f;

    InitArgs initArgs;

    void Init(InitArgs args);

protected:
    engine::Routine CreateRoutine() override;

private:
    engine::Routine Close();
};

}  // namespace OrvaneGames::Bocce::V2
