/*
 * Drives a match through one action queue: a turn, a simulation or the win sequence clears the
 * queue, adds its own action and updates the queue at once. Between these calls, Update steps the
 * queue and then the game type. The court's balls can be written to a world state and rebuilt from
 * one, with list position as a ball's identity and position 0 as the target ball. Both directions
 * pass the match's world offset to the balls.
 */
#include "match/GameContainer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "match/BocceBall.h"
#include "match/BocceSymulationAction.h"
#include "match/BocceTurnAction.h"
#include "match/BocceWinAction.h"
#include "match/GameArguments.h"
#include "match/GameMechanicsUI.h"
#include "match/HumanBoccePlayer.h"
#include "match/IGameType.h"
#include "online/records/QZBocceRecords.h"
#include "ui/NavigationManager.h"

namespace OrvaneGames::Bocce::V2 {

// With four balls each, this is true once the player has thrown three. A player that no longer
// exists gives false.
bool GameContainer_StartTurnParams::isLastBall() const {
    std::shared_ptr<BoccePlayer> thrower = player.lock();
    return thrower && Thrown(thrower->data.playerIndex) >= ballCount - 1;
}

// The arguments are stored before StartGame, so a turn the game type starts from inside that call
// already finds them.
void GameContainer::Init(std::shared_ptr<GameArguments> arguments) {
    ga = std::move(arguments);
    if (ga && ga->gameType) ga->gameType->StartGame();
}

void GameContainer::Update() {
    actionManager.Update();
    if (ga && ga->gameType) ga->gameType->Update();
}

void GameContainer::PopToGameScreen() const {
    // Closes whatever dialog is still open over the game.
    if (NavigationManager* navigation = NavigationManager::instance.get())
        navigation->PopToScreen<GameScreen>(true);
}

void GameContainer::StartTurn(std::shared_ptr<StartTurnParams> turn) {
    if (!turn) return;
    // Dialogs are closed only for a human player's turn; another player's turn leaves them open.
    if (dynamic_cast<HumanBoccePlayer*>(turn->player.lock().get())) PopToGameScreen();
    // A turn without a ball count keeps the earlier limit, which IsAcceptable uses to size a
    // frame.
    if (turn->ballCount > 0) ballsEachPlayer = turn->ballCount;
    currentTurnParams = turn;
    // Whatever was queued is dropped, so an unfinished action cannot run on beside the new turn.
    actionManager.StopClearAllActions();
    auto action = std::make_shared<BocceTurnAction>();
    action->Init({ga, std::move(turn), [] {}});
    actionManager.Add(std::move(action));
    actionManager.Update();
}

void GameContainer::StartSymulation(const BocceSymulationAction::SymulationParams& params) {
    // No turn is current during a simulation, so readers of currentTurnParams must expect null.
    currentTurnParams = nullptr;
    actionManager.StopClearAllActions();
    auto action = std::make_shared<BocceSymulationAction>();
    action->Init(params);
    actionManager.Add(std::move(action));
    actionManager.Update();
}

void GameContainer::EndGameWithAnimation(const GameScreen::EndGameState& endGame) {
    isGameDone = true;
    PopToGameScreen();
    // The players' turns are ended before the queue is cleared and the win action takes over.
    if (ga)
        for (const auto& player : ga->players)
            if (player) player->EndTurn();
    GameScreen* screen = ga ? ga->gameScreen.get() : nullptr;
    if (screen) screen->HideGameControls();
    actionManager.StopClearAllActions();
    auto action = std::make_shared<BocceWinAction>();
    // The callback runs after this method may have returned, so it holds its own copy of the end
    // state and a reference that reads null once the screen is gone.
    engine::Ref<GameScreen> screenRef = screen;
    action->Init({ga, endGame.winReason,
                  [screenRef, endGame] {
                      if (GameScreen* s = screenRef.get()) s->EndGameWithWinAnimation(endGame);
                  },
                  endGame.p1Score, endGame.p2Score});
    actionManager.Add(std::move(action));
    actionManager.Update();
}

QZBocce::WorldState GameContainer::SerializeWorldState() const {
    QZBocce::WorldState world;
    GameMechanicsUI* ui = ga ? ga->ui.get() : nullptr;
    if (!ui) return world;
    const engine::Vector3 offset = ga->worldOffset;
    for (size_t i = 0; i < ui->balls.size(); ++i) {
        QZBocce::Ball record;
        if (const BocceBall* ball = ui->balls[i].get()) {
            record = ball->SerializeStateToProto(offset);
        } else {
            // A ball whose object is gone is out of play; its entry keeps the later indices.
            record.IsDestroyed = true;
            record.BallAndLevel = QZBocce::BallAndLevel{};
        }
        record.Index = static_cast<int32_t>(i);
        world.Balls.push_back(std::move(record));
    }
    return world;
}

// Checks the whole state before anything is changed. With four balls each the limit is 1 + 2 * 4 =
// 9; a count below zero is taken as 0, which leaves room for the target ball alone. A ball without
// a position passes.
bool GameContainer::IsAcceptable(const QZBocce::WorldState& state) const {
    const size_t most = 1 + 2 * static_cast<size_t>(ballsEachPlayer > 0 ? ballsEachPlayer : 0);
    if (state.Balls.size() > most) {
        engine::Log::Error("World state refused: " + std::to_string(state.Balls.size()) +
                           " balls, a frame holds " + std::to_string(most));
        return false;
    }
    for (const auto& ball : state.Balls) {
        if (!ball.Position) continue;
        const auto& p = *ball.Position;
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            engine::Log::Error("World state refused: ball " + std::to_string(ball.Index) +
                               " has a position that is not finite");
            return false;
        }
    }
    return true;
}

// Makes the court's list match the state entry by entry: surplus balls go from the end, balls
// still there are reused and absent ones are created. A refused state returns before the first
// removal, so the court stays as it was.
void GameContainer::SetPhysicsWorldToStateAndFreeze(const QZBocce::WorldState* state) {
    GameMechanicsUI* ui = ga ? ga->ui.get() : nullptr;
    if (!ui) return;
    if (state && !IsAcceptable(*state)) return;
    const size_t n = state ? state->Balls.size() : 0;
    while (ui->balls.size() > n) {
        BocceBall* last = ui->balls.back().get();
        // The entry leaves the list before its object is destroyed, so the list does not hold a
        // dying ball.
        ui->balls.pop_back();
        if (last) engine::Object::DestroyImmediate(last->gameObject());
    }
    if (!state) return;
    for (size_t i = 0; i < n; ++i) {
        const QZBocce::Ball& record = state->Balls[i];
        const bool isTarget = i == 0;
        BocceBall* ball = i < ui->balls.size() ? ui->balls[i].get() : nullptr;
        if (!ball) {
            ball = ui->CreateBall(isTarget);
            // Stopping here leaves the balls already handled in their new state and the later ones
            // as they were.
            if (!ball) return;
            // CreateBall appends; an entry whose object is gone is replaced in place.
            if (i < ui->balls.size() - 1) {
                // With five entries and entry 2 gone, the new ball lands at index 5, is moved to
                // 2, and the extra tail entry is removed, so the indices still match the records.
                ui->balls[i] = ball;
                ui->balls.pop_back();
            }
        }
        ball->Freeze();
        // The owner may be null when no player in the arguments matches the record.
        std::shared_ptr<BoccePlayer> owner = ga->Player(record.Player);
        ball->DeserializeFromState(record, ga->worldOffset, isTarget, owner.get());
    }
}

}  // namespace OrvaneGames::Bocce::V2
