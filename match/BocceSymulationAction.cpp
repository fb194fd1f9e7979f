/*
 * Plays one throw as a coroutine: it frees the balls, launches the thrown one, waits for the
 * launch, then refreshes the display every frame until the balls rest or time runs out. Every path
 * through the coroutine ends in Finish, whose completion callback lets the game rules go on.
 * Court, screen and ball are held through references that are checked again after a wait, because
 * they may disappear while the coroutine is suspended.
 */
#include "match/BocceSymulationAction.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/QZ.h"
#include "match/AreaMarkerController.h"
#include "match/BocceBall.h"
#include "match/CameraBehaviour.h"
#include "match/GameArguments.h"
#include "match/GameContainer.h"
#include "match/GameMechanicsUI.h"
#include "match/GameScreen.h"
#include "match/PlayerSet.h"

namespace OrvaneGames::Bocce::V2 {

// Adds the current throw to the counts taken at the start of the turn. With ballCount 4, p1Thrown
// 3 and p2Thrown 4, a throw by player 0 gives 4 and 4, which is true. Without a turn or a living
// thrower the answer is false.
bool BocceSymulationAction_SymulationParams::IsAllBallsThrown() const {
    const GameContainer_StartTurnParams* start = turn.startTurn.get();
    std::shared_ptr<BoccePlayer> thrower = start ? start->player.lock() : nullptr;
    if (!start || !thrower) return false;
    const bool first = thrower->data.playerIndex == 0;
    return start->p1Thrown + (first ? 1 : 0) >= start->ballCount &&
           start->p2Thrown + (first ? 0 : 1) >= start->ballCount;
}

// Must come before the routine runs, since Symulate reads symParams when it starts and Finish
// reads it again at the end.
void BocceSymulationAction::Init(SymulationParams params) {
    symParams = std::move(params);
    isStarted = false;
    isDone = false;
}

engine::Routine BocceSymulationAction::CreateRoutine() {
    return Symulate();
}

void BocceSymulationAction::Finish() {
    // Without court objects there is nothing to freeze, but the completion below still runs, so
    // the match is not left waiting.
    if (GameMechanicsUI* ui = symParams.gameArguments ? symParams.gameArguments->ui.get() : nullptr)
        for (const auto& ref : ui->balls)
            if (BocceBall* ball = ref.get()) ball->Freeze();
    // Set before the callback, so a handler that inspects this action already sees it as done.
    isDone = true;
    if (symParams.onComplete) symParams.onComplete(*this);
}

engine::Routine BocceSymulationAction::Symulate() {
    const std::shared_ptr<GameArguments> ga = symParams.gameArguments;
    GameMechanicsUI* ui = ga ? ga->ui.get() : nullptr;
    if (!ui) {
        engine::Log::Error("Simulation without court objects");
        Finish();
        co_return;
    }
    engine::Ref<GameMechanicsUI> uiRef = ui;
    engine::Ref<GameScreen> screen = ga->gameScreen;
    const std::shared_ptr<GameContainer_StartTurnParams> startTurn = symParams.turn.startTurn;
    engine::Ref<BocceBall> ball = symParams.turn.ball;

    if (GameScreen* s = screen.get()) s->HideGameControls();
    PlayerSet players = ui->NewPlayerSet();
    CircleRangeMeasure measure = players.GetRangeMeasure(&ui->balls);
    if (AreaMarkerController* marker = ui->areaMarker.get()) marker->ShowWithMeasure(measure, ga.get());
    // The resting balls become dynamic so that the thrown ball can push them; that one is left out
    // because ThrowBall unfreezes it.
    for (const auto& ref : ui->balls)
        if (BocceBall* other = ref.get(); other && !other->isDestroyed && other != ball.get())
            other->Unfreeze();
    // The flag is shared because the ball's own routine keeps the callback and could run it after
    // this coroutine is gone.
    auto launched = std::make_shared<bool>(false);
    if (BocceBall* thrown = ball.get())
        thrown->ThrowBall(symParams.turn.launch, [launched] { *launched = true; });

    while (!*launched && ball.get() && !ball->isDestroyed) co_yield engine::NextFrame{};

    // The wait above is needed because the balls may all be at rest until the launch velocity is
    // set, and the loop below would then end at once.
    if (GameScreen* s = screen.get(); s && startTurn) s->UpdateThrownBalls(*startTurn);
    engine::Routine follow;
    if (CameraBehaviour* camera = ui->mainCamera.get()) {
        engine::Ref<engine::SceneObject> target;
        if (!ui->balls.empty())
            if (BocceBall* first = ui->balls[0].get()) target = first->gameObject();
        follow = camera->UpdateCameraPositionAction(ball.get() ? ball->gameObject() : nullptr, target);
    }
    // Without turn data, a throw of the first ball in the list counts as the target-ball turn. The
    // camera does not follow in such a turn.
    const bool targetBallTurn =
        startTurn ? startTurn->isTargetBall : (!ui->balls.empty() && ui->balls[0] == ball);
    float seconds = 0;
    for (;;) {
        // Fetched again on each pass, because the court objects may be destroyed during the yield.
        ui = uiRef.get();
        if (!ui) {
            Finish();
            co_return;
        }
        if (ui->isAllBallsStopped()) break;
        // The limit must be exceeded, not just reached: with frames of 0.5 s, 20 passes add up to
        // 10 and a 21st still runs. The balls then count where they are, as after a normal stop.
        if (seconds > maxSymulationSeconds) {
            engine::Log::Warning("The balls of a simulation did not come to rest in " +
                                 std::to_string(maxSymulationSeconds) + " s: stopping them");
            break;
        }
        measure = players.GetRangeMeasure(&ui->balls);
        if (AreaMarkerController* marker = ui->areaMarker.get()) marker->ShowWithMeasure(measure, ga.get());
        if (GameScreen* s = screen.get(); s && startTurn) s->UpdateScore(measure, *startTurn);
        // The camera routine is advanced by this loop, one step per pass, so it stops when the
        // simulation does.
        if (!targetBallTurn && ui->mainCamera.get()) QZ::UpdateEnumerator(follow);
        seconds += engine::Time::DeltaTime();
        co_yield engine::NextFrame{};
    }
    Finish();
}

}  // namespace OrvaneGames::Bocce::V2
