/*
 * Finds body pairs whose boxes may meet during a step by sorting the boxes on their left edge and
 * sweeping along x. Predicted poses give the boxes, the sorted list persists between calls, and
 * the active list holds boxes the sweep may still reach. Pairs and counters are overwritten by
 * each call.
 */
#include "physics/SweepBroadPhase.h"

#include <cmath>

#include "physics/CollisionDetection.h"
#include "physics/Shape.h"

namespace QZPhysics {

int SweepBroadPhase::XAxisComparer::Compare(const AxisItem& a, const AxisItem& b) const {
    float x = a.bounds.bottomLeftBound.x;
    float y = b.bounds.bottomLeftBound.x;
    if (x < y) return -1;
    if (x > y) return 1;
    if (x == y) return 0;
    // Reached only when a NaN is involved. NaN sorts before numbers and equals itself, which keeps
    // the order consistent for both sorts.
    return std::isnan(x) ? (std::isnan(y) ? 0 : -1) : 1;
}

void SweepBroadPhase::FillPotentialCollisions(QZBetterList<PhysicsBody*>& physicsBodies, float deltaTime,
                                              float integrationTime, const PhysicsConstants& constants) {
    if (axisSortedList.Count() == physicsBodies.Count()) {
        for (auto* node = axisSortedList.First(); node; node = node->Next) {
            AxisItem& item = node->Value;
            item.body.nextTransform =
                item.body.body->TransformAfterDelta(deltaTime, integrationTime, constants);
            item.bounds = item.body.bounds();
        }
        // Equal counts are taken to mean the same bodies. Last call's order is kept because
        // insertion sort needs few exchanges on a nearly sorted list.
        axisSortedList.InsertionSort(xAxisCompare);
    } else {
        axisSortedList.Clear();
        for (int i = 0; i < physicsBodies.Count(); ++i) {
            PhysicsBody* body = physicsBodies[i];
            ColliderBody collider(body, body->TransformAfterDelta(deltaTime, integrationTime, constants));
            axisSortedList.AddLast(AxisItem{collider, collider.bounds()});
        }
        axisSortedList.QuickSort(xAxisCompare);
    }

    potentialCollisions.Clear();
    activeList.Clear();
    int checks = 0;
    for (auto* itemNode = axisSortedList.First(); itemNode; itemNode = itemNode->Next) {
        const AxisItem& item = itemNode->Value;
        // Inactive shapes stay in the sorted list, so its count still matches the body count.
        if (!item.body.body->shape->isActive) continue;
        bool itemDynamic = item.body.body->isDynamic();
        for (auto* node = activeList.First(); node;) {
            // Read before a removal, which clears the node's Next.
            auto* next = node->Next;
            const AxisItem& open = node->Value;
            if (open.bounds.topRightBound.x < item.bounds.bottomLeftBound.x) {
                // No later item starts further left, so none can reach this box.
                activeList.Remove(node);
            } else if ((itemDynamic || open.body.body->isDynamic()) &&
                       AABBBounds::CanCollideY(item.bounds, open.bounds)) {
                // The box starting further left comes first. With x spans 0 to 2, 1 to 3 and 2.5
                // to 4, the third drops the first and can pair only with the second.
                potentialCollisions.Add(CollisionPair(open, item));
            }
            ++checks;
            node = next;
        }
        activeList.AddLast(item);
    }
    activeList.Clear();

    CollisionDetection::CollisionStats& stats = CollisionDetection::stats;
    stats.sweepItems = axisSortedList.Count();
    stats.sweepChecks = checks;
    stats.sweepPotentialCollisions = potentialCollisions.Count();
    stats.sortIterations = axisSortedList.sortIterations;
}

}  // namespace QZPhysics
