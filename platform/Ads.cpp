#include "platform/Ads.h"

#include <chrono>
#include <regex>

#include "foundation/ConfigBase.h"
#include "foundation/QZDebug.h"
#include "platform/FreeAppOfTheDay.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/PlayerModel.h"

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

bool Ads::isPromotedUser() { return IsPromotedUser(QZPlayerSettings::instance().Model()); }

void Ads::OnFirstStart(PlayerModel& profile) { profile.isPromotedUser = FreeAppOfTheDay::instance().IsPromoUser(); }

bool Ads::IsPromotedUser(const PlayerModel& profile) {
    return profile.isPromotedUser || isTimePromotedUser(profile);
}

bool Ads::isTimePromotedUser(const PlayerModel& profile) {
    const ConfigBase* config = ConfigBase::TryInstance();
    if (!config || !config->noAdsOnPromotionDay) return false;
    const auto start = ParseDate(config->promotionStart);
    const auto end = ParseDate(config->promotionEnd);
    if (!start || !end) return false;
    QZDebug::DebugLog("start " + config->promotionStart + " end " + config->promotionEnd);
    const auto created = engine::Clock::FromTicks(profile.creationTime);
    QZDebug::DebugLog("Creation time " + std::to_string(profile.creationTime));
    const bool promoted = created > *start && created < *end;
    QZDebug::DebugLog(std::string("Is promote ") + (promoted ? "True" : "False"));
    return promoted;
}

void Ads::createBanner() {
    if (shouldShowAds()) adsShown = true;
}

std::optional<engine::Clock::TimePoint> Ads::ParseDate(const std::string& text) {
    static const std::regex iso(R"(^(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2}))?)?$)");
    static const std::regex us(R"(^(\d{1,2})/(\d{1,2})/(\d{4})(?: (\d{1,2}):(\d{2})(?::(\d{2}))?)?$)");
    std::smatch m;
    int y = 0, mo = 0, d = 0;
    if (std::regex_match(text, m, iso)) {
        y = std::stoi(m[1]);
        mo = std::stoi(m[2]);
        d = std::stoi(m[3]);
    } else if (std::regex_match(text, m, us)) {
        mo = std::stoi(m[1]);
        d = std::stoi(m[2]);
        y = std::stoi(m[3]);
    } else {
        return std::nullopt;
    }
    auto part = [&m](int i) { return m[i].matched ? std::stoi(m[i]) : 0; };
    const int h = part(4), mi = part(5), s = part(6);
    const std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(mo)),
                                           std::chrono::day(static_cast<unsigned>(d))};
    if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return engine::Clock::FromCalendar(y, mo, d, h, mi, s);
}
