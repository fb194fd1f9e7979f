#pragma once
#include <vector>

#include "engine/core/Math.h"

// A time-keyed Catmull-Rom path through 3D points. Clear keeps the point objects for reuse.
class SplineVector3 {
public:
    struct SplinePoint {
        float time = 0;
        engine::Vector3 value;
    };

    std::vector<SplinePoint> points;
    int pointsCount = 0;
    bool isDeltaTimeBetweenAllSplinePointsConstant = false;

    void Clear() { pointsCount = 0; }
    void Add(engine::Vector3 value, float time);
    // -1 before the first point.
    int ClosestIndexBeforeTime(float time) const;
    int Bounds(int index) const;
    // Holds the end values outside the points' times. Needs at least one point.
    engine::Vector3 ValueAtTime(float time) const;
};
