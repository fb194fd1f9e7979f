#pragma once
#include <vector>

#include "online/records/QZBocceRecords.h"

// The aiming samples of the local player not yet relayed to the opponent. A sample equal to the last one
// collected is left out unless forced.
class BoccePlayerControlCollector {
public:
    // Positions (and finger positions) closer than this, squared, count as the same (the float just
    // below 1e-10).
    static constexpr float kSameSquaredDistance = 9.9999994e-11f;

    std::vector<QZBocce::PlayerControl> list;

    void Add(const QZBocce::PlayerControl& control, bool force);
    // Samples of one turn and state that show the same aim; the turn time is not compared, and every
    // sample of ball selection is like any other.
    static bool IsEqual(const QZBocce::PlayerControl& a, const QZBocce::PlayerControl& b);
    // `currentTime` minus the turn time of the first sample collected; 0 when none is.
    float GetTotalTime(float currentTime) const;
    // The collected samples in order, as a relayed set (type 6).
    QZBocce::PlayerControlSet GetControlSet() const;
    void Clear() { list.clear(); }
};
