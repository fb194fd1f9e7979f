/*
 * Builds the list of collisions of one step by two routes: from the candidate pairs of a broad
 * phase, or from every pair of active bodies. Both routes hand their pairs to TestPair, so the
 * lists can differ only through the pairs that were tried. CollisionSet and FirstTimeOfImpact then
 * reduce a list to values that do not depend on the order in which the collisions were found.
 */
#include "tests/physics/ReferenceDetector.h"

#include <algorithm>

#include "physics/CollisionDetection.h"
#include "physics/Shape.h"

namespace physicstests {

using namespace QZPhysics;

namespace {

void TestPair(const ColliderBody& a, const ColliderBody& b, QZBetterList<Collision>& out) {
    if (!a.body->isDynamic() && !b.body->isDynamic()) return;
    // Copies, so that nothing written during the test reaches the entries of predicted, which
    // serve several pairs.
    ColliderBody c1 = a;
    ColliderBody c2 = b;
    Collision col;
    if (CollisionDetection::TryGetCollision(c1, c2, col)) out.Add(col);
}

}  // namespace

void DetectWithBroadPhase(SweepBroadPhase& broadPhase, QZBetterList<PhysicsBody*>& bodies, float dt,
                          const PhysicsConstants& constants, QZBetterList<Collision>& out) {
    out.Clear();
    broadPhase.FillPotentialCollisions(bodies, dt, 0, constants);
    for (int i = 0; i < broadPhase.potentialCollisions.Count(); ++i)
        TestPair(broadPhase.potentialCollisions[i].body1, broadPhase.potentialCollisions[i].body2, out);
}

void DetectAllPairs(QZBetterList<PhysicsBody*>& bodies, float dt, const PhysicsConstants& constants,
                    QZBetterList<ColliderBody>& predicted, QZBetterList<Collision>& out) {
    out.Clear();
    predicted.Clear();
    for (int i = 0; i < bodies.Count(); ++i)
        if (bodies[i]->shape->isActive)
            predicted.Add(ColliderBody(bodies[i], bodies[i]->TransformAfterDelta(dt, 0, constants)));
    // Starting j at i + 1 tries each unordered pair once: 4 bodies give 6 tests.
    for (int i = 0; i < predicted.Count(); ++i)
        for (int j = i + 1; j < predicted.Count(); ++j) TestPair(predicted[i], predicted[j], out);
}

std::vector<std::tuple<const void*, const void*, float>> CollisionSet(const QZBetterList<Collision>& list) {
    std::vector<std::tuple<const void*, const void*, float>> set;
    for (int i = 0; i < list.Count(); ++i) {
        const void* a = list[i].body1.body;
        const void* b = list[i].body2.body;
        // Ordering the two addresses makes (B, A, t) and (A, B, t) the same entry.
        set.emplace_back(std::min(a, b), std::max(a, b), list[i].timeOfImpact);
    }
    std::sort(set.begin(), set.end());
    return set;
}

float FirstTimeOfImpact(const QZBetterList<Collision>& list) {
    float first = -1;
    for (int i = 0; i < list.Count(); ++i)
        if (first < 0 || list[i].timeOfImpact < first) first = list[i].timeOfImpact;
    return first;
}

}  // namespace physicstests
