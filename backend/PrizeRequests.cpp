/*
 * Builds the signed URLs for fetching and acknowledging prizes and for the player profile. Two
 * helpers do the work: one for the prize calls with their leaderboard parameters, one for calls
 * that send just the application and the player. The constructors take the application name from
 * the constants, but the player id has to be set through SetPid before GetUrl, which puts in
 * whatever `pid` holds.
 */
#include "backend/PrizeRequests.h"

#include "backend/UrlBuilder.h"

using Backend = QZServerRequestsBackend;
using UrlBuilder = Backend::UrlBuilder;

namespace {

// The prize calls share their parameters; only the segmented one names the rows per range.
template <class R>
std::string PrizesUrl(const R& prizes, bool segmented) {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.getPrizesUrlPath);
    // A template because the two prize requests have the same field names but no common base that
    // declares them.
    builder.addParams("app", prizes.app)
        .addParams("pid", prizes.pid)
        .addParams("sR", prizes.sR)
        .addParams("country", prizes.country)
        .addParams("distAroundPlayer", prizes.distAroundPlayer)
        .addParams("topEntries", prizes.topEntries)
        .addParams("leadTotalEntries", prizes.leadTotalEntries);
    // The row limit comes from the constants and not from the request, so it can't be changed per
    // call.
    if (segmented) builder.addParams("maxEntriesPerLead", constants.maxEntriesPerLead);
    builder.addParams("leadType", prizes.leadType);
    return builder.SignWith(constants);
}

std::string AppAndPidUrl(const std::string& path, const std::string& app, const std::string& pid) {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + path);
    builder.addParams("app", app).addParams("pid", pid);
    // Signing comes after the last parameter is added; a new parameter belongs before this call.
    return builder.SignWith(constants);
}

}  // namespace

// `level` is sent as "sR"; the members not listed here keep their defaults from the class,
// leadType among them.
Backend::GetPrizesRequest::GetPrizesRequest(int32_t level, std::string countryName)
    : app(QZServerConstants::AppNameOrEmpty()), sR(level), country(std::move(countryName)) {}

std::string Backend::GetPrizesRequest::GetUrl() {
    return PrizesUrl(*this, false);
}

Backend::GetPrizesRequestCombinationLead::GetPrizesRequestCombinationLead(int32_t level,
                                                                          std::string countryName)
    : app(QZServerConstants::AppNameOrEmpty()), sR(level), country(std::move(countryName)) {}

std::string Backend::GetPrizesRequestCombinationLead::GetUrl() {
    return PrizesUrl(*this, true);
}

Backend::AckPrizesRequest::AckPrizesRequest() : app(QZServerConstants::AppNameOrEmpty()) {}

std::string Backend::AckPrizesRequest::GetUrl() {
    // The path is the sole difference from the profile call, as both send "app" and "pid".
    return AppAndPidUrl(QZServerConstants::Required().ackPrizesUrlPath, app, pid);
}

Backend::PlayerProfileRequest::PlayerProfileRequest() : app(QZServerConstants::AppNameOrEmpty()) {}

std::string Backend::PlayerProfileRequest::GetUrl() {
    return AppAndPidUrl(QZServerConstants::Required().PlayerProfilePath, app, pid);
}
