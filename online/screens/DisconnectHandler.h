#pragma once
#include <string>

#include "engine/core/Component.h"

class QZNetwork;

// What the legacy synced match is told about disconnects.
class DisconnectHandlerDelegate {
public:
    virtual ~DisconnectHandlerDelegate() = default;
    virtual bool isGameRunning() = 0;
    // The match must end now; `currentPlayerForfeited` says whether the local player loses.
    virtual void OnGameShouldFinishBecauseOfDisconnect(bool currentPlayerForfeited,
                                                       const std::string& msg) = 0;
    virtual void OnDisconnect() = 0;
    // Both players are in the room again; true on the player who stayed.
    virtual void OnReconnect(bool currentPlayerWasWaiting) = 0;
    // Seconds left before the absent opponent forfeits.
    virtual void UpdateWaitingTime(float timeRemaining) = 0;
    virtual void StopShowingWaitingTime() = 0;
};

// Watches the player count of a legacy online match and applies the disconnect rules: a player who left
// has `waitingTime` seconds to come back (the waiting side allows 1.5 s more), each side may leave
// `maxExits` times (counted once per chain), and a late or too frequent leaver forfeits. A chain is one
// episode of disconnection, from a drop while both were connected until the room holds both again. The
// local player leaves when the application goes to the background and comes back when it returns. All
// times are real time: the match freezes game time during a disconnect.
class DisconnectHandler : public engine::Component {
public:
    enum class MultiplayerState {
        BothConnected = 0,
        WaitingForOpponent = 1,
        NeetToConnect = 2,
        RoomCreator = 3,
        RoomJoin = 4
    };

    float waitingTime = 15;
    MultiplayerState state = MultiplayerState::BothConnected;
    // The local player is the one who is away.
    bool exitedCurrently = false;
    float realTimeWhenReturned = 0;
    float realTimeWhenFirstExited = 0;
    int exits = 0;
    int opponentExits = 0;
    bool hasExitedInThisChain = false;
    bool hasOpponentExitedInThisChain = false;
    DisconnectHandlerDelegate* myDelegate = nullptr;
    // The room both players use to meet again after a disconnect.
    std::string supportRoomNameGUID;

    // The configuration's maxDisconnects.
    int maxExits() const;
    // The process-wide network unless a transport was given.
    QZNetwork& network() const;
    void SetNetwork(QZNetwork* transport) { network_ = transport; }
    bool isConnectionOk() const { return state == MultiplayerState::BothConnected; }

    void Init(DisconnectHandlerDelegate* matchDelegate, const std::string& roomName);
    // The local player leaves (the application paused, or the HUD's stop-server button).
    virtual void StopServer();
    // The local player tries to come back (the application resumed, or the HUD's start-server button).
    virtual void ReconnectToServer();

    // Raised by a transport.
    void OnJoinedLobby();
    void OnCreatedRoom();
    void OnPhotonCreateRoomFailed();
    void OnPhotonJoinRoomFailed();

protected:
    void Update() override;

private:
    void FinishWithWin(const std::string& msg);
    void RestartNetwork();
    engine::Routine CreateRoom();
    engine::Routine RestartAfterASecond();

    QZNetwork* network_ = nullptr;
};
