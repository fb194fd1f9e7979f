/*
 * Collects a player's control samples for sending as one set, dropping those that repeat the last
 * kept one.
 */
#include "online/screens/BoccePlayerControlCollector.h"

namespace {
// A missing point counts as a default one. The result stays squared: offsets of 3 and 4 give 25,
// so the limit compared with it is squared too.
float SquaredDistance(const std::optional<QZBocce::Vector3>& a, const std::optional<QZBocce::Vector3>& b) {
    const QZBocce::Vector3 p = a.value_or(QZBocce::Vector3{});
    const QZBocce::Vector3 q = b.value_or(QZBocce::Vector3{});
    const float dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
    return dx * dx + dy * dy + dz * dz;
}

float SquaredDistance(const std::optional<QZBocce::Vector2>& a, const std::optional<QZBocce::Vector2>& b) {
    const QZBocce::Vector2 p = a.value_or(QZBocce::Vector2{});
    const QZBocce::Vector2 q = b.value_or(QZBocce::Vector2{});
    const float dx = p.x - q.x, dy = p.y - q.y;
    return dx * dx + dy * dy;
}
}  // namespace

// The comparison is with the last kept sample, not the last offered, so a slow drift adds up until
// it is recorded.
void BoccePlayerControlCollector::Add(const QZBocce::PlayerControl& control, bool force) {
    if (list.empty() || force || !IsEqual(list.back(), control)) list.push_back(control);
}

// TurnTime is not compared, so samples differing only in time are equal. While a ball is being
// selected, aim and finger are ignored as well.
bool BoccePlayerControlCollector::IsEqual(const QZBocce::PlayerControl& a, const QZBocce::PlayerControl& b) {
    if (a.TurnId != b.TurnId || a.State != b.State) return false;
    if (a.State == QZBocce::PlayerControlState::SelectingBall) return true;
    return a.Angle == b.Angle && a.PowerPercent == b.PowerPercent &&
           a.IsHorizontalMove == b.IsHorizontalMove && a.IsFingerDown == b.IsFingerDown &&
           SquaredDistance(a.Position, b.Position) < kSameSquaredDistance &&
           SquaredDistance(a.FingerPosViewport, b.FingerPosViewport) < kSameSquaredDistance;
}

// Counts from the first kept sample: a TurnTime of 2.5 and a current time of 4 give 1.5.
float BoccePlayerControlCollector::GetTotalTime(float currentTime) const {
    return list.empty() ? 0 : currentTime - list.front().TurnTime;
}

QZBocce::PlayerControlSet BoccePlayerControlCollector::GetControlSet() const {
    QZBocce::PlayerControlSet set;
    set.MessageType = QZBocce::MsgType::MtPlayerControlSet;
    set.Set = list;
    return set;
}
