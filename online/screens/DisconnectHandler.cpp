/*
 * Applies the disconnect rules of a two-player match as a state machine. Update polls the player
 * count, while the transport's callbacks and the local leave and return calls change the state in
 * between. Both the wait for the opponent and the check on a returning local player are measured
 * from realTimeWhenFirstExited. To meet again, a side reaching the lobby tries to create the
 * support room and joins it if that fails. The match learns the outcome through the delegate,
 * without which Update does nothing.
 */
#include "online/screens/DisconnectHandler.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "foundation/ConfigBase.h"
#include "foundation/QZDebug.h"
#include "online/QZNetwork.h"
#include "platform/QZSupportMenu.h"

namespace {

// The waiting side's allowance beyond `waitingTime`, so that a player returning just in time is not
// declared gone by the other.
constexpr float kWaitingSideExtra = 1.5f;
constexpr float kCreateRoomRetrySeconds = 0.5f;

float Now() {
    return static_cast<float>(engine::Time::RealtimeSinceStartup());
}

const char* NameOf(DisconnectHandler::MultiplayerState state) {
    switch (state) {
        case DisconnectHandler::MultiplayerState::BothConnected:
            return "BothConnected";
        case DisconnectHandler::MultiplayerState::WaitingForOpponent:
            return "WaitingForOpponent";
        case DisconnectHandler::MultiplayerState::NeetToConnect:
            return "NeetToConnect";
        case DisconnectHandler::MultiplayerState::RoomCreator:
            return "RoomCreator";
        case DisconnectHandler::MultiplayerState::RoomJoin:
            return "RoomJoin";
    }
    return "";
}

std::string AppName() {
    return ConfigBase::InstanceOrDefaults().GetMatchServerAppName();
}

}  // namespace

int DisconnectHandler::maxExits() const {
    return ConfigBase::InstanceOrDefaults().maxDisconnects;
}

QZNetwork& DisconnectHandler::network() const {
    return network_ ? *network_ : QZNetwork::instance();
}

// Only the chain flags start over; the exit counts and the state keep their values. The delegate
// is kept as a plain pointer and must stay alive while it is set.
void DisconnectHandler::Init(DisconnectHandlerDelegate* matchDelegate, const std::string& roomName) {
    myDelegate = matchDelegate;
    supportRoomNameGUID = roomName;
    hasExitedInThisChain = false;
    hasOpponentExitedInThisChain = false;
    QZDebug::DebugLog("Disconnect room: " + supportRoomNameGUID);
}

void DisconnectHandler::Update() {
    if (!myDelegate || !myDelegate->isGameRunning()) return;
    const int players = network().ConnectedPlayers();
    if (state == MultiplayerState::BothConnected) {
        if (players > 0) return;
        myDelegate->OnDisconnect();
        // Without a network the match ends itself.
        if (!QZSupportMenu::instance().isNetworkConnected()) return;
        realTimeWhenFirstExited = Now();
        hasOpponentExitedInThisChain = true;
        ++opponentExits;
        QZDebug::DebugLog("opponent disconnects: " + std::to_string(opponentExits));
        // With a limit of 3, the opponent's third drop still leads to a wait and the fourth wins
        // the match.
        if (opponentExits <= maxExits()) {
            state = MultiplayerState::WaitingForOpponent;
            RestartNetwork();
            return;
        }
        // The state stays BothConnected here, so it is isGameRunning turning false that ends the
        // polling.
        FinishWithWin("You win! Opponent forfeited!");
        return;
    }
    if (players > 0) {
        myDelegate->StopShowingWaitingTime();
        // Must read the chain flag before it is cleared below, or both players would be told that
        // they were the one waiting.
        myDelegate->OnReconnect(!hasExitedInThisChain);
        exitedCurrently = false;
        state = MultiplayerState::BothConnected;
        hasExitedInThisChain = false;
        hasOpponentExitedInThisChain = false;
        return;
    }
    // The side that is away does not time the other; its own delay is judged in ReconnectToServer.
    if (exitedCurrently) return;
    const float elapsed = Now() - realTimeWhenFirstExited;
    // With the default 15 s this allows 16.5 s: after 10 s the match is shown 6.5 s left, and the
    // win comes only once 16.5 s are exceeded.
    const float allowed = waitingTime + kWaitingSideExtra;
    myDelegate->UpdateWaitingTime(std::max(allowed - elapsed, 0.0f));
    if (elapsed <= allowed) return;
    FinishWithWin("Opponent timed out!");
}

void DisconnectHandler::FinishWithWin(const std::string& msg) {
    myDelegate->StopShowingWaitingTime();
    myDelegate->OnGameShouldFinishBecauseOfDisconnect(false, msg);
}

void DisconnectHandler::RestartNetwork() {
    if (engine::Application::IsEditor()) {
        StartRoutine(RestartAfterASecond());
        return;
    }
    network().StopServer();
    network().Start(AppName());
}

engine::Routine DisconnectHandler::RestartAfterASecond() {
    network().StopServer();
    // Waits in real time, because a wait in game time would not run out while the match is frozen.
    co_yield engine::WaitForSecondsRealtime{1};
    network().Start(AppName());
}

void DisconnectHandler::StopServer() {
    QZDebug::DebugLog("STOP SERVER");
    // Stamped only when leaving from a connected match, so leaving again during the same chain
    // does not restart the allowance. It has to come before the state changes below.
    if (state == MultiplayerState::BothConnected) realTimeWhenFirstExited = Now();
    network().StopServer();
    state = MultiplayerState::NeetToConnect;
    if (myDelegate) myDelegate->OnDisconnect();
    exitedCurrently = true;
    // Leaving, returning and leaving again before both have met counts as one exit.
    if (!hasExitedInThisChain) ++exits;
    hasExitedInThisChain = true;
}

void DisconnectHandler::ReconnectToServer() {
    const float now = Now();
    realTimeWhenReturned = now;
    // No allowance on this side: the waiting side's is the margin.
    if (now - realTimeWhenFirstExited <= waitingTime && exits <= maxExits()) {
        network().Start(AppName());
        return;
    }
    if (myDelegate) {
        myDelegate->StopShowingWaitingTime();
        // When both limits are exceeded, the message names the number of disconnects.
        myDelegate->OnGameShouldFinishBecauseOfDisconnect(
            true, exits > maxExits() ? "Too many disconnects! You forfeited the match."
                                     : "Disconnected! You forfeit the match!");
    }
    network().StopServer();
}

void DisconnectHandler::OnJoinedLobby() {
    QZDebug::DebugLog(std::string("Joined Lobby ") + NameOf(state));
    QZDebug::DebugLog(supportRoomNameGUID);
    StartRoutine(CreateRoom());
}

engine::Routine DisconnectHandler::CreateRoom() {
    // A refused request is repeated until the network accepts it, again in real time.
    while (!network().CreateRoom(supportRoomNameGUID, std::string(), 2, false))
        co_yield engine::WaitForSecondsRealtime{kCreateRoomRetrySeconds};
}

void DisconnectHandler::OnCreatedRoom() {
    QZDebug::DebugLog("Created Room");
    // From here on this side is the one waiting, so Update starts to count the opponent's time,
    // still from the first exit.
    exitedCurrently = false;
    state = MultiplayerState::RoomCreator;
    hasOpponentExitedInThisChain = true;
}

void DisconnectHandler::OnPhotonCreateRoomFailed() {
    QZDebug::DebugLog("Create Room Failed " + supportRoomNameGUID);
    // The other player may have made the room first, so the same name is joined instead. If that
    // fails too, the cycle starts again with creation.
    state = MultiplayerState::RoomJoin;
    network().JoinRoom(supportRoomNameGUID);
}

void DisconnectHandler::OnPhotonJoinRoomFailed() {
    QZDebug::DebugLog("Join Room Failed ");
    OnJoinedLobby();
}
