#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/display/DisplaySnapshot.h"

class GameScreen;
namespace OrvaneGames::Bocce::V2 {
class HumanBoccePlayer;
}

namespace app {

// The typed "throw X Z" of the action-queue match: the finger that makes the player in turn's arrow
// point at the court point is pressed on the game screen, held and lifted, so the player's own drag
// aiming throws. A throw typed while no one holds a ball waits for the next turn (one typed while the
// find-match screen looks for a room match waits for that match); commands wait behind it, and while
// the match's end plays up to the result screen's prompt.
// The line that tells a script why its held throw at the target was dropped (it was still waiting for a
// turn, or it was being thrown).
std::string HeldThrowRefused(engine::CourtPoint target, bool waiting);

class LocalMatchCommands : public engine::Component {
public:
    static LocalMatchCommands* Current();
    // The running game screen of the scene, or null.
    static GameScreen* Screen();

    std::string ThrowAt(engine::CourtPoint target);
    bool Busy() const { return phase_ != Phase::Idle; }
    // Commands wait: a throw is on its way, or the end of the match is playing.
    bool HoldsCommands() const;
    static bool Dragging();
    // As MatchCommands::RefuseHeld.
    std::string RefuseHeld();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    enum class Phase { Idle, Waiting, Pressed, Held, Lifted };

    OrvaneGames::Bocce::V2::HumanBoccePlayer* Thrower() const;
    std::string Press(OrvaneGames::Bocce::V2::HumanBoccePlayer& thrower);
    void Finish(const std::string& why);

    Phase phase_ = Phase::Idle;
    engine::CourtPoint target_;
    engine::Vector2 finger_;
    int64_t touchFrame_ = -1;
    int framesSinceLift_ = 0;
};

}  // namespace app
