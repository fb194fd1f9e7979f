#include "match/BocceTurnAction.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "match/AreaMarkerController.h"
#include "match/ArrowController.h"
#include "match/BocceBall.h"
#include "match/GameArguments.h"
#include "match/GameContainer.h"
#include "match/GameMechanicsUI.h"
#include "match/GameScreen.h"
#include "match/PlayerSet.h"

namespace OrvaneGames::Bocce::V2 {

void BocceTurnAction::Init(InitArgs args) {
    initArgs = std::move(args);
    isStarted = false;
    isDone = false;
}

engine::Routine BocceTurnAction::CreateRoutine() {
    return DoTurn();
}

engine::Routine BocceTurnAction::DoTurn() {
    const std::shared_ptr<GameArguments> ga = initArgs.gameArguments;
    const std::shared_ptr<GameContainer_StartTurnParams> turn = initArgs.turn;
    GameMechanicsUI* ui = ga ? ga->ui.get() : nullptr;
    std::shared_ptr<BoccePlayer> player = turn ? turn->player.lock() : nullptr;
    if (!ui || !player) {
        engine::Log::Error("A turn without court objects or player");
        co_return;
    }
    engine::Ref<GameScreen> screen = ga->gameScreen;

    PlayerSet players = ui->NewPlayerSet();
    CircleRangeMeasure measure = players.GetRangeMeasure(&ui->balls);
    if (AreaMarkerController* marker = ui->areaMarker.get()) marker->ShowWithMeasure(measure, ga.get());
    for (const auto& each : ga->players)
        if (each) each->EndTurn();
    if (GameScreen* s = screen.get()) {
        s->UpdateScore(measure, *turn);
        s->UpdateThrownBalls(*turn);
    }

    // Shared with the player's callback, which may outlive this action when the queue drops it.
    struct Completion {
        BoccePlayer::TurnCompleteArguments result;
        bool isComplete = false;
    };
    auto completion = std::make_shared<Completion>();
    BocceBall* ball = ui->CreateBall(turn->isTargetBall);
    if (ball) ball->SetPlayer(player.get(), turn->isTargetBall);
    if (ball) ball->gameObject()->SetActive(true);
    if (ArrowController* arrow = ui->arrow.get()) arrow->SetColor(player->data.color);

    BoccePlayer::StartTurnArguments arguments;
    arguments.ball = ball;
    arguments.onComplete = [completion](const BoccePlayer::TurnCompleteArguments& result) {
        completion->result = result;
        completion->isComplete = true;
    };
    arguments.ballIndex = 0;
    arguments.gameArguments = ga;
    arguments.isTarget = turn->isTargetBall;
    arguments.startTurn = turn;
    player->StartTurn(arguments);

    for (;;) {
        player->Update();
        if (completion->isComplete) break;
        if (turn->onPlayerUpdate) turn->onPlayerUpdate(*player);
        co_yield engine::NextFrame{};
    }
    player->EndTurn();
    if (GameScreen* s = screen.get()) s->HideGameControls();
    if (initArgs.onComplete) initArgs.onComplete();
    completion->result.startTurn = turn;
    isDone = true;
    if (turn->onComplete) turn->onComplete(completion->result);
}

}  // namespace OrvaneGames::Bocce::V2
