/*
 * Works out where a finger has to be lifted to throw at a court position, and plays such a finger
 * through the engine's input. FingerFor runs the aiming backwards: from the target to a point of
 * the arrow, from there to the screen, then back towards the ball by the aim offset. Press, Hold
 * and Lift each set a single touch with its phase, and Press and Lift also tell the UI camera.
 */
#include "match/TouchAim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputCamera.h"
#include "match/ArrowController.h"
#include "match/BallBase.h"
#include "match/HumanPlayer.h"
#include "match/MatchUI.h"
#include "ui/InputControl.h"

using engine::Vector2;
using engine::Vector3;

std::optional<Vector2> TouchAim::FingerFor(const HumanPlayer& player, Vector3 target) {
    const engine::Camera* camera = engine::Camera::main();
    const ArrowController* arrow = player.arrow.get();
    const BallBase* held = player.ball.get();
    if (!camera || !arrow || !held) return std::nullopt;
    const float shortest = player.minArrowDistanceForBall(*held);
    const float longest = player.maxArrowDistanceForBall(*held);
    // The arrow point that stands for the target, within the arrow's lengths.
    Vector3 flat(target.x - arrow->origin.x, 0, target.z - arrow->origin.z);
    if (!std::isfinite(flat.x) || !std::isfinite(flat.z)) return std::nullopt;
    const float length = flat.Magnitude();
    float distance = engine::Mathf::Clamp(length, shortest, longest);
    // A target on top of the ball has no direction of its own, so the throw goes along negative z
    // at the shortest length.
    Vector3 direction = length <= 1e-5f ? Vector3(0, 0, -1) : flat.Normalized();
    // So far off that the square of its offset overflows: only its direction counts.
    if (!std::isfinite(length))
        direction = (flat / std::max(std::fabs(flat.x), std::fabs(flat.z))).Normalized();
    Vector3 arrowPoint =
        arrow->worldPositionToArrowPosition(arrow->origin + direction * distance, shortest, longest);
    // The aim point lies the aim offset beyond the finger, on the line from the ball.
    Vector3 ball = camera->WorldToScreenPoint(arrow->origin);
    Vector3 aim = camera->WorldToScreenPoint(arrowPoint);
    Vector2 fromBall(aim.x - ball.x, aim.y - ball.y);
    // With an aim offset of 50 pixels and an aim point 300 pixels from the ball, the finger
    // belongs 250 pixels from it on the same line. An aim point within the offset leaves no place
    // for the finger.
    float reach = fromBall.Magnitude() - HumanPlayer::AimOffsetPixels();
    // Written so that a NaN fails it too.
    if (!(reach > 0 && aim.z > 0)) return std::nullopt;
    return Vector2(ball.x, ball.y) + fromBall.Normalized() * reach;
}

void TouchAim::Press(const MatchUI& hud, Vector2 at, int fingerId) {
    // A HUD without a touch surface skips the UI press, but the touch is still set.
    if (InputControl* input = hud.input.get()) engine::InputCamera::Press(input->gameObject(), at, fingerId);
    engine::Input::SetTouches({engine::Touch{fingerId, at, {}, engine::TouchPhase::Began, 1}});
}

void TouchAim::Press(const InputControl& surface, Vector2 at, int fingerId) {
    engine::InputCamera::Press(surface.gameObject(), at, fingerId);
    engine::Input::SetTouches({engine::Touch{fingerId, at, {}, engine::TouchPhase::Began, 1}});
}

void TouchAim::Hold(Vector2 at, int fingerId) {
    engine::Input::SetTouches({engine::Touch{fingerId, at, {}, engine::TouchPhase::Moved, 1}});
}

void TouchAim::Lift(Vector2 at, int fingerId) {
    engine::Input::SetTouches({engine::Touch{fingerId, at, {}, engine::TouchPhase::Ended, 1}});
    engine::InputCamera::Release(fingerId);
}
