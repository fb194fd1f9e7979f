/*
 * Runs a local match as a chain of callbacks. StartGame opens the first turn; the throw arrives in
 * OnTurnComplete, which starts a simulation; its end arrives in OnSymulationComplete, which
 * updates the state and either opens the next turn or ends the match. stateCode, turnId and symId
 * together decide which callback is accepted, so late or repeated reports are ignored. The game
 * arguments are held weakly and locked again in each step, which does nothing once they are gone.
 */
#include "match/BocceGameType.h"

#include "engine/core/SceneObject.h"
#include "foundation/QZUID.h"
#include "match/BocceBall.h"
#include "match/BocceSymulationAction.h"
#include "match/GameArguments.h"
#include "match/GameContainer.h"
#include "match/GameMechanicsUI.h"
#include "match/GameScreen.h"
#include "ui/NavigationManager.h"
#include "ui/UIDialog.h"

using OrvaneGames::Bocce::V2::BocceSymulationAction;
using OrvaneGames::Bocce::V2::CircleRangeMeasure;
using OrvaneGames::Bocce::V2::GameContainer;

namespace {
constexpr int kPlayerWonByPoints = 1;
constexpr int kOtherPlayerDisconnect = 2;
}  // namespace

// Opens the match for a throw under a fresh id, so a report that still carries the previous id no
// longer matches in OnTurnComplete.
void BocceGameType::NewTurnId() {
    stateCode = StateCode::PlayerTurn;
    turnId = QZUID::NewGuid();
}

void BocceGameType::StartGame() {
    std::shared_ptr<GameArguments> arguments = ga.lock();
    GameMechanicsUI* ui = arguments ? arguments->ui.get() : nullptr;
    // Checked before anything is changed: without court objects or a second player the match state
    // stays as it was.
    if (!arguments || !ui || arguments->players.size() < 2) return;
    playerSet = ui->NewPlayerSet();
    state = QZBocce::BocceState{};
    state.World = QZBocce::WorldState{};
    for (size_t i = 0; i < arguments->players.size(); ++i) {
        BoccePlayer* player = arguments->players[i].get();
        if (!player) continue;
        player->data.playerId = QZUID::NewGuid();
        // The index is the slot in the list, not a running count, so an empty slot leaves a gap
        // instead of shifting later players.
        player->data.playerIndex = static_cast<int>(i);
        QZBocce::PlayerState started;
        started.PlayerId = player->data.playerId;
        started.Score = 0;
        state.StartedPlayers.push_back(std::move(started));
    }
    NewTurnId();
    turnNumber = 0;
    playerSet.Init(&ui->balls);
    // The player in slot 0 opens the match with the target ball.
    StartTurn(arguments->players[0], true);
}

void BocceGameType::StartTurn(const std::shared_ptr<BoccePlayer>& player, bool isTargetBall) {
    std::shared_ptr<GameArguments> arguments = ga.lock();
    std::shared_ptr<GameContainer> container = arguments ? arguments->gameContainer.lock() : nullptr;
    if (!container || !player) return;
    auto turn = std::make_shared<GameContainer::StartTurnParams>();
    turn->player = player;
    turn->isTargetBall = isTargetBall;
    turn->turnId = turnId;
    turn->ballCount = ballsEachPlayerHas;
    // These counts are taken before this turn's throw; the simulation's IsAllBallsThrown adds the
    // ball being thrown itself.
    turn->p1Thrown = static_cast<int>(playerSet.GetPlayer(0).thrownBalls().size());
    turn->p2Thrown = static_cast<int>(playerSet.GetPlayer(1).thrownBalls().size());
    turn->p1Score = arguments->Score(&state, 0);
    turn->p2Score = arguments->Score(&state, 1);
    turn->scoreToWin = scoreToWin;
    container->StartTurn(turn);
    // Read only when the throw is reported.
    turn->onComplete = [this](const BoccePlayer::TurnCompleteArguments& result) { OnTurnComplete(result); };
}

void BocceGameType::OnTurnComplete(const BoccePlayer::TurnCompleteArguments& result) {
    // A second report of the same throw fails on stateCode, and one from an earlier turn fails on
    // its id.
    if (stateCode != StateCode::PlayerTurn || !result.startTurn || result.startTurn->turnId != turnId) return;
    std::shared_ptr<GameArguments> arguments = ga.lock();
    std::shared_ptr<GameContainer> container = arguments ? arguments->gameContainer.lock() : nullptr;
    if (!container) return;
    // State and id are set before the simulation starts, so its completion finds matching values
    // however soon it comes.
    stateCode = StateCode::SymulationStart;
    symId = QZUID::NewGuid();
    BocceSymulationAction::SymulationParams params;
    params.turn = result;
    params.gameArguments = arguments;
    params.symId = symId;
    params.onComplete = [this](BocceSymulationAction& action) { OnSymulationComplete(action); };
    container->StartSymulation(params);
}

void BocceGameType::OnSymulationComplete(BocceSymulationAction& action) {
    if (stateCode != StateCode::SymulationStart || action.symId() != symId) return;
    std::shared_ptr<GameArguments> arguments = ga.lock();
    std::shared_ptr<GameContainer> container = arguments ? arguments->gameContainer.lock() : nullptr;
    GameMechanicsUI* ui = arguments ? arguments->ui.get() : nullptr;
    if (!container || !ui) return;
    // Kept before the state changes: the completion's action is dropped by the next turn.
    std::shared_ptr<BoccePlayer> thrower;
    if (const auto& started = action.turn().startTurn) thrower = started->player.lock();
    NewTurnId();
    ++turnNumber;

    // A throw that took the target ball off the court (or a target ball that left it) is undone.
    QZBocce::WorldState world = container->SerializeWorldState();
    // The front entry is taken as the target ball. If it is destroyed, the new snapshot is dropped
    // and the older state.World is put back on the court below.
    if (!world.Balls.empty() && !world.Balls.front().IsDestroyed) state.World = std::move(world);
    if (!state.World) state.World = QZBocce::WorldState{};
    container->SetPhysicsWorldToStateAndFreeze(&*state.World);
    // Read after the court has been restored, so the counts and the measure describe the balls
    // that were kept, not an undone throw.
    playerSet.Init(&ui->balls);
    const CircleRangeMeasure measure = playerSet.GetRangeMeasure(&ui->balls);

    // Without an active measure the thrower counts as leading, which passes the turn to the other
    // player.
    std::shared_ptr<BoccePlayer> lead = thrower;
    if (measure.isActive())
        if (const auto* closest = measure.closestBall.get()) lead = arguments->Player(closest->playerId());
    if (!lead) lead = arguments->Player(0);
    std::shared_ptr<BoccePlayer> next = arguments->Other(lead.get());
    // With two players this falls back to the lead. If player 0 is closest, next is player 1; once
    // player 1 has thrown all four balls, player 0 throws again.
    if (next && playerSet.IsAllBallsThrown(*next, ballsEachPlayerHas)) next = arguments->Other(next.get());

    if (playerSet.IsAllBallsThrown(ballsEachPlayerHas)) {
        // The frame is over, and only the player named by the measure scores; without an active
        // measure nobody does. A score of 1 with 2 scoring balls becomes 3, which reaches the
        // default scoreToWin.
        if (std::shared_ptr<BoccePlayer> scorer =
                measure.isActive() ? arguments->Player(measure.playerToShowTag) : nullptr)
            for (QZBocce::PlayerState& started : state.StartedPlayers)
                if (started.PlayerId == scorer->data.playerId) started.Score += measure.scoringBalls;
        // Clearing the world resets the thrown counts and makes the next turn a target-ball turn.
        // The next player was chosen before this, from the finished frame: with both players out
        // of balls the fallback above has returned to the lead, who therefore opens the new frame.
        state.World = QZBocce::WorldState{};
        container->SetPhysicsWorldToStateAndFreeze(&*state.World);
        playerSet.Init(&ui->balls);
        const int p1 = arguments->Score(&state, 0);
        const int p2 = arguments->Score(&state, 1);
        if (p1 >= scoreToWin || p2 >= scoreToWin) {
            // The first to the points target wins: the local game ends as an online one does.
            GameScreen::EndGameState end;
            end.hasWinner = true;
            // Only one player can score in a frame, so both cannot reach the target at once and
            // the order of this test does not matter.
            end.winnerIndex = p1 >= scoreToWin ? 0 : 1;
            end.winReason = kPlayerWonByPoints;
            end.onGameEnded = arguments->onGameEnded;
            end.p1Score = p1;
            end.p2Score = p2;
            container->EndGameWithAnimation(end);
            // No turn is started, so the new turnId has been handed to nobody and no later throw
            // can match it.
            return;
        }
    }
    // An empty world means the target ball has still to be thrown, either in a new frame or
    // because the first attempt left the court. In the second case the other player makes the next
    // attempt.
    StartTurn(next, state.World->Balls.empty());
}

void BocceGameType::OnButtonCallback_PlayerWantsToExit() {
    std::shared_ptr<GameArguments> arguments = ga.lock();
    std::shared_ptr<GameContainer> container = arguments ? arguments->gameContainer.lock() : nullptr;
    if (!arguments || (container && container->isGameDone)) return;
    UIDialog* dialog = UIDialog::instance.get();
    if (!dialog) return;
    // The dialog can outlast the match, so its callback holds the arguments weakly and does not
    // capture this object.
    std::weak_ptr<GameArguments> weak = ga;
    dialog->ShowYesNo(kExitHeader, kExitText, kStay, kExit, UIDialog::Callback([weak](bool stay) {
                          if (NavigationManager* navigation = NavigationManager::instance.get())
                              navigation->Pop(false, true);
                          // The dialog is closed for both answers; only leaving goes on to end the
                          // game.
                          if (stay) return;
                          std::shared_ptr<GameArguments> arguments = weak.lock();
                          GameScreen* screen = arguments ? arguments->gameScreen.get() : nullptr;
                          if (!screen) return;
                          GameScreen::EndGameState end;
                          end.hasWinner = true;
                          end.winnerIndex = 1;
                          end.winReason = kOtherPlayerDisconnect;
                          end.onGameEnded = arguments->onGameEnded;
                          screen->EndGameNoAnimation(end);
                      }));
}
