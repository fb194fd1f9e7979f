#pragma once
#include <cstdint>

#include "engine/core/Clock.h"
#include "foundation/BehaviourSingleton.h"

// Schedules the local reminders (free gift ready, daily prize ready, come back and play) whenever the
// application goes to the background, and cancels them when it comes back.
class Notifications : public BehaviourSingletonInit<Notifications> {
public:
    static constexpr std::string_view kSingletonName = "Notifications";

    void Init() override;
    // Before quitting: as when the application goes to the background.
    void OnExitApp() { PauseStep(true); }
    void ClearNotifications();
    void PauseStep(bool paused);

    // Local now plus the seconds, moved out of the night into the 07 o'clock hour.
    static engine::Clock::TimePoint getTime(int64_t secondsFromNow);

protected:
    void OnApplicationPause(bool paused) override { PauseStep(paused); }
};

// Placed in a scene so that the reminders' object exists from its first activation on.
class NotificationsStart : public engine::Component {
protected:
    void OnEnable() override { Notifications::instance(); }
};
