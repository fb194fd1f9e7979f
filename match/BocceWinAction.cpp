#include "match/BocceWinAction.h"

namespace OrvaneGames::Bocce::V2 {

void BocceWinAction::Init(InitArgs args) {
    initArgs = std::move(args);
    isStarted = false;
    isDone = false;
}

engine::Routine BocceWinAction::CreateRoutine() {
    return Close();
}

engine::Routine BocceWinAction::Close() {
    co_yield engine::NextFrame{};
    isDone = true;
    if (initArgs.onComplete) initArgs.onComplete();
}

}  // namespace OrvaneGames::Bocce::V2
