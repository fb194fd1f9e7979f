#pragma once
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "platform/AndroidBridge.h"

// Local notifications of the platform; both operations are empty on this platform.
class QZNotifications {
public:
    enum class RepeatInterval { Never = 0, Day = 1, Week = 2, Month = 3 };

    struct Notification {
        std::string alertAction;  // the title
        std::string alertBody;
        engine::Clock::TimePoint fireDate;  // local time
        RepeatInterval repeat = RepeatInterval::Never;

        int secondsRepeat() const;
    };

    virtual ~QZNotifications() = default;
    static QZNotifications& instance();
    // Tests: another bridge until the engine is reset (null: back to the plain one).
    static void SetInstanceForTests(std::unique_ptr<QZNotifications> notifications);

    virtual void CancelAllLocalNotifications() {}
    virtual void ScheduleLocalNotification(const Notification&) {}
};

// The Android side: local notifications reach no plugin, so it is as empty as the base.
class QZNotificationsAndroid : public QZNotifications {
public:
    AndroidObject pluginInstance;
};
