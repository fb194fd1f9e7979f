#pragma once
#include "engine/core/Math.h"
#include "match/ArrowController.h"

namespace OrvaneGames::Bocce::V2 {

struct BoccePlayer_StartTurnArguments;

// A throw of the action-queue match. The launch speed is the one that the balls' rolling friction brings
// to rest, on level ground, after a distance between the ball's shortest and longest throw.
struct LaunchBallParams {
    engine::Vector3 position;
    engine::Vector3 velocity;
    // Always zero as made here.
    engine::Vector3 torque;
    engine::Vector3 directionOnFloor;
    // Degrees about the up axis, 0 = +z.
    float angle = 0;
    // The arrow's power, as given (not clamped).
    float intensity = 0;

    static LaunchBallParams Create(const ArrowController::ArrowParams& arrow,
                                   const BoccePlayer_StartTurnArguments& turn);
    static float minArrowDistanceForBall(bool isTargetBall);
    static float maxArrowDistanceForBall(bool isTargetBall);
    // The launch speed for that power (clamped to 0..1) under gravity of magnitude `gravity`.
    static float LaunchSpeed(bool isTargetBall, float intensity, float gravity);
};

}  // namespace OrvaneGames::Bocce::V2
