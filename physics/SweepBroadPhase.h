#pragma once
#include "physics/AABBBounds.h"
#include "physics/Collision.h"
#include "physics/PhysicsConstants.h"
#include "physics/QZBetterList.h"
#include "physics/QZLinkedList.h"

namespace QZPhysics {

// Sweep and prune along x: the pairs of bodies whose swept boxes overlap over the coming span. The list
// sorted by the boxes' left edges lives from one call to the next and is only re-sorted by insertion
// while the number of bodies stays the same, which is cheap because the order barely changes.
class SweepBroadPhase {
public:
    struct AxisItem {
        ColliderBody body;
        AABBBounds bounds;
    };

    struct CollisionPair {
        ColliderBody body1;
        ColliderBody body2;

        CollisionPair() = default;
        CollisionPair(const AxisItem& i1, const AxisItem& i2) : body1(i1.body), body2(i2.body) {}
        bool operator==(const CollisionPair&) const = default;
    };

    class XAxisComparer {
    public:
        // By the boxes' minimum x; a NaN sorts before every number.
        int Compare(const AxisItem& a, const AxisItem& b) const;
    };

    XAxisComparer xAxisCompare;
    QZLinkedList<AxisItem> axisSortedList;
    QZLinkedList<AxisItem> activeList;
    QZBetterList<CollisionPair> potentialCollisions;

    // Makes the next FillPotentialCollisions rebuild its sorted list.
    void Clear() { axisSortedList.Clear(); }

    // Each pair once, body1 the one whose box entered the sweep first; never two static bodies nor an
    // inactive shape. Writes the sweep counters of CollisionDetection::stats.
    void FillPotentialCollisions(QZBetterList<PhysicsBody*>& physicsBodies, float deltaTime,
                                 float integrationTime, const PhysicsConstants& constants);
};

}  // namespace QZPhysics
