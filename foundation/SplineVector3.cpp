/*
 * Stores time-keyed points and interpolates between them. ValueAtTime finds the point at or before
 * the time, takes its neighbours through Bounds and blends the four values. Only the first
 * pointsCount elements are live, and their times must ascend for the search to work.
 */
#include "foundation/SplineVector3.h"

#include <cmath>

#include "foundation/Vector3Ex.h"

void SplineVector3::Add(engine::Vector3 value, float time) {
    ++pointsCount;
    // After Clear the vector may be longer than pointsCount; such an element is overwritten
    // instead of growing the vector.
    if (static_cast<int>(points.size()) < pointsCount) points.emplace_back();
    SplinePoint& p = points[pointsCount - 1];
    p.time = time;
    p.value = value;
}

int SplineVector3::ClosestIndexBeforeTime(float time) const {
    if (isDeltaTimeBetweenAllSplinePointsConstant) {
        float step = points[1].time - points[0].time;
        // Compared as a float so that far-off times cannot overflow the index.
        float i = std::floor((time - points[0].time) / step);
        // Negated so that NaN also gives 0, since converting NaN to int is undefined.
        if (!(i >= 0)) return 0;
        return i > static_cast<float>(pointsCount - 1) ? pointsCount - 1 : static_cast<int>(i);
    }
    for (int i = 0; i < pointsCount; ++i)
        if (points[i].time > time) return i - 1;
    return pointsCount - 1;
}

int SplineVector3::Bounds(int index) const {
    if (index > pointsCount - 1) index = pointsCount - 1;
    return index < 0 ? 0 : index;
}

engine::Vector3 SplineVector3::ValueAtTime(float time) const {
    int i = ClosestIndexBeforeTime(time);
    const SplinePoint& p1 = points[Bounds(i - 1)];
    const SplinePoint& p2 = points[Bounds(i)];
    const SplinePoint& p3 = points[Bounds(i + 1)];
    const SplinePoint& p4 = points[Bounds(i + 2)];
    float u = 0;
    // At either end Bounds makes p2 and p3 the same point, so u stays 0 and nothing is divided by
    // zero. Between times 2 and 4, time 2.5 gives u = 0.25.
    if (p2.time != p3.time) {
        u = (time - p2.time) / (p3.time - p2.time);
        if (u < 0) u = 0;
        if (u > 1) u = 1;
    }
    return Vector3Ex::CatmullRomLerp(p1.value, p2.value, p3.value, p4.value, u);
}
