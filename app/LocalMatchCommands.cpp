/*
 * Turns a typed court point into a finger gesture spread over several frames, so the throw goes
 * through the player's own drag aiming. ThrowAt stores the target and presses at once when a human
 * in turn holds a ball; otherwise the target waits and Update tries again. After the press, Update
 * holds, lifts and then watches whether the turn ends. The phase is the state they all share:
 * anything but Idle means a throw is on its way, and a new one is refused until it is Idle again.
 */
#include "app/LocalMatchCommands.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/display/Display.h"
#include "engine/render/Camera.h"
#include "match/ArrowController.h"
#include "match/BocceBall.h"
#include "match/CameraBehaviour.h"
#include "match/GameArguments.h"
#include "match/GameContainer.h"
#include "match/GameMechanicsUI.h"
#include "match/GameScreen.h"
#include "match/HumanBoccePlayer.h"
#include "match/LaunchBallParams.h"
#include "match/TouchAim.h"
#include "online/screens/FindMatchScreen.h"
#include "screens/WinScreen.h"
#include "ui/InputControl.h"
#include "ui/NavigationManager.h"

using OrvaneGames::Bocce::V2::GameContainer;
using OrvaneGames::Bocce::V2::HumanBoccePlayer;

namespace app {

namespace {
// Frames after the lift within which the throw follows; a player still in turn then did not throw.
constexpr int kFramesToThrowAfterLift = 5;
// How far beyond the finger the player's aim point lies, in screen heights (the player's own rule).
constexpr float kAimOffsetShare = 0.1f;
constexpr float kAimPlaneHeight = 0.5f;

engine::Ref<LocalMatchCommands>& LoadedCommands() {
    static engine::Ref<LocalMatchCommands> loaded;
    return loaded;
}

// The find-match screen is up: a room match is on its way.
bool Searching() {
    const NavigationManager* navigation = NavigationManager::instance.get();
    const FindMatchScreen* search = navigation ? navigation->GetObject<FindMatchScreen>() : nullptr;
    return search && search->gameObject()->activeInHierarchy();
}

std::shared_ptr<GameContainer> ContainerOf(const GameScreen* screen) {
    return screen && screen->ga ? screen->ga->gameContainer.lock() : nullptr;
}

// Prefers the camera the behaviour refers to and falls back to one on the behaviour's own object.
// Null when the screen has no arguments, UI or camera behaviour yet.
engine::Camera* CameraOf(const GameScreen& screen) {
    GameMechanicsUI* ui = screen.ga ? screen.ga->ui.get() : nullptr;
    CameraBehaviour* behaviour = ui ? ui->mainCamera.get() : nullptr;
    if (!behaviour) return nullptr;
    if (engine::Camera* camera = behaviour->MyCamera.get()) return camera;
    return behaviour->GetComponent<engine::Camera>();
}
}  // namespace

LocalMatchCommands* LocalMatchCommands::Current() {
    return LoadedCommands().get();
}

void LocalMatchCommands::Awake() {
    LoadedCommands() = this;
}

void LocalMatchCommands::OnDestroy() {
    // Clears the reference only if it still points here: a newer instance may have taken it over
    // in Awake and must stay current.
    if (Current() == this) LoadedCommands().reset();
}

GameScreen* LocalMatchCommands::Screen() {
    GameScreen* screen = engine::SceneObject::FindComponent<GameScreen>("GameScreen");
    return screen && screen->ga ? screen : nullptr;
}

bool LocalMatchCommands::Dragging() {
    const LocalMatchCommands* commands = Current();
    // A waiting throw doesn't count, since no finger is down yet; the frames after the lift do,
    // until the throw is settled.
    return commands && commands->phase_ != Phase::Idle && commands->phase_ != Phase::Waiting;
}

bool LocalMatchCommands::HoldsCommands() const {
    if (Busy()) return true;
    // The result screen animates up to its prompt.
    const NavigationManager* navigation = NavigationManager::instance.get();
    const WinScreen* win = navigation ? navigation->GetObject<WinScreen>() : nullptr;
    if (win && win->gameObject()->activeInHierarchy()) {
        const engine::SceneObject* prompt = win->clickTransform.get();
        // A missing prompt holds commands just as a hidden one does.
        return !(prompt && prompt->activeInHierarchy());
    }
    // The closing message plays before it.
    const GameScreen* screen = Screen();
    std::shared_ptr<GameContainer> container = ContainerOf(screen);
    // A container is found only through a screen, so the screen can't be null once the container
    // isn't.
    return container && container->isGameDone && !screen->endGameState;
}

HumanBoccePlayer* LocalMatchCommands::Thrower() const {
    const GameScreen* screen = Screen();
    std::shared_ptr<GameContainer> container = ContainerOf(screen);
    if (!container || container->isGameDone || !container->currentTurnParams) return nullptr;
    auto* human = dynamic_cast<HumanBoccePlayer*>(container->currentTurnParams->player.lock().get());
    // Null unless a human is in turn with a ball in hand, so a computer's turn gives null too. The
    // pointer owns nothing; callers fetch it anew for each use.
    return human && human->isInTurn() && human->turn.ball ? human : nullptr;
}

std::string LocalMatchCommands::ThrowAt(engine::CourtPoint target) {
    if (Busy()) return "the last throw is still being played";
    std::shared_ptr<GameContainer> container = ContainerOf(Screen());
    if (!container && !Searching()) return "there is nothing to throw here";
    if (container && container->isGameDone) return "the match is over: there is nothing more to throw";
    if (!std::isfinite(target.x) || !std::isfinite(target.z)) return "there is no court point to throw at";
    target_ = target;
    // Set before the thrower is looked up: with no one in turn the throw simply stays in this
    // phase and the empty answer means accepted. A successful Press moves it on, a failed one puts
    // it back to Idle and the reason goes to the caller.
    phase_ = Phase::Waiting;
    HumanBoccePlayer* thrower = Thrower();
    if (!thrower) return {};
    std::string why = Press(*thrower);
    if (!why.empty()) phase_ = Phase::Idle;
    return why;
}

std::string LocalMatchCommands::Press(HumanBoccePlayer& thrower) {
    GameScreen* screen = Screen();
    engine::Camera* camera = screen ? CameraOf(*screen) : nullptr;
    GameMechanicsUI* ui = screen && screen->ga ? screen->ga->ui.get() : nullptr;
    ArrowController* arrow = ui ? ui->arrow.get() : nullptr;
    InputControl* input = screen ? screen->inputControl.get() : nullptr;
    if (!camera || !arrow || !input) return "there is no one here to throw for";
    // The power that rolls the ball to the point on level ground, and the arrow point that gives it.
    const engine::Vector3 target =
        engine::Vector3(target_.x, kAimPlaneHeight, target_.z) + screen->ga->worldOffset;
    const OrvaneGames::Bocce::V2::BocceBall* ball = thrower.turn.ball.get();
    const engine::Vector3 from = ball ? ball->transform().position() : arrow->origin;
    const bool isTarget = thrower.turn.isTarget;
    const float shortest = OrvaneGames::Bocce::V2::LaunchBallParams::minArrowDistanceForBall(isTarget);
    const float longest = OrvaneGames::Bocce::V2::LaunchBallParams::maxArrowDistanceForBall(isTarget);
    engine::Vector3 flat = target - from;
    flat.y = 0;
    // Measured from the ball, while the direction below is taken from the arrow's origin. With a
    // reach of 2 to 12, a point 7 away gives 0.5; points nearer than 2 or beyond 12 are clamped to
    // 0 and 1.
    const float power = engine::Mathf::Clamp01((flat.Magnitude() - shortest) / (longest - shortest));
    engine::Vector3 toward = target - arrow->origin;
    toward.y = 0;
    // Keeps the division below from running on a vector of almost no length.
    if (toward.Magnitude() <= 1e-4f) return "throw cancelled: that point lies too near the player to aim at";
    toward = toward / toward.Magnitude();
    // The arrow's length shares out the power between its shortest and longest reach.
    const float length = arrow->minDistance + power * (arrow->realMaxDistance() - arrow->minDistance);
    // At power 0.5, an arrow reaching from 1 to 5 puts this point 3 from its origin.
    const engine::Vector3 point = arrow->origin + toward * length;
    // The finger lies a tenth of the screen height short of the aim point, on the line from the arrow.
    const engine::Vector3 o3 = camera->WorldToScreenPoint(arrow->origin);
    const engine::Vector3 a3 = camera->WorldToScreenPoint(point);
    const engine::Vector2 o(o3.x, o3.y);
    const engine::Vector2 d = engine::Vector2(a3.x, a3.y) - o;
    const float onScreen = d.Magnitude();
    const float offset = kAimOffsetShare * static_cast<float>(engine::Screen::height());
    // A point behind the camera has no usable screen position, and a line no longer than the
    // offset would put the finger on the arrow's origin or behind it. On a screen 1000 high the
    // offset is 100, so a line of 400 puts the finger 300 along it.
    if (a3.z <= 0 || onScreen <= offset)
        return "throw cancelled: that point lies too near the player to aim at";
    finger_ = o + d / onScreen * (onScreen - offset);
    engine::Input::SetMousePosition(finger_);
    TouchAim::Press(*input, finger_);
    touchFrame_ = engine::Time::FrameCount();
    phase_ = Phase::Pressed;
    return {};
}

std::string LocalMatchCommands::RefuseHeld() {
    if (phase_ == Phase::Idle) return {};
    // Built before Finish, which resets the phase this text depends on. Finish gets no reason, so
    // the line is returned to the caller and not displayed as well.
    std::string why = HeldThrowRefused(target_, phase_ == Phase::Waiting);
    Finish({});
    return why;
}

void LocalMatchCommands::Finish(const std::string& why) {
    phase_ = Phase::Idle;
    if (!why.empty()) engine::Display::Message(why);
}

void LocalMatchCommands::Update() {
    // One touch step per frame: a press made earlier in this frame must not be followed by its
    // hold in the same frame.
    if (engine::Time::FrameCount() == touchFrame_) return;
    switch (phase_) {
        case Phase::Idle:
            return;
        case Phase::Waiting: {
            std::shared_ptr<GameContainer> container = ContainerOf(Screen());
            // A throw typed while the room's match is being found waits for the match.
            if (!container && Searching()) return;
            // No container and no search, or a finished match, means no turn will come. With a
            // match running but no human in turn, the throw stays waiting.
            if (!container || container->isGameDone) {
                Finish("the match is over: the throw was not made");
                return;
            }
            // A press refused here has no caller left to tell, so the reason is displayed.
            if (HumanBoccePlayer* thrower = Thrower())
                if (std::string why = Press(*thrower); !why.empty()) Finish(why);
            return;
        }
        case Phase::Pressed:
            engine::Input::SetMousePosition(finger_);
            TouchAim::Hold(finger_);
            touchFrame_ = engine::Time::FrameCount();
            phase_ = Phase::Held;
            return;
        case Phase::Held:
            engine::Input::SetMousePosition(finger_);
            TouchAim::Lift(finger_);
            if (GameScreen* screen = Screen())
                if (InputControl* input = screen->inputControl.get()) input->mouseButton = false;
            touchFrame_ = engine::Time::FrameCount();
            phase_ = Phase::Lifted;
            framesSinceLift_ = 0;
            return;
        case Phase::Lifted:
            ++framesSinceLift_;
            // The player no longer being in turn with a ball is the sign that the throw was made.
            if (!Thrower()) {
                Finish({});
            } else if (framesSinceLift_ > kFramesToThrowAfterLift) {
                // Reached on the sixth check after the lift, when the same turn is still holding
                // its ball.
                Finish("the throw was cancelled: the arrow had no power");
            }
            return;
    }
}

}  // namespace app
