#pragma once
#include <optional>

#include "engine/core/Math.h"

class HumanPlayer;
class InputControl;
class MatchUI;

// A person's throw played with touches, as a finger on the match screen makes it: what a display or a
// test uses to send the human's ball to a chosen spot of the court. A finger goes down on the HUD's touch
// surface (Press), may move while it stays down (Hold, once per frame), and is lifted (Lift); the throw
// follows the frame after the lift.
class TouchAim {
public:
    // Where the finger of `player` must be when it is lifted for the held ball to come to rest at `target`
    // on level ground. A target nearer or farther than the ball's throw range gives the shortest or the
    // longest throw. None without a camera, an arrow or a ball in hand, or when the spot lies so near the
    // ball on screen that no finger can aim at it.
    static std::optional<engine::Vector2> FingerFor(const HumanPlayer& player, engine::Vector3 target);

    static void Press(const MatchUI& hud, engine::Vector2 at, int fingerId = 0);
    // On any touch surface (the action-queue match's game screen).
    static void Press(const InputControl& surface, engine::Vector2 at, int fingerId = 0);
    static void Hold(engine::Vector2 at, int fingerId = 0);
    static void Lift(engine::Vector2 at, int fingerId = 0);
};
