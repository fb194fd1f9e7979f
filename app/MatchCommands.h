#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/display/DisplaySnapshot.h"

class BallBase;
class HumanPlayer;
class MatchController;

namespace app {

// The typed "throw X Z" of the match scene. The point becomes the touches of the human player's drag
// through the match camera (a press, a hold and a lift over three frames), so the real aiming code
// throws the ball. A throw typed while no human holds a ball waits for the next human turn; the console
// takes no other command until the throw has gone or failed, except while the match is paused: no turn
// comes then, and the resume is one of the commands behind it. Once the match is won no throw goes, and
// commands wait until its end has played up to what takes a tap (the result screen's prompt, the career
// dialog's prizes) or the menu loads.
class MatchCommands : public engine::Component {
public:
    // The console's hooks: throws go to the match scene's commands; commands wait while a throw is being
    // played and while the loading cover hides the screen (a scene is on its way).
    static void InstallHooks();
    // The commands of the loaded match scene, or null.
    static MatchCommands* Current();

    // Starts the throw at the court point, or gives why there is none.
    std::string ThrowAt(engine::CourtPoint target);
    // A throw is waiting for its turn or being dragged.
    bool Busy() const { return phase_ != Phase::Idle; }
    // The commands behind the throw wait for it: while it is dragged, and while it waits for a turn that
    // the running match will bring.
    bool HoldsCommands() const;
    // The console held a script past its limit behind this throw: the throw is dropped; gives the line that
    // tells so (nothing without a throw).
    std::string RefuseHeld();
    // The finger of a throw is on the screen, or the ball it threw is about to leave the hand (for the
    // picture of the match: something moves).
    static bool Dragging();
    // The match is won and its end is still playing.
    static bool EndPlaying(const MatchController& match);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    enum class Phase { Idle, Waiting, Pressed, Held, Lifted };

    MatchController* Match() const;
    // The human holding a ball and ready to aim, or null.
    HumanPlayer* Thrower() const;
    // Puts the finger down for the thrower; gives why it cannot.
    std::string Press(HumanPlayer& thrower);
    // Back to idle, telling the person why when there is something to tell.
    void Finish(const std::string& why);

    Phase phase_ = Phase::Idle;
    engine::CourtPoint target_;
    engine::Vector2 finger_;
    engine::Ref<HumanPlayer> thrower_;
    engine::Ref<BallBase> ball_;                  // the one in hand when the finger went down
    mutable engine::Ref<MatchController> match_;  // found once per scene rather than at every look
    int framesSinceLift_ = 0;
    // The frame of the last touch sent: each touch waits for a frame of its own.
    int64_t touchFrame_ = -1;
};

}  // namespace app
