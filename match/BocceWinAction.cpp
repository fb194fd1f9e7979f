#include "match/BocceWinAction.h"

#include "foundation/QZ.h"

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
    // The score, or the opponent's leaving, stays on the court a while; other ends go on at once.
    constexpr int kWonByPoints = 1, kOtherPlayerDisconnect = 2, kOtherPlayerTimeout = 4;
    const int reason = initArgs.winReason;
    if (reason == kWonByPoints || reason == kOtherPlayerDisconnect || reason == kOtherPlayerTimeout) {
        // Stepped by hand, as the queue steps this routine.
        engine::Routine wait = QZ::Wait(2.5f);
        while (QZ::UpdateEnumerator(wait)) co_yield engine::NextFrame{};
    }
    co_yield engine::NextFrame{};
    isDone = true;
    if (initArgs.onComplete) initArgs.onComplete();
}

}  // namespace OrvaneGames::Bocce::V2
