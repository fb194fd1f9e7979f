#pragma once
#include <tuple>
#include <vector>

#include "physics/PhysicsWorld.h"
#include "physics/SweepBroadPhase.h"

namespace physicstests {

// The world's detection pass written out: the broad phase's pairs, each tested with the swept tests.
void DetectWithBroadPhase(QZPhysics::SweepBroadPhase& broadPhase,
                          QZPhysics::QZBetterList<QZPhysics::PhysicsBody*>& bodies, float dt,
                          const QZPhysics::PhysicsConstants& constants,
                          QZPhysics::QZBetterList<QZPhysics::Collision>& out);

// The same tests on every pair of active bodies with a dynamic one, without a broad phase. predicted is
// scratch space, kept by the caller so that repeated calls allocate nothing.
void DetectAllPairs(QZPhysics::QZBetterList<QZPhysics::PhysicsBody*>& bodies, float dt,
                    const QZPhysics::PhysicsConstants& constants,
                    QZPhysics::QZBetterList<QZPhysics::ColliderBody>& predicted,
                    QZPhysics::QZBetterList<QZPhysics::Collision>& out);

// The collisions as (lower body, higher body, time of impact), sorted: the pair order does not matter.
std::vector<std::tuple<const void*, const void*, float>> CollisionSet(
    const QZPhysics::QZBetterList<QZPhysics::Collision>& list);

// The smallest time of impact, or -1 without collisions.
float FirstTimeOfImpact(const QZPhysics::QZBetterList<QZPhysics::Collision>& list);

}  // namespace physicstests
