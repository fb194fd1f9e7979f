#pragma once
#include <optional>
#include <string>

#include "engine/core/Clock.h"

struct PlayerModel;

// The ad policy: no ads for a promoted user. Nothing in this build creates a banner or an interstitial.
class Ads {
public:
    static Ads& instance();

    bool shouldShowAds();
    // For the current profile.
    bool isPromotedUser();
    // On a fresh record: whether the free-app-of-the-day promotion applies.
    void OnFirstStart(PlayerModel& profile);
    bool IsPromotedUser(const PlayerModel& profile);
    // Created inside the configured promotion period.
    bool isTimePromotedUser(const PlayerModel& profile);

    void createBanner();
    // Acts only on a banner, which nothing creates.
    void hideBanner(bool) {}

    // "2026-12-24", "2026-12-24 18:30[:05]" (also with "T"), "12/24/2026[ 18:30[:05]]"; taken as UTC.
    static std::optional<engine::Clock::TimePoint> ParseDate(const std::string& text);

    bool adsShown = false;
};
