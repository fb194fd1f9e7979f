/*
 * Plays an online match by following the states that the match server publishes. A watcher routine
 * waits for a state with a higher index, and ReactToState answers it: announce the player, start a
 * turn, simulate a throw or end the match. Answers are stored by turn or simulation id, so a state
 * seen again, as after a reconnect, gets the stored answer instead of a second throw or
 * simulation. Connection, watcher and simulation are separate routines stepped from Update until
 * the game is done. The match arguments own this object and are held weakly, so they are locked
 * before use.
 */
#include "online/screens/OnlineBocceGameType.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/ConfigBase.h"
#include "engine/core/Time.h"
#include "foundation/QZ.h"
#include "match/BPUtil.h"
#include "match/BocceBall.h"
#include "match/BocceSymulationAction.h"
#include "match/ConnectingContainer.h"
#include "match/Court.h"
#include "match/GameArguments.h"
#include "match/GameMechanicsUI.h"
#include "match/GameScreen.h"
#include "match/HumanBoccePlayer.h"
#include "online/RoomServer.h"
#include "online/screens/BocceRemotePlayer.h"
#include "profile/QZPlayerSettings.h"
#include "ui/NavigationManager.h"
#include "ui/UIDialog.h"

using OrvaneGames::Bocce::V2::BocceRemotePlayer;
using OrvaneGames::Bocce::V2::BocceSymulationAction;
using OrvaneGames::Bocce::V2::GameContainer;
using OrvaneGames::Bocce::V2::HumanBoccePlayer;

namespace {

// Goes into EndGameState::winReason, the same field that EndWithResult fills from the server's
// WinReason, so it has to stay in step with that numbering.
constexpr int kOtherPlayerDisconnect = 2;
// A throw faster than this (court units per second) is no throw of this game.
constexpr float kMaxLaunchSpeed = 100;

// A vector that is absent counts as finite, so optional fields may be left out of a message.
bool Finite(const std::optional<QZBocce::Vector3>& v) {
    return !v || (std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->z));
}

// Court coordinates that a ball can take: the court, its boards, the throwing end behind the back board
// where the ball waits in hand, and what lies around and beyond it.
bool OnCourt(const std::optional<QZBocce::Vector3>& v) {
    if (!Finite(v)) return false;
    // An absent position passes; only coordinates that were really sent are held against the
    // limits.
    if (!v) return true;
    return std::abs(v->x) <= Court::outsideHalfWidth && v->y >= Court::outsideBottom - 10 && v->y <= 10 &&
           v->z >= Court::endZ - Court::outsideLength && v->z <= Court::backZ + Court::fieldLeght;
}

// An absent vector has length 0 and so stays under the speed limit.
float Length(const std::optional<QZBocce::Vector3>& v) {
    return v ? std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z) : 0;
}

QZBocce::Vector3 Vec(engine::Vector3 v) {
    return BPUtil::ToVec(v.x, v.y, v.z);
}

}  // namespace

std::shared_ptr<GameArguments> OnlineBocceGameType::CreateGameArguments(const MatchArguments& match) {
    auto ga = std::make_shared<GameArguments>();
    auto local = std::make_shared<HumanBoccePlayer>();
    local->data.playerId = match.localUserId;
    // The local player is index 0 on either device, so the two devices number the same pair the
    // other way round. What they share are the player ids, and those are what server states are
    // compared with.
    local->data.playerIndex = 0;
    local->data.profile = match.localProfile;
    auto remote = std::make_shared<BocceRemotePlayer>();
    remote->data.playerId = match.opponentUserId;
    remote->data.playerIndex = 1;
    remote->data.profile = match.opponentProfile;
    // The order has to match the playerIndex values set above.
    ga->players = {local, remote};
    ga->gameType = std::make_shared<OnlineBocceGameType>(match.localUserId);
    ga->roomServer = match.roomServer;
    // This backend id is separate from the game type's playerId: it is sent as ExternPid when the
    // player is announced, while turns and winners are matched by the local user id.
    ga->playerId = match.backendPlayerId;
    ga->arenaType = match.arenaType;
    ga->worldOffset = match.worldOffset;
    return ga;
}

OnlineBocceGameType::OnlineBocceGameType(std::string id) : playerId(std::move(id)) {}

OnlineBocceGameType::~OnlineBocceGameType() {
    // The arguments that own this game type are going: the room client is reached through its own handle.
    if (RoomServer* room = listenedRoom.get()) room->onClientMessage().RemoveAll(this);
}

void OnlineBocceGameType::Init(const std::shared_ptr<GameArguments>& arguments) {
    // Kept as a weak reference, because the arguments own this game type and a strong one would
    // keep both alive for good.
    ga = arguments;
}

// Null once the arguments are gone. The raw pointer keeps nothing alive, so routines fetch it
// again after they have waited a frame.
RoomServer* OnlineBocceGameType::Room() const {
    std::shared_ptr<GameArguments> arguments = ga.lock();
    return arguments ? arguments->roomServer.get() : nullptr;
}

std::shared_ptr<GameContainer> OnlineBocceGameType::Container() const {
    std::shared_ptr<GameArguments> arguments = ga.lock();
    return arguments ? arguments->gameContainer.lock() : nullptr;
}

bool OnlineBocceGameType::isGameDone() const {
    std::shared_ptr<GameContainer> container = Container();
    // A missing container counts as a finished game, which lets callers return early without a
    // test of their own.
    return !container || container->isGameDone;
}

void OnlineBocceGameType::StartGame() {
    if (RoomServer* room = Room()) {
        // Removing first leaves a single subscription even if StartGame runs twice.
        room->onClientMessage().Remove(this, &OnlineBocceGameType::OnClientMessage);
        room->onClientMessage().Add(this, &OnlineBocceGameType::OnClientMessage);
        listenedRoom = room;
    }
    connectAction = WatchConnection();
    // Also starts the state watcher, even when the room has no state yet.
    ReactToCurrentState();
}

void OnlineBocceGameType::Update() {
    if (isGameDone()) return;
    QZ::UpdateEnumerator(debugAction);
    // The connection is stepped before the watcher: a rejoin replaces the watcher, and the new one
    // already runs in this frame.
    QZ::UpdateEnumerator(connectAction);
    QZ::UpdateEnumerator(action);
    QZ::UpdateEnumerator(symAction);
}

void OnlineBocceGameType::OnFocusChange(bool focus) {
    if (isGameDone()) return;
    if (!focus) {
        if (RoomServer* room = Room()) room->StopConnection();
        // Without its watcher the stopped connection stays down while the application is in the
        // background. The routine started on return finds no joined room and reconnects, and its
        // time limit begins afresh, so the time away does not count.
        connectAction = engine::Routine();
    } else {
        connectAction = WatchConnection();
    }
}

void OnlineBocceGameType::OnButtonCallback_PlayerWantsToExit() {
    if (isGameDone()) return;
    UIDialog* dialog = UIDialog::instance.get();
    if (!dialog) return;
    std::weak_ptr<GameArguments> weak = ga;
    // The callback's true stands for the first choice, to stay; the code after the check below
    // runs only when the player leaves.
    dialog->ShowYesNo(kExitHeader, kExitText, kStay, kExit, UIDialog::Callback([this, weak](bool stay) {
                          if (NavigationManager* navigation = NavigationManager::instance.get())
                              navigation->Pop(false, true);
                          // The arguments own this game type: gone with them, it is not asked.
                          std::shared_ptr<GameArguments> arguments = weak.lock();
                          if (stay || !arguments || arguments->gameType.get() != this || isGameDone()) return;
                          if (RoomServer* room = Room()) {
                              QZBocce::PlayerExitedGame exited;
                              exited.MessageType = QZBocce::MsgType::MtPlayerExitedGame;
                              room->SendAndStopConnection(exited);
                          }
                          connectAction = engine::Routine();
                          // Marks the game done, after which Update steps no routine and a later
                          // end of the match through DoEndGameNow returns at once.
                          StopPlay();
                          GameScreen* screen = arguments ? arguments->gameScreen.get() : nullptr;
                          if (!screen) return;
                          GameScreen::EndGameState end;
                          end.hasWinner = true;
                          // Index 1 is the opponent, so leaving counts as a loss for the local
                          // player.
                          end.winnerIndex = 1;
                          end.winReason = kOtherPlayerDisconnect;
                          end.onGameEnded = arguments->onGameEnded;
                          screen->EndGameNoAnimation(end);
                      }));
}

void OnlineBocceGameType::OnClientMessage(const QZServ::MsgClientMessage& message) {
    auto relayed = BocceGameMessageConverter::DeserializeBocceData(message.Data);
    // Aim samples are the only message taken from the other client; anything else is dropped here.
    auto* set = std::get_if<QZBocce::PlayerControlSet>(&relayed);
    if (!set) return;
    if (set->Set.size() > kMaxRelayedSamples) {
        engine::Log::Warning("A relayed aim of " + std::to_string(set->Set.size()) + " samples: keeping " +
                             std::to_string(kMaxRelayedSamples));
        // The set comes from the other device, so its length is cut to the limit before it is
        // stored for the replay.
        set->Set.resize(kMaxRelayedSamples);
    }
    // Only the latest set is kept. It is a new object each time, so a replay that still shares the
    // former one does not see it change.
    lastControlSet = std::make_shared<const QZBocce::PlayerControlSet>(std::move(*set));
}

// Reacts to strictly newer states: after index 7 has been accepted, a repeated 7 does nothing and
// 8 is handled.
engine::Routine OnlineBocceGameType::WatchStateChange(int acceptedIndex) {
    for (;;) {
        RoomServer* room = Room();
        const QZBocce::BocceState* state = room ? room->MatchState<QZBocce::BocceState>() : nullptr;
        if (state && state->Index > acceptedIndex) {
            acceptedIndex = state->Index;
            // The pointer leads into the room client, and the handlers call back into that client,
            // so they work from a copy.
            const QZBocce::BocceState copy = *state;
            // Replaces this watcher with one started from this state.
            ReactToState(&copy);
        }
        co_yield engine::NextFrame{};
    }
}

// Unlike the watcher, this handles the present state whatever its index. A rejoin and a finished
// simulation rely on that to get a stored answer sent for a state that was accepted before.
void OnlineBocceGameType::ReactToCurrentState() {
    RoomServer* room = Room();
    const QZBocce::BocceState* state = room ? room->MatchState<QZBocce::BocceState>() : nullptr;
    if (!state) {
        ReactToState(nullptr);
        return;
    }
    const QZBocce::BocceState copy = *state;
    ReactToState(&copy);
}

void OnlineBocceGameType::ReactToState(const QZBocce::BocceState* state) {
    // The watcher is replaced before anything else, so the early returns below still leave the
    // next state watched. Without a state it starts at -1, which lets index 0 through.
    action = WatchStateChange(state ? state->Index : -1);
    if (!state || isGameDone()) return;
    using QZBocce::CommandState;
    switch (state->State) {
        case CommandState::WaitingToStart: {
            const bool listed =
                std::any_of(state->StartedPlayers.begin(), state->StartedPlayers.end(),
                            [&](const QZBocce::PlayerState& p) { return p.PlayerId == playerId; });
            // Already on the server's list, so nothing is sent. Until then, reacting to this state
            // again repeats the announcement, which covers one lost with the connection.
            if (listed) return;
            RoomServer* room = Room();
            std::shared_ptr<GameArguments> arguments = ga.lock();
            if (!room || !arguments) return;
            QZBoccePlayer::PlayerData card = QZPlayerSettings::instance().boccePlayerProfile();
            QZBocce::PlayerProfile profile;
            profile.ExternPid = arguments->playerId;
            profile.Name = card.Name;
            profile.Country = card.Country;
            profile.StarRank = card.Stars;
            QZBocce::PlayerStarted started;
            started.MessageType = QZBocce::MsgType::MtPlayerStarted;
            started.Profile = profile;
            room->SendGameMessage(started);
            return;
        }
        case CommandState::PlayerTurn:
            StartTurn(*state);
            return;
        case CommandState::SymulationStart:
            StartSymulationState(*state);
            return;
        case CommandState::CancelMatchError:
            DoEndGameNow(kCancelText);
            return;
        case CommandState::MatchComplete:
            EndWithResult(*state);
            return;
    }
}

// Handles one turn id in three ways: an answered turn has its answer sent again, a turn still
// running is left alone, and otherwise the board is set up and the turn begins.
void OnlineBocceGameType::StartTurn(const QZBocce::BocceState& state) {
    std::shared_ptr<GameArguments> arguments = ga.lock();
    std::shared_ptr<GameContainer> container = Container();
    if (!arguments || !container || !state.Turn) return;
    const std::string turnId = state.Turn->TurnId;
    PlayerTurn& record = turns[turnId];
    if (record.turnResponse) {
        SendTurnResponse(*record.turnResponse);
        return;
    }
    // A rejoin during the turn comes through here; starting over would throw away the player's
    // aim.
    if (container->currentTurnParams && container->currentTurnParams->turnId == turnId) return;
    record.isStarted = true;
    // The board is put to the server's positions before the turn starts, so both players aim at
    // the same layout.
    container->SetPhysicsWorldToStateAndFreeze(state.World ? &*state.World : nullptr);
    std::shared_ptr<StartTurnParams> turn = CreateStartTurnParams(state);
    // Samples left from an earlier turn must not be sent as part of this one.
    controlCollector.Clear();
    // The turn completes long after this call has returned, so the callback holds its own copy of
    // the state.
    auto from = std::make_shared<const QZBocce::BocceState>(state);
    turn->onComplete = [this, from](const BoccePlayer::TurnCompleteArguments& result) {
        OnTurnComplete(result, from);
    };
    turn->onPlayerUpdate = [this](BoccePlayer& player) { OnAfterPlayerUpdate(player); };
    const bool local = state.Turn->Player == playerId;
    // Despite its name, endTurnReason receives the text that tells why this turn begins. A timeout
    // reads the same for both players; the other texts depend on whose turn it is.
    switch (state.Turn->StartReason) {
        case QZBocce::TurnStartReason::Timeout:
            turn->endTurnReason = kTimeout;
            break;
        case QZBocce::TurnStartReason::StartGame:
            turn->endTurnReason = local ? kThrowPalina : kOpponentThrowPalina;
            break;
        case QZBocce::TurnStartReason::ThrownBall:
            turn->endTurnReason = local ? kYourTurn : kOpponentTurn;
            break;
    }
    container->StartTurn(turn);
}

std::shared_ptr<OnlineBocceGameType::StartTurnParams> OnlineBocceGameType::CreateStartTurnParams(
    const QZBocce::BocceState& state) const {
    auto turn = std::make_shared<StartTurnParams>();
    std::shared_ptr<GameArguments> arguments = ga.lock();
    if (!arguments) return turn;
    const QZBocce::TurnParams params = state.Turn.value_or(QZBocce::TurnParams{});
    const int inTurn = params.Player == playerId ? 0 : 1;
    turn->player = arguments->Player(inTurn);
    // The target ball is thrown while the world holds no balls; once one is there, the turn is for
    // an ordinary ball.
    turn->isTargetBall = !state.World || state.World->Balls.empty();
    turn->turnId = params.TurnId;
    turn->ballLookRotationDirection =
        BPUtil::ToV3(params.BallLookRotVect ? &*params.BallLookRotVect : nullptr);
    turn->ballCount = params.MaxTurns;
    for (int index = 0; index < 2; ++index) {
        const QZBocce::PlayerState* started = arguments->GetPlayerFromState(&state, index);
        int thrown = started ? started->TurnsStarted : 0;
        // TurnsStarted already includes the running turn, whose ball is still in hand. A player in
        // turn with 2 started turns has thrown 1 ball, while the waiting player with 2 has thrown
        // 2; the floor at 0 covers a player with none recorded.
        if (index == inTurn) thrown = std::max(0, thrown - 1);
        (index == 0 ? turn->p1Thrown : turn->p2Thrown) = thrown;
    }
    turn->turnHasDuration = true;
    turn->turnDuration = std::chrono::milliseconds(params.TurnDurationMillisec);
    turn->p1Score = arguments->Score(&state, 0);
    turn->p2Score = arguments->Score(&state, 1);
    turn->scoreToWin = state.PointsToWin;
    return turn;
}

void OnlineBocceGameType::OnTurnComplete(const BoccePlayer::TurnCompleteArguments& result,
                                         const std::shared_ptr<const QZBocce::BocceState>& state) {
    // Drops a completion that does not belong to the turn this callback was made for.
    if (!state || !state->Turn || !result.startTurn || state->Turn->TurnId != result.startTurn->turnId)
        return;
    std::shared_ptr<GameArguments> arguments = ga.lock();
    if (!arguments) return;
    QZBocce::PlayerTurnResponse response;
    response.MessageType = QZBocce::MsgType::MtPlayerTurnResponse;
    // The position travels without this device's world offset, and the simulation adds the offset
    // of the device it runs on. With an offset of 100, a ball at 101 is sent as 1.
    response.BallPosition = Vec(result.launch.position - arguments->worldOffset);
    response.Velocity = Vec(result.launch.velocity);
    response.Torque = Vec(result.launch.torque);
    response.TurnId = state->Turn->TurnId;
    response.Angle = result.launch.angle;
    response.Intensity = result.launch.intensity;
    // The remaining aim samples go out before the throw, so the opponent can have the whole aim by
    // the time the ball leaves.
    SendControlIfPossible();
    SendTurnResponse(response);
    // The thrower simulates at once instead of waiting for the server's simulation state. No
    // simulation id is known yet, so the result is filed under the turn id and sent later from
    // StartSymulationState.
    StartSymLocal(response, state);
}

void OnlineBocceGameType::OnAfterPlayerUpdate(BoccePlayer& player) {
    auto* human = dynamic_cast<HumanBoccePlayer*>(&player);
    // Runs for both kinds of player; only the local one, and only during the turn, yields samples
    // to relay.
    if (!human || !human->isInTurn()) return;
    const QZBocce::PlayerControl sample = human->GetPlayerControl();
    // The time is measured with the new sample included, so the sample that passes the limit
    // closes the batch.
    const bool batchDone = controlCollector.GetTotalTime(sample.TurnTime) > kControlBatchSeconds;
    controlCollector.Add(sample, batchDone);
    if (!batchDone) return;
    SendControlIfPossible();
    // The boundary sample starts the next batch too.
    controlCollector.Add(sample, false);
}

void OnlineBocceGameType::SendControlIfPossible() {
    if (controlCollector.list.empty()) return;
    const QZBocce::PlayerControlSet set = controlCollector.GetControlSet();
    // Cleared even when there is no room to send to, so samples do not pile up during a lost
    // connection.
    controlCollector.Clear();
    if (RoomServer* room = Room()) room->SendProtoMsgToClient(set);
}

void OnlineBocceGameType::SendTurnResponse(const QZBocce::PlayerTurnResponse& response) {
    // Recorded before it is sent: if the room is gone or the message is lost, StartTurn finds the
    // answer here and sends it again.
    turns[response.TurnId].turnResponse = response;
    if (RoomServer* room = Room()) room->SendGameMessage(response);
}

void OnlineBocceGameType::SendSymResponse(const QZBocce::SymulationResponse& response) {
    // Stored first for the same reason as a turn response; StartSymulationState repeats it when
    // the state comes round again.
    sentSymResponses[response.SymId] = response;
    if (RoomServer* room = Room()) room->SendGameMessage(response);
}

// Tries the cheapest answer first: a simulation already running, a response the server already
// has, one sent or stored earlier, a world simulated under the turn id. Only when none of these
// fits is the throw simulated from the server's data.
void OnlineBocceGameType::StartSymulationState(const QZBocce::BocceState& state) {
    const std::string turnId = state.Turn ? state.Turn->TurnId : std::string();
    const std::string symId = state.Symulation ? state.Symulation->SymId : std::string();
    // Either id is enough, because the thrower's own simulation began without a simulation id.
    // When it finishes, OnSymComplete reacts to the current state and comes back here with the
    // result.
    if (currentSym.isSymulating && (currentSym.turnId == turnId || currentSym.symId == symId)) return;
    if (state.Symulation) {
        const auto& responded = state.Symulation->RespondedPlayers;
        if (std::find(responded.begin(), responded.end(), playerId) != responded.end()) return;
    }
    if (auto sent = sentSymResponses.find(symId); sent != sentSymResponses.end()) {
        SendSymResponse(sent->second);
        return;
    }
    // The thrower's usual path: the world was worked out before the server named the simulation,
    // so it is now sent under the id just received.
    if (auto record = turns.find(turnId); record != turns.end() && record->second.worldSym) {
        QZBocce::SymulationResponse response;
        response.MessageType = QZBocce::MsgType::MtSymulationResponse;
        response.SymId = symId;
        response.World = *record->second.worldSym;
        SendSymResponse(response);
        return;
    }
    if (!state.Symulation || !state.Symulation->turnResponse) {
        engine::Log::Error("A simulation state without the throw to simulate");
        return;
    }
    StartSymLocal(*state.Symulation->turnResponse, std::make_shared<const QZBocce::BocceState>(state));
}

// Checks a throw and its starting world before they reach the physics. The reason is written to
// why only when the result is false, and a missing world is accepted.
bool OnlineBocceGameType::IsSimulatable(const QZBocce::PlayerTurnResponse& response,
                                        const QZBocce::WorldState* world, int ballsEachPlayer,
                                        std::string& why) {
    // This has to come before the speed test: a NaN length compares false with the limit and would
    // pass there.
    if (!Finite(response.BallPosition) || !Finite(response.Velocity) || !Finite(response.Torque) ||
        !std::isfinite(response.Angle) || !std::isfinite(response.Intensity)) {
        why = "a throw with numbers that are not finite";
        return false;
    }
    if (!OnCourt(response.BallPosition)) {
        why = "a throw from off the court";
        return false;
    }
    // Velocity and torque are held to the same number, and a value exactly at the limit is
    // accepted.
    if (Length(response.Velocity) > kMaxLaunchSpeed || Length(response.Torque) > kMaxLaunchSpeed) {
        why = "a throw faster than any ball is thrown";
        return false;
    }
    if (!world) return true;
    // One target ball plus the balls of two players: 4 balls each allow 9. A negative count is
    // treated as 0, which leaves room for the target ball alone.
    const size_t most = 1 + 2 * static_cast<size_t>(std::max(ballsEachPlayer, 0));
    if (world->Balls.size() > most) {
        why = "a world of " + std::to_string(world->Balls.size()) + " balls";
        return false;
    }
    for (const QZBocce::Ball& ball : world->Balls) {
        // A destroyed ball may lie anywhere as long as its numbers are finite; a ball in play must
        // also be within the court's limits.
        if (!Finite(ball.Position) || (!ball.IsDestroyed && !OnCourt(ball.Position))) {
            why = "a world with a ball off the court or not finite";
            return false;
        }
    }
    return true;
}

void OnlineBocceGameType::StartSymLocal(const QZBocce::PlayerTurnResponse& response,
                                        std::shared_ptr<const QZBocce::BocceState> state) {
    std::shared_ptr<GameContainer> container = Container();
    if (!state || !container) return;
    // The server's number of turns wins when it is positive; otherwise the container's own setting
    // applies.
    const int balls =
        state->Turn && state->Turn->MaxTurns > 0 ? state->Turn->MaxTurns : container->ballsEachPlayer;
    std::string why;
    if (!IsSimulatable(response, state->World ? &*state->World : nullptr, balls, why)) {
        engine::Log::Error("Not simulating turn " + response.TurnId + ": " + why);
        return;
    }
    symAction = DoStartSymLocal(response, std::move(state));
    // The first step runs now, so currentSym is filled before this returns and a simulation state
    // that arrives next sees the work as already running.
    QZ::UpdateEnumerator(symAction);
}

// Both arguments are taken by value, because the routine goes on over many frames after the
// caller's data is gone.
engine::Routine OnlineBocceGameType::DoStartSymLocal(QZBocce::PlayerTurnResponse response,
                                                     std::shared_ptr<const QZBocce::BocceState> state) {
    currentSym.symId = state->Symulation ? state->Symulation->SymId : std::string();
    currentSym.turnId = response.TurnId;
    currentSym.isSymulating = true;
    const std::string thrower = state->Turn ? state->Turn->Player : std::string();
    {
        std::shared_ptr<GameArguments> arguments = ga.lock();
        std::shared_ptr<BoccePlayer> player = arguments ? arguments->Player(thrower) : nullptr;
        // Null for the local player's throw, which therefore goes straight to the simulation
        // without any replay.
        auto* remote = dynamic_cast<BocceRemotePlayer*>(player.get());
        if (remote && remote->currentState && lastControlSet) {
            // The opponent's arrow finishes its aim before the ball leaves, within a limit: a relayed set
            // cannot hold the throw back.
            engine::Routine replay =
                BocceRemotePlayer::MoveThroughControlSet(remote->currentState, lastControlSet);
            // Let go during the wait: the arguments own this object, and a strong reference held
            // by its own routine would keep the match alive.
            arguments.reset();
            float replayed = 0;
            // Ends when the replay has finished or its time is used up, whichever comes first; the
            // throw then goes ahead either way.
            while (replayed <= kMaxReplayBeforeThrowSeconds && QZ::UpdateEnumerator(replay)) {
                co_yield engine::NextFrame{};
                replayed += engine::Time::DeltaTime();
            }
        }
    }
    // Locked again, since the match may have ended during the replay.
    std::shared_ptr<GameArguments> arguments = ga.lock();
    std::shared_ptr<GameContainer> container = Container();
    GameMechanicsUI* ui = arguments ? arguments->ui.get() : nullptr;
    if (!arguments || !container || !ui) {
        // Cleared so that the abandoned attempt does not make StartSymulationState take it for one
        // still running.
        currentSym.isSymulating = false;
        co_return;
    }
    // Both devices start from the world as it was before the throw, whatever the local physics did
    // in the meantime.
    container->SetPhysicsWorldToStateAndFreeze(state->World ? &*state->World : nullptr);

    BoccePlayer::TurnCompleteArguments thrown;
    thrown.startTurn = CreateStartTurnParams(*state);
    const bool isTarget = thrown.startTurn->isTargetBall;
    std::shared_ptr<BoccePlayer> player = arguments->Player(thrower);
    if (OrvaneGames::Bocce::V2::BocceBall* ball = ui->CreateBall(isTarget)) {
        // Owner and target flag are set while the ball is still inactive, so it enters the scene
        // complete.
        ball->SetPlayer(player.get(), isTarget);
        ball->gameObject()->SetActive(true);
        thrown.ball = ball;
    }
    // Adds this device's own world offset back to the court position in the message.
    thrown.launch.position =
        BPUtil::ToV3(response.BallPosition ? &*response.BallPosition : nullptr) + arguments->worldOffset;
    thrown.launch.velocity = BPUtil::ToV3(response.Velocity ? &*response.Velocity : nullptr);
    thrown.launch.torque = BPUtil::ToV3(response.Torque ? &*response.Torque : nullptr);
    // The direction on the floor is not part of the message; the ball's path comes from velocity
    // and torque.
    thrown.launch.directionOnFloor = engine::Vector3::zero();
    thrown.launch.angle = response.Angle;
    thrown.launch.intensity = response.Intensity;

    BocceSymulationAction::SymulationParams params;
    params.turn = std::move(thrown);
    params.gameArguments = arguments;
    // The ids travel with the simulation so that its completion can be told from that of another
    // one.
    params.turnId = currentSym.turnId;
    params.symId = currentSym.symId;
    params.onComplete = [this](BocceSymulationAction& finished) { OnSymComplete(finished); };
    container->StartSymulation(params);
}

void OnlineBocceGameType::OnSymComplete(BocceSymulationAction& finished) {
    // A simulation that has been superseded no longer matches the current ids, and its result is
    // ignored.
    if (finished.symId() != currentSym.symId || finished.turnId() != currentSym.turnId) return;
    std::shared_ptr<GameContainer> container = Container();
    if (!container) return;
    QZBocce::WorldState world = container->SerializeWorldState();
    currentSym.isSymulating = false;
    // Kept under the turn id in any case, because the simulation id may still be unknown at this
    // point.
    turns[currentSym.turnId].worldSym = world;
    if (!currentSym.symId.empty()) {
        QZBocce::SymulationResponse response;
        response.MessageType = QZBocce::MsgType::MtSymulationResponse;
        response.SymId = currentSym.symId;
        response.World = std::move(world);
        sentSymResponses[response.SymId] = std::move(response);
    }
    // Nothing is sent above; this call does it. If the server has reached the simulation state,
    // the stored result goes out. If it is still at the turn, the throw is sent again, and the
    // result follows once the simulation state arrives.
    ReactToCurrentState();
}

// Keeps the room joined for the whole match. Outside a joined room it reconnects, waits for the
// outcome and pauses before the next try, until the room is joined or the time limit passes; while
// joined it shows whether the opponent is there.
engine::Routine OnlineBocceGameType::WatchConnection() {
    using Joined = RoomServer::ConnectionState;
    // Looked up anew at each use, as the screen can go away while the routine waits.
    auto overlay = [this]() -> ConnectingContainer* {
        std::shared_ptr<GameArguments> arguments = ga.lock();
        GameScreen* screen = arguments ? arguments->gameScreen.get() : nullptr;
        return screen ? screen->connecting.get() : nullptr;
    };
    // Since when no room has been joined, on the wall clock: past ServerGoneTime there is no match server.
    std::optional<std::chrono::steady_clock::time_point> unjoinedSince;
    // Reads unjoinedSince without a check, so it may be called only after the time has been set
    // below and before it is reset.
    auto serverGone = [&] { return engine::Clock::SteadyNow() - *unjoinedSince >= ServerGoneTime(); };
    for (;;) {
        RoomServer* room = Room();
        if (!room) co_return;
        if (room->connectionState() != Joined::JoinedRoom) {
            // Set at the first failure only, so the limit covers all attempts in a row and not
            // each one separately.
            if (!unjoinedSince) unjoinedSince = engine::Clock::SteadyNow();
            if (ConnectingContainer* c = overlay()) c->ShowReconneciting();
            // Ends what is left of the former connection before a new one is opened.
            room->StopConnection();
            room->Reconnect();
            // The room is fetched again on every pass, and a try that stays in Connecting is cut
            // off by the time limit.
            while ((room = Room()) && room->connectionState() == Joined::Connecting && !serverGone())
                co_yield engine::NextFrame{};
            if (!room) co_return;
            if (room->connectionState() == Joined::JoinedRoom) {
                unjoinedSince.reset();
                // The state may have moved on, or an answer may have been lost, while the room was
                // away; reacting again catches up with either.
                ReactToCurrentState();
                if (ConnectingContainer* c = overlay()) c->HideAll();
            } else {
                // The pause adds up frame times, while the limit runs on the steady clock, so slow
                // or missing frames cannot stretch the limit itself.
                for (float waited = 0; waited < kReconnectWaitSeconds && !serverGone();
                     waited += engine::Time::DeltaTime())
                    co_yield engine::NextFrame{};
                if (!(room = Room())) co_return;
                if (serverGone()) {
                    DoEndGameNow(kServerGoneText);
                    co_return;
                }
            }
        }
        if (ConnectingContainer* c = overlay()) {
            // Being joined is not enough to play: with fewer than two players connected the
            // overlay stays up.
            if (room->connectedPlayers() < 2)
                c->ShowWaitingForOpponent();
            else
                c->HideAll();
        }
        co_yield engine::NextFrame{};
    }
}

void OnlineBocceGameType::EndWithResult(const QZBocce::BocceState& state) {
    std::shared_ptr<GameArguments> arguments = ga.lock();
    std::shared_ptr<GameContainer> container = Container();
    if (!arguments || !container) return;
    GameScreen::EndGameState end;
    end.hasWinner = !state.WinnerId.empty();
    // Means something only when there is a winner: with an empty WinnerId this comes out as 1, and
    // hasWinner is what tells a draw or an aborted match apart.
    end.winnerIndex = state.WinnerId == playerId ? 0 : 1;
    end.winReason = static_cast<int>(state.WinReason);
    end.onGameEnded = arguments->onGameEnded;
    end.p1Score = arguments->Score(&state, 0);
    end.p2Score = arguments->Score(&state, 1);
    // The watcher goes along with the connection, since it answers anything but a joined room with
    // a reconnect.
    connectAction = engine::Routine();
    container->EndGameWithAnimation(end);
    if (RoomServer* room = Room()) room->StopConnection();
}

// Halts the match without showing a result: the done flag stops Update, running actions and the
// simulation are dropped, and both players leave their turn. The caller still has to end the game
// on the screen.
void OnlineBocceGameType::StopPlay() {
    std::shared_ptr<GameContainer> container = Container();
    if (!container) return;
    container->isGameDone = true;
    // Nothing of the match runs on under the dialog or after the end.
    container->actionManager.StopClearAllActions();
    container->currentTurnParams = nullptr;
    symAction = engine::Routine();
    if (std::shared_ptr<GameArguments> arguments = ga.lock())
        for (const auto& player : arguments->players)
            if (player) player->EndTurn();
}

void OnlineBocceGameType::DoEndGameNow(const char* text) {
    std::shared_ptr<GameContainer> container = Container();
    // Lets the match end here once; a second cause, such as a cancelled match after the server was
    // given up, finds the game done and returns.
    if (!container || container->isGameDone) return;
    StopPlay();
    connectAction = engine::Routine();
    if (RoomServer* room = Room()) room->StopConnection();
    std::weak_ptr<GameArguments> weak = ga;
    // Holds the arguments weakly and not this object, so the dialog can be answered after the
    // match has been taken down.
    auto screen = [weak]() -> GameScreen* {
        std::shared_ptr<GameArguments> arguments = weak.lock();
        return arguments ? arguments->gameScreen.get() : nullptr;
    };
    // Booked now: a game closed while the dialog is up has its fee back. The dialog only tells the player.
    if (GameScreen* shown = screen()) shown->BookEnd(GameScreen::EndGameState{});
    auto end = [screen] {
        if (GameScreen* shown = screen()) shown->EndGameNoAnimation(GameScreen::EndGameState{});
    };
    UIDialog* dialog = UIDialog::instance.get();
    if (!dialog) {
        // Nobody to tell: the match still ends.
        end();
        return;
    }
    dialog->ShowOk(kCancelHeader, text, kOk, UIDialog::Callback([end](bool) {
                       if (NavigationManager* navigation = NavigationManager::instance.get())
                           navigation->Pop(false, true);
                       end();
                   }));
}

// Takes the limit from the configuration when there is one, else the built-in value, and turns
// seconds into milliseconds: 2.5 becomes 2500. A negative setting counts as 0, which gives up on
// the first attempt that has not joined at once.
std::chrono::milliseconds OnlineBocceGameType::ServerGoneTime() {
    const ConfigBase* config = ConfigBase::TryInstance();
    const float seconds = config ? config->matchServerGoneSeconds : ConfigBase::kMatchServerGoneSeconds;
    return std::chrono::milliseconds(static_cast<int64_t>(std::max(seconds, 0.0f) * 1000));
}
