/*
 * Keeps a short queue of finger samples and derives speed, direction and bend from it on demand.
 * AddPos filters and trims as samples arrive; the calculations store nothing and read the queue in
 * order, oldest at the front.
 */
#include "match/GestureTracker.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Input.h"
#include "engine/core/Time.h"

using engine::Vector3;

namespace {
Vector3 Pointer() {
    return engine::Input::MousePosition();
}
}  // namespace

void GestureTracker::AddPos(const FingerPos& sample) {
    if (!fingerPosQueue.empty()) {
        float distance = (sample.pos - fingerPosQueue.back().pos).Magnitude();
        // The test for zero still drops a repeated point when minDistance is set to 0.
        if (distance < minDistance || distance == 0) return;
    }
    fingerPosQueue.push_back(sample);
    while (Count() > MaxQueueSize) fingerPosQueue.pop_front();
}

void GestureTracker::AddPos(Vector3 pos) {
    AddPos({pos, Pointer(), engine::Time::DeltaTime(),
            static_cast<float>(engine::Time::RealtimeSinceStartup())});
}

Vector3 GestureTracker::FirstPos() const {
    return fingerPosQueue.empty() ? Pointer() : fingerPosQueue.front().screenPos;
}

Vector3 GestureTracker::LastPos() const {
    return fingerPosQueue.empty() ? Pointer() : fingerPosQueue.back().screenPos;
}

Vector3 GestureTracker::CalculateFirstToLastPoint() const {
    if (Count() < 2) return Vector3::zero();
    return fingerPosQueue.back().pos - fingerPosQueue.front().pos;
}

float GestureTracker::FirstToLastTime() const {
    if (Count() < 2) return 0;
    return fingerPosQueue.back().realTime - fingerPosQueue.front().realTime;
}

float GestureTracker::FirstToLastSpeed() const {
    if (Count() < 2) return 0;
    // The floor of a millisecond avoids a division by zero: 10 units in no time give 10000.
    return CalculateFirstToLastPoint().Magnitude() / std::max(FirstToLastTime(), 0.001f);
}

Vector3 GestureTracker::CalculateAverageVelocity() const {
    if (Count() < 2) return Vector3::zero();
    Vector3 sum;
    for (auto it = std::next(fingerPosQueue.begin()); it != fingerPosQueue.end(); ++it)
        sum += (it->pos - std::prev(it)->pos) / it->deltaTime;
    return sum / static_cast<float>(Count() - 1);
}

GestureTracker::OrtogonalDistance GestureTracker::CalculateMaxOrtogonalDistance() const {
    if (Count() < 3) return {};
    const Vector3 first = fingerPosQueue.front().pos;
    const Vector3 v = CalculateFirstToLastPoint();
    // The unit normal of the path in the xy plane; z plays no part. A path along (10, 0) gives (0,
    // -1), so a sample 3 above the line measures -3.
    const Vector3 n = Vector3(v.y, -v.x, 0).Normalized();
    OrtogonalDistance best{fingerPosQueue.front(), Vector3::Dot(n, fingerPosQueue.front().pos - first)};
    for (const FingerPos& sample : fingerPosQueue) {
        float o = Vector3::Dot(n, sample.pos - first);
        // The size decides, but the sign is kept, telling on which side the path bends.
        if (std::fabs(o) > std::fabs(best.distance)) best = {sample, o};
    }
    return best;
}
