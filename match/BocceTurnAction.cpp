/*
 * Plays one turn as a coroutine resumed frame by frame: Init stores the arguments, CreateRoutine
 * hands out DoTurn, and DoTurn refreshes the scoreboard, announces the turn, returns the camera
 * and creates the ball before it loops on the player until a throw is reported. The screen widgets
 * are held as Refs and looked up again at use, since many frames pass in between. The player's
 * report travels through a shared completion record to the callback stored in the turn parameters.
 */
#include "match/BocceTurnAction.h"

#include <algorithm>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/QZ.h"
#include "match/AreaMarkerController.h"
#include "match/ArrowController.h"
#include "match/BocceBall.h"
#include "match/CameraBehaviour.h"
#include "match/GameArguments.h"
#include "match/GameContainer.h"
#include "match/GameMechanicsUI.h"
#include "match/GameScreen.h"
#include "match/GameScreenMessage.h"
#include "match/GameScreenPlayerDisplay.h"
#include "match/PlayerSet.h"
#include "profile/BocceShopConfig.h"
#include "screens/UIBocceBall.h"

namespace OrvaneGames::Bocce::V2 {

// Takes the arguments over by move and clears the flags an earlier run may have left; DoTurn sets
// isDone at its end.
void BocceTurnAction::Init(InitArgs args) {
    initArgs = std::move(args);
    isStarted = false;
    isDone = false;
}

engine::Routine BocceTurnAction::CreateRoutine() {
    return DoTurn();
}

engine::Routine BocceTurnAction::DoTurn() {
    // Local copies keep the arguments and the turn alive across every suspension of the coroutine,
    // even if Init replaces initArgs meanwhile.
    const std::shared_ptr<GameArguments> ga = initArgs.gameArguments;
    const std::shared_ptr<GameContainer_StartTurnParams> turn = initArgs.turn;
    GameMechanicsUI* ui = ga ? ga->ui.get() : nullptr;
    // The turn refers to its player weakly; the locked pointer keeps the player alive until the
    // routine ends.
    std::shared_ptr<BoccePlayer> player = turn ? turn->player.lock() : nullptr;
    if (!ui || !player) {
        engine::Log::Error("A turn without court objects or player");
        co_return;
    }
    engine::Ref<GameMechanicsUI> uiRef = ui;
    engine::Ref<GameScreen> screen = ga->gameScreen;

    // Measured before this turn's ball is created, so marker and score show the standing left by
    // the earlier throws.
    PlayerSet players = ui->NewPlayerSet();
    CircleRangeMeasure measure = players.GetRangeMeasure(&ui->balls);
    if (AreaMarkerController* marker = ui->areaMarker.get()) marker->ShowWithMeasure(measure, ga.get());
    // Ends the turn of the coming player too, so StartTurn below begins from an ended state for
    // everyone.
    for (const auto& each : ga->players)
        if (each) each->EndTurn();
    if (GameScreen* s = screen.get()) {
        s->UpdateScore(measure, *turn);
        s->UpdateThrownBalls(*turn);
    }

    // Taken before the waits and the camera's return, so these count against the turn: with a 20 s
    // turn and 2 s spent here, the bar stands at 0.9 when the player gets control.
    const auto started = engine::Clock::SteadyNow();
    engine::Ref<GameScreenPlayerDisplay> display;
    engine::Ref<GameScreenMessage> message;
    if (GameScreen* s = screen.get()) {
        for (const auto& each : ga->players) {
            GameScreenPlayerDisplay* shown = each ? s->GetPlayerDisplay(each.get()) : nullptr;
            if (!shown) continue;
            shown->SetPlayerActive(each == player);
            shown->SetTimerFill(1);
        }
        display = s->GetPlayerDisplay(player.get());
        message = s->MessageDisplay(player.get());
    }

    // The last ball of the frame is announced as such, whatever the reason the turn came.
    const bool lastBall = turn->Thrown(player->data.playerIndex) + 1 >= turn->ballCount;
    // With a ballCount of 4 and Thrown giving 3, 3 + 1 >= 4 picks the last-ball text; with 2
    // thrown, the turn's own reason is used, or kYourTurn if that is empty.
    const std::string text = lastBall                      ? std::string(kLastBall)
                             : turn->endTurnReason.empty() ? std::string(kYourTurn)
                                                           : turn->endTurnReason;

    // An ordinary ball waits 1 s. A target ball waits only once somebody has scored, so at 0 - 0
    // it goes on at once.
    if (!turn->isTargetBall) {
        engine::Routine wait = QZ::Wait(kBallTurnWait);
        while (QZ::UpdateEnumerator(wait)) co_yield engine::NextFrame{};
    } else if (std::max(turn->p1Score, turn->p2Score) > 0) {
        // A frame was scored: its result stays up before the next target ball.
        if (GameScreenCentralMessage* central = screen ? screen->centralMessage.get() : nullptr)
            central->ShowWithDuration(std::to_string(turn->p1Score) + " - " + std::to_string(turn->p2Score),
                                      kScoreShown);
        // Half a second longer than the score is shown, so the turn message does not come up over
        // it.
        engine::Routine wait = QZ::Wait(kAfterScoreWait);
        while (QZ::UpdateEnumerator(wait)) co_yield engine::NextFrame{};
    }
    if (GameScreenMessage* m = message.get(); m && !text.empty())
        m->ShowWithDuration(text, kTurnMessageShown);

    if (CameraBehaviour* camera = ui->mainCamera.get()) {
        engine::Routine home = camera->MoveToInitialPositionAction(engine::EaseType::Linear, kCameraSpeed);
        while (QZ::UpdateEnumerator(home)) co_yield engine::NextFrame{};
    }
    // Frames have passed during the camera's return, so the court objects are looked up again
    // before a ball is created on them.
    ui = uiRef.get();
    if (!ui) co_return;

    // Shared with the player's callback, which may outlive this action when the queue drops it.
    struct Completion {
        BoccePlayer::TurnCompleteArguments result;
        bool isComplete = false;
    };
    auto completion = std::make_shared<Completion>();
    BocceBall* ball = ui->CreateBall(turn->isTargetBall);
    // The owner is set before activation, so whatever runs when the ball becomes active already
    // finds its player.
    if (ball) ball->SetPlayer(player.get(), turn->isTargetBall);
    if (ball) ball->gameObject()->SetActive(true);
    if (ArrowController* arrow = ui->arrow.get()) arrow->SetColor(player->data.color);

    BoccePlayer::StartTurnArguments arguments;
    arguments.ball = ball;
    // Only records the report; the loop below notices it after Update and does the closing steps
    // itself, outside the player's call.
    arguments.onComplete = [completion](const BoccePlayer::TurnCompleteArguments& result) {
        completion->result = result;
        completion->isComplete = true;
    };
    arguments.ballIndex = 0;
    arguments.gameArguments = ga;
    arguments.isTarget = turn->isTargetBall;
    arguments.startTurn = turn;

    if (const BocceShopConfig* shop = BocceShopConfig::instance()) {
        const BocceShopConfig::BocceConfig* look = shop->GetBocceById(player->data.profile.BallName);
        if (look) {
            UIBocceBall* bottom = screen ? screen->bottomBall.get() : nullptr;
            if (bottom) {
                bottom->SetBocceBall(look);
                // The target ball is not one of the player's own, so the bottom ball is hidden
                // while it is thrown.
                bottom->gameObject()->SetActive(!turn->isTargetBall);
            }
            if (ArrowController* arrow = ui->arrow.get()) arrow->SetBocceConfig(look);
        }
    }
    player->StartTurn(arguments);

    for (;;) {
        // The bar is display only: reaching 0 does not leave this loop, which ends when the player
        // reports completion.
        if (turn->turnHasDuration)
            if (GameScreenPlayerDisplay* shown = display.get())
                shown->SetTimerFill(TimerFill(engine::Clock::SteadyNow() - started, turn->turnDuration));
        player->Update();
        // Checked between the two updates, so onPlayerUpdate is not called on the frame that
        // completes the throw.
        if (completion->isComplete) break;
        if (turn->onPlayerUpdate) turn->onPlayerUpdate(*player);
        co_yield engine::NextFrame{};
    }
    player->EndTurn();
    if (GameScreen* s = screen.get()) s->HideGameControls();
    if (initArgs.onComplete) initArgs.onComplete();
    completion->result.startTurn = turn;
    // Set before the turn's callback, so code run from there already sees this action as done.
    isDone = true;
    if (turn->onComplete) turn->onComplete(completion->result);
}

float BocceTurnAction::TimerFill(std::chrono::steady_clock::duration elapsed,
                                 std::chrono::milliseconds duration) {
    if (duration.count() <= 0) return 1;
    // Fractional milliseconds avoid integer division: 5 s of 20 s gives 5000 / 20000 = 0.25 and a
    // fill of 0.75. The clamp holds the fill at 0 once the time is over.
    const double e = std::chrono::duration<double, std::milli>(elapsed).count();
    return 1 - static_cast<float>(std::clamp(e / static_cast<double>(duration.count()), 0.0, 1.0));
}

}  // namespace OrvaneGames::Bocce::V2
