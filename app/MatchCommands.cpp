/*
 * Plays a typed throw as a synthetic drag, driven by a small state machine: Idle, Waiting,
 * Pressed, Held, Lifted and back to Idle. ThrowAt checks the point and presses at once if a human
 * holds a ball; otherwise Update presses when a turn comes. Update then sends the hold and the
 * lift on later frames and watches for the ball to reach the match. The console reaches the loaded
 * instance through hooks that look it up at each call, so the hooks outlive a scene.
 */
#include "app/MatchCommands.h"

#include "app/LocalMatchCommands.h"

#include <cmath>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/display/CommandConsole.h"
#include "engine/display/CourtMap.h"
#include "engine/display/Display.h"
#include "match/BallBase.h"
#include "match/CareerWinDialog.h"
#include "match/HumanPlayer.h"
#include "match/MatchController.h"
#include "match/MatchUI.h"
#include "match/MultiplayerGameDone.h"
#include "match/TouchAim.h"
#include "ui/LoadingLayer.h"
#include "ui/NavigationManager.h"

namespace app {

namespace {
// Frames after the lift within which the throw follows; a ball still in hand then was not thrown.
constexpr int kFramesToThrow = 5;
// Frames a thrown ball may take to leave the hand and reach the match.
constexpr int kFramesToLaunch = 10;

// A ball that no longer exists counts as launched, so the wait for it ends. The jack is checked
// apart because it is not looked for among the thrown balls.
bool Launched(const MatchController& match, const BallBase* ball) {
    if (!ball || match.jack.get() == ball) return true;
    for (const auto& thrown : match.thrown)
        if (thrown.get() == ball) return true;
    return false;
}

engine::Ref<MatchCommands>& Loaded() {
    static engine::Ref<MatchCommands> loaded;
    return loaded;
}

bool Covered() {
    const NavigationManager* navigation = NavigationManager::instance.get();
    const LoadingLayer* cover = navigation ? navigation->loading.get() : nullptr;
    return cover && cover->gameObject()->activeInHierarchy();
}
}  // namespace

void MatchCommands::InstallHooks() {
    // An empty string means the throw was accepted, perhaps to wait for a turn; other text is the
    // reason it was refused.
    engine::CommandConsole::throwAt = [](engine::CourtPoint target) {
        if (MatchCommands* commands = Current()) return commands->ThrowAt(target);
        // The action-queue match has commands of its own.
        if (LocalMatchCommands* commands = LocalMatchCommands::Current()) return commands->ThrowAt(target);
        return std::string("there is nothing to throw here");
    };
    engine::CommandConsole::busy = [] {
        const MatchCommands* commands = Current();
        const MatchController* match = commands ? commands->Match() : nullptr;
        const LocalMatchCommands* local = LocalMatchCommands::Current();
        return Covered() || (commands && commands->HoldsCommands()) || (match && EndPlaying(*match)) ||
               (local && local->HoldsCommands());
    };
    engine::CommandConsole::refuseHeld = [] {
        // Asks Busy rather than HoldsCommands, so a throw waiting in a paused match is dropped
        // too.
        if (MatchCommands* commands = Current(); commands && commands->Busy()) return commands->RefuseHeld();
        if (LocalMatchCommands* local = LocalMatchCommands::Current(); local && local->Busy())
            return local->RefuseHeld();
        return std::string();
    };
}

std::string HeldThrowRefused(engine::CourtPoint target, bool waiting) {
    return "throw " + engine::CourtMap::Number(target.x) + " " + engine::CourtMap::Number(target.z) +
           " refused: " + (waiting ? "no turn came for it" : "it was not thrown") + " within " +
           std::to_string(static_cast<int>(engine::CommandConsole::kHoldLimitSeconds)) + " s";
}

std::string MatchCommands::RefuseHeld() {
    if (phase_ == Phase::Idle) return {};
    // The text is made before Finish, which sets the phase to Idle and would lose whether the
    // throw was still waiting. Finish gets no text, since the caller receives the line.
    std::string why = HeldThrowRefused(target_, phase_ == Phase::Waiting);
    Finish({});
    return why;
}

// The result screen is asked first, and while it shows the career dialog is not consulted. With
// neither showing, a won match still counts as playing.
bool MatchCommands::EndPlaying(const MatchController& match) {
    if (!match.isGameWon()) return false;
    if (const MatchUI* hud = match.ui.get()) {
        const MultiplayerGameDone* screen = hud->gameDone.get();
        if (screen && screen->gameObject()->activeInHierarchy()) return !screen->animFinished;
        const CareerWinDialog* dialog = hud->careerWinDialog.get();
        if (dialog && dialog->gameObject()->activeInHierarchy()) return dialog->IsAnimating();
    }
    // The last texts, or the way to the menu.
    return true;
}

// A waiting throw holds the console unless a match is found and paused; with no match found it
// still holds.
bool MatchCommands::HoldsCommands() const {
    if (phase_ != Phase::Waiting) return Busy();
    const MatchController* match = Match();
    return !(match && match->isPaused);
}

MatchCommands* MatchCommands::Current() {
    return Loaded().get();
}

bool MatchCommands::Dragging() {
    const MatchCommands* commands = Current();
    return commands && commands->phase_ != Phase::Idle && commands->phase_ != Phase::Waiting;
}

void MatchCommands::Awake() {
    Loaded() = this;
}

void MatchCommands::OnDestroy() {
    // Clears the slot only while it still points here: if the next scene's commands have already
    // woken, they must stay registered.
    if (Current() == this) Loaded().reset();
}

MatchController* MatchCommands::Match() const {
    // Looked for again only once it has gone, is on its way out or is hidden (Find skips those).
    const engine::SceneObject* object = match_ ? match_->gameObject() : nullptr;
    if (!object || !object->activeInHierarchy() || object->IsBeingDestroyed())
        match_ = engine::SceneObject::FindComponent<MatchController>("MatchController");
    return match_.get();
}

// Takes the first human in player order who is in a throw, has a ball and is not already adjusting
// the direction. A paused match has no thrower.
HumanPlayer* MatchCommands::Thrower() const {
    const MatchController* match = Match();
    if (!match || match->isPaused) return nullptr;
    for (const auto& ref : match->players) {
        auto* human = dynamic_cast<HumanPlayer*>(ref.get());
        if (human && human->inThrow && human->ball && !human->adjustingDirection) return human;
    }
    return nullptr;
}

// A refusal leaves the phase as it was, so a bad command cannot disturb a throw under way. A z
// equal to minThrowZ is accepted; a larger one is refused.
std::string MatchCommands::ThrowAt(engine::CourtPoint target) {
    // Only a paused match lets a second throw in behind a waiting one.
    if (phase_ == Phase::Waiting) return "a throw is already waiting for your turn";
    if (Busy()) return "the last throw is still being played";
    const MatchController* match = Match();
    const HumanPlayer* human = match ? dynamic_cast<const HumanPlayer*>(match->player1()) : nullptr;
    if (!human) return "there is no one here to throw for";
    if (match->isGameWon()) return "the match is over: there is nothing more to throw";
    // Must come before the comparison with minThrowZ: comparing NaN gives false, so it would pass
    // that test.
    if (!std::isfinite(target.x) || !std::isfinite(target.z)) return "there is no court point to throw at";
    // The human's own rule: a throw aimed back at the thrower does not go.
    if (target.z > human->minThrowZ)
        return "throw cancelled: z " + engine::CourtMap::Number(target.z) +
               " lies behind the player (throw towards z below " +
               engine::CourtMap::Number(human->minThrowZ) + ")";
    target_ = target;
    // Set before Press, which moves on to Pressed or falls back to Idle. Without a thrower it
    // stays Waiting.
    phase_ = Phase::Waiting;
    HumanPlayer* thrower = Thrower();
    return thrower ? Press(*thrower) : std::string();
}

std::string MatchCommands::Press(HumanPlayer& thrower) {
    const MatchController* match = Match();
    const MatchUI* hud = match ? match->ui.get() : nullptr;
    std::optional<engine::Vector2> finger =
        hud ? TouchAim::FingerFor(thrower, {target_.x, 0, target_.z}) : std::nullopt;
    // A missing HUD also ends here, so the HUD can be dereferenced below.
    if (!finger) {
        phase_ = Phase::Idle;
        return "no finger can aim at " + engine::CourtMap::Number(target_.x) + " " +
               engine::CourtMap::Number(target_.z) + " from here";
    }
    finger_ = *finger;
    thrower_ = &thrower;
    ball_ = thrower.ball;
    TouchAim::Press(*hud, finger_);
    touchFrame_ = engine::Time::FrameCount();
    phase_ = Phase::Pressed;
    return {};
}

void MatchCommands::Finish(const std::string& why) {
    phase_ = Phase::Idle;
    thrower_.reset();
    ball_.reset();
    if (!why.empty()) engine::Display::Message(why);
}

void MatchCommands::Update() {
    // One touch per frame: a press in frame 100 is held in 101, lifted in 102 and watched from
    // 103, even if ThrowAt ran earlier in frame 100.
    if (engine::Time::FrameCount() == touchFrame_) return;
    switch (phase_) {
        case Phase::Idle:
            return;
        case Phase::Waiting:
            // No turn comes after the last one.
            if (const MatchController* match = Match(); match && match->isGameWon()) {
                Finish("the match is over: the throw was not made");
                return;
            }
            // No caller is left to read the reason here, so Finish shows it on the display.
            if (HumanPlayer* thrower = Thrower())
                if (std::string why = Press(*thrower); !why.empty()) Finish(why);
            return;
        case Phase::Pressed:
            TouchAim::Hold(finger_);
            touchFrame_ = engine::Time::FrameCount();
            phase_ = Phase::Held;
            return;
        case Phase::Held:
            TouchAim::Lift(finger_);
            touchFrame_ = engine::Time::FrameCount();
            phase_ = Phase::Lifted;
            framesSinceLift_ = 0;
            return;
        case Phase::Lifted: {
            const HumanPlayer* thrower = thrower_.get();
            const MatchController* match = Match();
            // Counted before the tests, so the first look after the lift is 1. A thrower still in
            // the throw at count 6 means a cancelled throw; a ball that has not reached the match
            // by count 11 is given up silently.
            ++framesSinceLift_;
            if (!thrower || !match) {
                Finish({});
            } else if (thrower->inThrow) {
                if (framesSinceLift_ > kFramesToThrow)
                    Finish("the throw was cancelled: the arrow pointed back at the player");
            } else if (Launched(*match, ball_.get()) || framesSinceLift_ > kFramesToLaunch) {
                Finish({});
            }
            return;
        }
    }
}

}  // namespace app
