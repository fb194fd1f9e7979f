/*
 * Decides whether a player sees ads and drives interstitials through two networks, QZMoPub and
 * QZAmazonAds. Creating, loading and showing all ask shouldShowAds first, which refuses promoted
 * users. A user is promoted by a flag stored in the profile or by a creation time inside the
 * configured period, whose ends ParseDate reads. ShowInterstitial starts a load when nothing is
 * ready, so a later call is needed to show the ad.
 */
#include "platform/Ads.h"

#include <chrono>

#include "foundation/ConfigBase.h"
#include "foundation/QZDebug.h"
#include "platform/FreeAppOfTheDay.h"
#include "platform/QZMoPub.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/records/PlayerModel.h"

Ads& Ads::instance() {
    static Ads theInstance;
    return theInstance;
}

bool Ads::shouldShowAds() {
    if (isPromotedUser()) {
        QZDebug::DebugLog("Promoted user, don't show ads");
        return false;
    }
    return true;
}

bool Ads::isPromotedUser() {
    return IsPromotedUser(QZPlayerSettings::instance().Model());
}

// The answer is kept in the profile, so IsPromotedUser later needs no new query to honour it.
void Ads::OnFirstStart(PlayerModel& profile) {
    profile.isPromotedUser = FreeAppOfTheDay::instance().IsPromoUser();
}

bool Ads::IsPromotedUser(const PlayerModel& profile) {
    return profile.isPromotedUser || isTimePromotedUser(profile);
}

bool Ads::isTimePromotedUser(const PlayerModel& profile) {
    const ConfigBase* config = ConfigBase::TryInstance();
    if (!config || !config->noAdsOnPromotionDay) return false;
    const auto start = ParseDate(config->promotionStart);
    const auto end = ParseDate(config->promotionEnd);
    // A date that is empty or cannot be read switches the time promotion off altogether.
    if (!start || !end) return false;
    QZDebug::DebugLog("start " + config->promotionStart + " end " + config->promotionEnd);
    const auto created = engine::Clock::FromTicks(profile.creationTime);
    QZDebug::DebugLog("Creation time " + std::to_string(profile.creationTime));
    // Both ends are exclusive. An end date without a time means midnight at the start of that day,
    // so the day itself lies outside the period.
    const bool promoted = created > *start && created < *end;
    QZDebug::DebugLog(std::string("Is promote ") + (promoted ? "True" : "False"));
    return promoted;
}

std::string Ads::interstitialAdId() const {
    const ConfigBase* config = ConfigBase::TryInstance();
    return config ? config->interstitialAdId : std::string();
}

namespace {
bool AmazonTakesPart() {
    const ConfigBase* config = ConfigBase::TryInstance();
    return config && config->shouldShowAmazonAds();
}
}  // namespace

void Ads::CreateInterstitial() {
    if (!shouldShowAds() || interstitialCreated) return;
    if (QZMoPub* network = QZMoPub::instance()) network->createInterstitial(interstitialAdId());
    interstitialCreated = true;
}

void Ads::LoadInterstitial() {
    if (!shouldShowAds()) return;
    // AmazonTakesPart is true only with a config present, which is what allows the pointer to be
    // used here unchecked.
    if (AmazonTakesPart()) QZAmazonAds::instance().loadInterstitial(ConfigBase::TryInstance()->amazonAppKey);
    if (QZMoPub* network = QZMoPub::instance()) network->load();
}

bool Ads::isInterstitialReady() {
    QZMoPub* network = QZMoPub::instance();
    if (network && network->isReady()) return true;
    return AmazonTakesPart() && QZAmazonAds::instance().isReady();
}

// A ready Amazon ad goes first. Otherwise the readiness found above must have come from QZMoPub,
// and that one is shown.
void Ads::ShowInterstitial() {
    if (!shouldShowAds()) return;
    if (!isInterstitialReady()) {
        LoadInterstitial();
        return;
    }
    if (AmazonTakesPart() && QZAmazonAds::instance().isReady())
        QZAmazonAds::instance().showInterstitial();
    else if (QZMoPub* network = QZMoPub::instance())
        network->show();
}

void Ads::createBanner() {
    if (shouldShowAds()) adsShown = true;
}

namespace {

// Reads 1 to `maxDigits` digits at `at` (exactly `maxDigits` when `exact`).
bool ReadNumber(const std::string& text, size_t& at, size_t maxDigits, bool exact, int& out) {
    // `at` moves past the digits read even on failure, so callers must stop at the first false.
    // With at most 2 digits, "123" gives 12 and leaves the "3" for the next check to reject. The
    // callers ask for 4 digits at most, so `value` cannot overflow.
    size_t digits = 0;
    int value = 0;
    while (at < text.size() && digits < maxDigits && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++digits;
    }
    out = value;
    return exact ? digits == maxDigits : digits > 0;
}

bool Expect(const std::string& text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

}  // namespace

// Reads the date, then an optional time, and accepts the text only if it is used up completely.
// The && chains stop at the first mismatch, and parts that are absent stay 0.
std::optional<engine::Clock::TimePoint> Ads::ParseDate(const std::string& text) {
    size_t at = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    bool ok;
    // A dash as fifth character means year first; anything else is tried as month/day/year. The
    // size test guards the index.
    bool iso = text.size() >= 5 && text[4] == '-';
    if (iso) {
        ok = ReadNumber(text, at, 4, true, y) && Expect(text, at, '-') &&
             ReadNumber(text, at, 2, false, mo) && Expect(text, at, '-') && ReadNumber(text, at, 2, false, d);
    } else {
        ok = ReadNumber(text, at, 2, false, mo) && Expect(text, at, '/') &&
             ReadNumber(text, at, 2, false, d) && Expect(text, at, '/') && ReadNumber(text, at, 4, true, y);
    }
    if (ok && at < text.size()) {
        const bool separator = text[at] == ' ' || (iso && text[at] == 'T');
        ++at;
        // The hour may have one digit, but minutes and seconds need two: "7:05" gives 7 and 5,
        // while "7:5" fails.
        ok = separator && ReadNumber(text, at, 2, false, h) && Expect(text, at, ':') &&
             ReadNumber(text, at, 2, true, mi);
        if (ok && at < text.size()) ok = Expect(text, at, ':') && ReadNumber(text, at, 2, true, s);
    }
    if (!ok || at != text.size()) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(y),
                                           std::chrono::month(static_cast<unsigned>(mo)),
                                           std::chrono::day(static_cast<unsigned>(d))};
    // The digit counts alone would let through month 13, February 30 or year 0. Hour 24 and second
    // 60 are refused as well.
    if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return engine::Clock::FromCalendar(y, mo, d, h, mi, s);
}
