/*
 * Turns repeat intervals into seconds and keeps the current notification bridge in a reset slot,
 * filled on demand with the plain base.
 */
#include "platform/QZNotifications.h"

#include "engine/core/ResetSlot.h"

namespace {
std::unique_ptr<QZNotifications>& Slot() {
    static auto* slot = engine::NewResetSlot<std::unique_ptr<QZNotifications>>();
    return *slot;
}
}  // namespace

int QZNotifications::Notification::secondsRepeat() const {
    switch (repeat) {
        case RepeatInterval::Day:
            return 86400;
        case RepeatInterval::Week:
            return 604800;
        // A month is a fixed 30 days, 30 * 86400 = 2592000, whatever the calendar says.
        case RepeatInterval::Month:
            return 2592000;
        default:
            return 0;
    }
}

QZNotifications& QZNotifications::instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<QZNotifications>();
    return *slot;
}

void QZNotifications::SetInstanceForTests(std::unique_ptr<QZNotifications> notifications) {
    // The previous bridge is destroyed here, so references taken from instance() earlier must not
    // be used afterwards.
    Slot() = std::move(notifications);
}
