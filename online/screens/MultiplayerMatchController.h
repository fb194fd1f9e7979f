#pragma once
#include "engine/core/Ref.h"
#include "match/MatchController.h"
#include "match/services/RematchStatus.h"

class DisconnectHandler;

// The controller of the match scene's object "MatchController" in every game mode. Outside the legacy
// online mode it plays the classic match and adds only the HUD's set-up before the first frame and its
// answer to the application's pause and resume; the online mode's own behaviour is still to come.
class MultiplayerMatchController : public MatchController {
public:
    using RematchStatus = ::RematchStatus;

    bool canReceiveGameMessages = true;
    bool gameDone = false;
    bool quitMultiplayer = false;
    // Made only in the online mode; a scene may supply one. Without one, going to the background ends the
    // match.
    engine::Ref<DisconnectHandler> disconnectHandler;

    bool HasOpponentDeclinedRematch() override { return false; }
    bool IsMultiplayerDisconnect() override { return quitMultiplayer; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void SetUpHUD() override;
};
