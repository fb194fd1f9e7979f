#include "match/BocceWinAction.h"

#include <string>

#include "foundation/QZ.h"
#include "match/GameArguments.h"
#include "match/GameScreen.h"
#include "match/GameScreenMessage.h"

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
    std::string text;
    if (reason == kWonByPoints || reason == kOtherPlayerTimeout)
        text = std::to_string(initArgs.p1Score) + " - " + std::to_string(initArgs.p2Score);
    else if (reason == kOtherPlayerDisconnect)
        text = kOpponentLeft;
    if (!text.empty()) {
        GameScreen* screen = initArgs.gameArguments ? initArgs.gameArguments->gameScreen.get() : nullptr;
        if (GameScreenCentralMessage* central = screen ? screen->centralMessage.get() : nullptr)
            central->ShowWithDuration(text, kMessageShown);
        // Stepped by hand, as the queue steps this routine.
        engine::Routine wait = QZ::Wait(kWait);
        while (QZ::UpdateEnumerator(wait)) co_yield engine::NextFrame{};
    }
    co_yield engine::NextFrame{};
    isDone = true;
    if (initArgs.onComplete) initArgs.onComplete();
}

}  // namespace OrvaneGames::Bocce::V2
