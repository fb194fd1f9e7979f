/*
 * Replaces the device's pending local reminders each time the game is paused and removes them when
 * it resumes. Everything goes through PauseStep: it reads the wallet's waiting times, cancels what
 * is pending and schedules up to four reminders, with getTime keeping their fire times out of the
 * night. Starting, resuming and quitting use the same method, so no list of scheduled reminders is
 * kept here.
 */
#include "platform/Notifications.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "foundation/QZDebug.h"
#include "platform/QZNotifications.h"
#include "profile/QZPlayerSettings.h"
#include "profile/WalletManager.h"
#include "savedata/records/PlayerModel.h"

namespace {
std::string DateText(engine::Clock::TimePoint t) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(t);
    const auto days = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date{days};
    const std::chrono::hh_mm_ss time{seconds - days};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()));
    return text;
}
}  // namespace

void Notifications::Init() {
    // Starting counts as coming back, so reminders left by an earlier run are cancelled.
    PauseStep(false);
    QZDebug::DebugLog("Notifications initialized");
}

void Notifications::ClearNotifications() {
    QZNotifications::instance().CancelAllLocalNotifications();
}

void Notifications::PauseStep(bool paused) {
    QZNotifications& bridge = QZNotifications::instance();
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    // A player who turned notifications off gets the same treatment as a resume: pending reminders
    // go and no new ones are made.
    if (!paused || profile.Model().notificationsOff) {
        bridge.CancelAllLocalNotifications();
        return;
    }
    WalletManager& wallet = profile.walletManager();
    using std::chrono::duration_cast;
    using std::chrono::seconds;
    // The cast drops fractions, so a wait of 9.9 seconds counts as 9 and falls below the limit of
    // 10 used below.
    const int64_t free = duration_cast<seconds>(wallet.TimeTillNextCoinsActive()).count();
    const int64_t daily = duration_cast<seconds>(wallet.TimeTillDailyCoinsActive()).count();
    QZDebug::DebugLog("Seconds Till Next Free Coins " + std::to_string(free));
    QZDebug::DebugLog("Seconds Till Next Daily Coins " + std::to_string(daily));
    // A reminder comes at least five minutes after the pause: a wait of 45 seconds is scheduled at
    // 300. The raw value is kept too, because it decides whether there is a reminder at all.
    const int64_t freeTime = std::max<int64_t>(300, free);
    const int64_t dailyTime = std::max<int64_t>(300, daily);
    // Cancelling before scheduling keeps one set pending when two pauses follow each other, as
    // with a pause and then OnExitApp.
    bridge.CancelAllLocalNotifications();

    using Repeat = QZNotifications::RepeatInterval;
    if (free >= 10) {
        QZNotifications::Notification n{"$" + std::to_string(wallet.FreeCoins()) + " Coins Available!",
                                        "Tap to Free Coins to Claim", getTime(freeTime), Repeat::Never};
        bridge.ScheduleLocalNotification(n);
        QZDebug::DebugLog("next free coins notification " + DateText(n.fireDate));
    }
    if (daily >= 10) {
        const auto prize = wallet.CurrentPrize();
        QZNotifications::Notification n{
            "You Won: $" + (prize ? std::to_string(prize->prize) : std::string()) + " Daily Prize!",
            "Tap to claim", getTime(dailyTime), Repeat::Never};
        bridge.ScheduleLocalNotification(n);
        QZDebug::DebugLog("next daily coins notification " + DateText(n.fireDate));
    }
    // These two are scheduled whatever the waits are. With freeTime at 300, the weekly one starts
    // after 43500 seconds, about 12 hours, and the single one follows three days later, before any
    // shift by getTime.
    bridge.ScheduleLocalNotification(
        {"Your Bocce Team needs you!", "Tap To Play Now!", getTime(freeTime + 43200), Repeat::Week});
    bridge.ScheduleLocalNotification({"Your Bocce Team needs you!", "Tap To Play Now!",
                                      getTime(freeTime + 43200 + 259200), Repeat::Never});
}

engine::Clock::TimePoint Notifications::getTime(int64_t secondsFromNow) {
    // Bounded to a century: the waits come from stored times.
    const int64_t bounded = std::clamp<int64_t>(secondsFromNow, 0, int64_t{100} * 366 * 86400);
    const engine::Clock::TimePoint t = engine::Clock::LocalNow() + std::chrono::seconds(bounded);
    // Only the hour is replaced and the minutes stay: 23:10 gains 8 hours and becomes 07:10 the
    // next day, 04:20 gains 3 and becomes 07:20, while 22:59 is left alone.
    const auto sinceMidnight = t - std::chrono::floor<std::chrono::days>(t);
    const int hour = static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(sinceMidnight).count());
    if (hour == 23) return t + std::chrono::hours(31 - hour);
    if (hour <= 6) return t + std::chrono::hours(7 - hour);
    return t;
}
