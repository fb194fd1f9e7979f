#pragma once
#include <list>

#include "engine/core/Math.h"

// Samples a finger's path: positions at least minDistance apart, the newest MaxQueueSize kept, with the
// speeds and the bend of the path worked out from them. Nothing in the match feeds it.
class GestureTracker {
public:
    struct FingerPos {
        engine::Vector3 pos;
        engine::Vector3 screenPos;
        // The frame time of the sample and the real time it was taken at.
        float deltaTime = 0;
        float realTime = 0;
    };
    // The sample farthest from the line between the first and the last, with its signed distance.
    struct OrtogonalDistance {
        FingerPos pos;
        float distance = 0;
    };

    float minDistance = 7;
    std::list<FingerPos> fingerPosQueue;
    int MaxQueueSize = 50;

    // Skipped when it lies less than minDistance from the last sample, or at the same place.
    void AddPos(const FingerPos& sample);
    // A sample of the pointer now: the position with the pointer's screen position and the clocks.
    void AddPos(engine::Vector3 pos);
    // Screen positions of the first and the last sample; the pointer's position without samples.
    engine::Vector3 FirstPos() const;
    engine::Vector3 LastPos() const;
    // Each is zero with fewer than 2 samples.
    engine::Vector3 CalculateFirstToLastPoint() const;
    float FirstToLastTime() const;
    float FirstToLastSpeed() const;
    engine::Vector3 CalculateAverageVelocity() const;
    // A zero record with fewer than 3 samples; the first sample wins ties.
    OrtogonalDistance CalculateMaxOrtogonalDistance() const;
    void Clear() { fingerPosQueue.clear(); }
    int Count() const { return static_cast<int>(fingerPosQueue.size()); }
};
