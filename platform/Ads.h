#pragma once
#include <optional>
#include <string>

#include "engine/core/Clock.h"

struct PlayerModel;

// The ad policy: no ads for a promoted user. Nothing in this build creates a banner or shows an
// interstitial; the interstitial operations drive the ad network bridges for a caller that will.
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

    // The configured interstitial id, or "".
    std::string interstitialAdId() const;
    void CreateInterstitial();
    void LoadInterstitial();
    bool isInterstitialReady();
    // Loads instead when none is ready.
    void ShowInterstitial();

    void createBanner();
    // Acts only on a banner, which nothing creates.
    void hideBanner(bool) {}

    // "2026-12-24", "2026-12-24 18:30[:05]" (also with "T"), "12/24/2026[ 18:30[:05]]"; taken as UTC.
    static std::optional<engine::Clock::TimePoint> ParseDate(const std::string& text);

    bool adsShown = false;
    bool interstitialCreated = false;
    bool interstitialLoading = false;
};
