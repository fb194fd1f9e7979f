/*
 * Runs the local player's turn as a coroutine that Update advances: wait for a press, let the
 * arrow follow the finger, and on release either start over or hand the launch values to the
 * turn's onComplete. The routine writes turnState as it goes, and GetPlayerControl reads it to
 * build the record of the current aim. StartTurn replaces the routine and the state together, so
 * nothing of an earlier aim carries over.
 */
#include "match/HumanBoccePlayer.h"

#include "engine/core/Input.h"
#include "engine/core/Ray.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "foundation/QZ.h"
#include "match/BPUtil.h"
#include "match/BocceBall.h"
#include "match/CameraBehaviour.h"
#include "match/GameArguments.h"
#include "match/GameContainer.h"
#include "match/GameMechanicsUI.h"
#include "match/GameScreen.h"
#include "ui/InputControl.h"

using engine::Vector2;
using engine::Vector3;

namespace OrvaneGames::Bocce::V2 {

namespace {
constexpr float kAimPlaneHeight = 0.5f;
// How far beyond the finger the aim point lies, in screen heights.
constexpr float kAimOffsetShare = 0.1f;

// Prefers the camera the behaviour refers to and falls back to one on its own object; a missing
// link on the way gives null.
engine::Camera* CameraOf(const GameArguments* ga) {
    GameMechanicsUI* ui = ga ? ga->ui.get() : nullptr;
    CameraBehaviour* behaviour = ui ? ui->mainCamera.get() : nullptr;
    if (!behaviour) return nullptr;
    if (engine::Camera* camera = behaviour->MyCamera.get()) return camera;
    return behaviour->GetComponent<engine::Camera>();
}
}  // namespace

// Advances the new routine once right away, so the arrow and the input are prepared before the
// next Update.
void HumanBoccePlayer::StartTurn(const StartTurnArguments& arguments) {
    turn = arguments;
    turn.isTurnComplete = false;
    turn.isTurnStarted = true;
    turnState = TurnState{};
    action = DoTurn();
    QZ::UpdateEnumerator(action);
}

// Drops the routine wherever it stands. No ball is launched from here and onComplete is not
// called.
void HumanBoccePlayer::EndTurn() {
    action = engine::Routine();
    turn.isTurnComplete = true;
}

void HumanBoccePlayer::Update() {
    QZ::UpdateEnumerator(action);
}

// One pass of the outer loop is one attempt to aim; only a release with power leaves it. The turn
// time runs on through cancelled attempts.
engine::Routine HumanBoccePlayer::DoTurn() {
    std::shared_ptr<GameArguments> ga = turn.gameArguments.lock();
    GameMechanicsUI* ui = ga ? ga->ui.get() : nullptr;
    engine::Ref<ArrowController> arrow = ui ? ui->arrow.get() : nullptr;
    GameScreen* screen = ga ? ga->gameScreen.get() : nullptr;
    engine::Ref<InputControl> input = screen ? screen->inputControl.get() : nullptr;
    if (InputControl* control = input.get()) control->Clear();
    if (ArrowController* a = arrow.get()) a->Show();
    turnState.turnTime = 0;
    const engine::Plane floor(Vector3::up(), {0, kAimPlaneHeight, 0});
    // The routine's frame is stored in the player, so a shared pointer kept in it would close an
    // ownership cycle.
    ga.reset();  // held weakly: the arguments own this player

    for (;;) {
        // Idle.
        turnState.arrowParams = ArrowController::ArrowParams::Default();
        turnState.isMousePressed = false;
        if (ArrowController* a = arrow.get()) a->PointToIdle();

        // Waiting for a press.
        while (!(input.get() && input->mouseButton)) {
            turnState.turnTime += engine::Time::DeltaTime();
            co_yield engine::NextFrame{};
        }

        // Dragging.
        for (;;) {
            turnState.turnTime += engine::Time::DeltaTime();
            // Leaves before the arrow is touched, so the throw uses the aim of the last frame with
            // the finger down.
            if (!(input.get() && input->mouseButton)) break;
            const Vector2 m = engine::Input::MousePosition();
            turnState.lastMouseScreenPosition = {m.x, m.y, 0};
            turnState.isMousePressed = true;
            ArrowController* a = arrow.get();
            // Not held across the yield: the arguments own this player.
            engine::Camera* camera = CameraOf(turn.gameArguments.lock().get());
            bool aimed = false;
            if (a && camera) {
                const Vector3 o3 = camera->WorldToScreenPoint(a->origin);
                const Vector2 o(o3.x, o3.y);
                const Vector2 d = m - o;
                const float length = d.Magnitude();
                // With the finger on the origin there is no direction: zero avoids the division,
                // and the aim point stays at the origin.
                const Vector2 u = length <= 1e-5f ? Vector2::zero() : d / length;
                // On a screen 1000 pixels high, a finger 200 pixels from the origin aims at a
                // point 300 pixels away.
                const Vector2 aim =
                    o + u * (length + kAimOffsetShare * static_cast<float>(engine::Screen::height()));
                const engine::Ray ray = camera->ScreenPointToRay({aim.x, aim.y, 0});
                float enter = 0;
                if (floor.Raycast(ray, enter)) {
                    turnState.arrowParams = a->ArrowParamsForPoint(ray.GetPoint(enter));
                    a->PointTo(turnState.arrowParams);
                    aimed = true;
                }
            }
            // Without a hit on the plane the previous frame's aim is dropped, so a release now
            // cannot throw with it.
            if (!aimed) {
                turnState.arrowParams = ArrowController::ArrowParams::Default();
                if (a) a->PointToIdle();
            }
            co_yield engine::NextFrame{};
        }

        // Released.
        turnState.isMousePressed = false;
        if (turnState.arrowParams.intensity > 0) break;
        // No power: the throw is cancelled and the player aims again.
    }
    const LaunchBallParams launch = LaunchBallParams::Create(turnState.arrowParams, turn);
    // Set before the callback, which thus already finds isInTurn() false.
    turn.isTurnComplete = true;
    if (turn.onComplete) turn.onComplete({turn.ball, launch, turn.startTurn});
}

// A snapshot that changes nothing, so it can be taken at any moment of the turn. The ids and
// positions depend on what is at hand: without a start record TurnId is not set, and without a
// camera the finger position is left out.
QZBocce::PlayerControl HumanBoccePlayer::GetPlayerControl() const {
    QZBocce::PlayerControl control;
    control.MessageType = QZBocce::MsgType::MtPlayerControl;
    control.TurnTime = turnState.turnTime;
    if (turn.startTurn) control.TurnId = turn.startTurn->turnId;
    const ArrowController::ArrowParams& aim = turnState.arrowParams;
    // With no power the angle is reported as 180, whatever the arrow's last angle was.
    control.Angle = aim.intensity <= 0 ? 180 : aim.angle;
    control.State = QZBocce::PlayerControlState::Aiming;
    std::shared_ptr<GameArguments> ga = turn.gameArguments.lock();
    Vector3 position;
    if (const BocceBall* ball = turn.ball.get()) {
        // The offset is taken off, so the record holds the position relative to worldOffset.
        position = ball->transform().position() - (ga ? ga->worldOffset : Vector3::zero());
    } else if (GameMechanicsUI* ui = ga ? ga->ui.get() : nullptr) {
        position = ui->initialBallPosition();
    }
    control.Position = BPUtil::ToVec(position.x, position.y, position.z);
    control.PowerPercent = aim.intensity;
    control.IsFingerDown = turnState.isMousePressed;
    if (engine::Camera* camera = CameraOf(ga.get())) {
        // The last position stays after the finger lifts; IsFingerDown tells whether it is
        // current. Viewport units do not depend on the screen's size in pixels.
        const Vector3 viewport = camera->ScreenToViewportPoint(turnState.lastMouseScreenPosition);
        QZBocce::Vector2 finger;
        finger.x = viewport.x;
        finger.y = viewport.y;
        control.FingerPosViewport = finger;
    }
    return control;
}

}  // namespace OrvaneGames::Bocce::V2
