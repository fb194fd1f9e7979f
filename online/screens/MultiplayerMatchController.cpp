#include "online/screens/MultiplayerMatchController.h"

#include "match/MatchController.h"
#include "match/MatchUI.h"
#include "match/PlayerBase.h"
#include "online/screens/DisconnectHandler.h"

void MultiplayerMatchController::Awake() {
    canReceiveGameMessages = true;
    MatchController::Awake();
}

void MultiplayerMatchController::OnEnable() {
    gameDone = false;
    quitMultiplayer = false;
}

void MultiplayerMatchController::SetUpHUD() {
    MatchUI* hud = ui.get();
    const PlayerBase* first = player1();
    const PlayerBase* second = player2();
    if (!hud || !first || !second) return;
    hud->Init(*this, first->PlayerColor(), second->PlayerColor(), InitParameters()->numPointsToWin);
    // The HUD's server buttons leave and rejoin as the application's pause and resume do.
    engine::Ref<MultiplayerMatchController> self(this);
    hud->onStopServer = [self] {
        if (DisconnectHandler* handler = self ? self->disconnectHandler.get() : nullptr)
            handler->StopServer();
    };
    hud->onStartServer = [self] {
        if (DisconnectHandler* handler = self ? self->disconnectHandler.get() : nullptr)
            handler->ReconnectToServer();
    };
}

void MultiplayerMatchController::OnApplicationPause(bool paused) {
    if (DisconnectHandler* handler = disconnectHandler.get()) {
        if (paused)
            handler->StopServer();
        else
            handler->ReconnectToServer();
        return;
    }
    // Abandoned without a result, whichever way the application went.
    PlayerWantsToExit();
}
