/*
 * Converts an arrow's angle and power into a launch: the power picks a distance, the distance a
 * speed, and the angle a level direction for it.
 */
#include "match/LaunchBallParams.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "match/BocceBall.h"
#include "match/BoccePlayer.h"

namespace OrvaneGames::Bocce::V2 {

namespace {
// The target ball covers 13.5 to 24.3 units, the others 9.45 to 40.5.
constexpr float kTargetMin = 13.5f, kTargetRange = 10.8f;
constexpr float kBallMin = 9.45f, kBallRange = 31.05f;
// Twice the balls' friction: the speed that friction stops after the distance.
constexpr float kStopFactor = 0.8f;
}  // namespace

float LaunchBallParams::minArrowDistanceForBall(bool isTargetBall) {
    return isTargetBall ? kTargetMin : kBallMin;
}

float LaunchBallParams::maxArrowDistanceForBall(bool isTargetBall) {
    return isTargetBall ? kTargetMin + kTargetRange : kBallMin + kBallRange;
}

// Speed squared is twice the deceleration times the distance. Half power for a normal ball means
// 9.45 + 15.525 = 24.975 units; with gravity 9.81 that gives about 14 units per second.
float LaunchBallParams::LaunchSpeed(bool isTargetBall, float intensity, float gravity) {
    const float min = isTargetBall ? kTargetMin : kBallMin;
    const float range = isTargetBall ? kTargetRange : kBallRange;
    // NaN power counts as none.
    const float i = intensity > 0 ? engine::Mathf::Clamp01(intensity) : 0;
    return std::sqrt((min + range * i) * gravity * kStopFactor);
}

LaunchBallParams LaunchBallParams::Create(const ArrowController::ArrowParams& arrow,
                                          const BoccePlayer_StartTurnArguments& turn) {
    LaunchBallParams launch;
    if (BocceBall* ball = turn.ball.get()) launch.position = ball->transform().position();
    // Turning about the up axis keeps the direction level, so the velocity has no upward part.
    launch.directionOnFloor =
        engine::Quaternion::AngleAxis(arrow.angle, engine::Vector3::up()) * engine::Vector3::forward();
    const float speed = LaunchSpeed(turn.isTarget, arrow.intensity, engine::Physics::Gravity().Magnitude());
    launch.velocity = launch.directionOnFloor * speed;
    launch.angle = arrow.angle;
    launch.intensity = arrow.intensity;
    return launch;
}

}  // namespace OrvaneGames::Bocce::V2
