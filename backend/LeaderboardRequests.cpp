/*
 * Builds the URLs of the leaderboard, competition, position, update, time and currency calls, and
 * reads the answers that need more than decoding. The server time and currency URLs go out
 * unsigned, the others signed. The active competition's answer is turned into an end time on the
 * local clock, which also sets how long the request stays in the memory cache. A later request
 * with the same cache key takes over that end time and answer.
 */
#include "backend/LeaderboardRequests.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "backend/QZRequestCache.h"
#include "backend/UrlBuilder.h"
#include "engine/core/Clock.h"

using Backend = QZServerRequestsBackend;
using UrlBuilder = Backend::UrlBuilder;

namespace {

int32_t LeadVersion() {
    const QZServerConstants* constants = QZServerConstants::instance();
    // Falling back to 0 lets a request be constructed without a configuration; GetUrl is where one
    // becomes necessary.
    return constants ? constants->leadVersion : 0;
}

// The parameters the two leaderboard calls share, up to topEntries; `segmented` adds the rows per range.
template <class R>
std::string LeadUrl(const R& lead, const std::string& path, bool segmented) {
    // Both request classes are read by field name alone, so a field renamed in one of them has to
    // be renamed in the other and here.
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + path);
    builder.addParams("app", lead.app)
        .addParams("pid", lead.pid)
        .addParams("sR", lead.sR)
        .addParams("country", lead.country)
        .addParams("res", "protobuf")
        .addParams("distAroundPlayer", lead.distAroundPlayer)
        .addParams("topEntries", lead.topEntries);
    if (segmented) builder.addParams("maxEntriesPerLead", constants.maxEntriesPerLead);
    builder.addParams("leadTotalEntries", lead.leadTotalEntries).addParams("lv", lead.version);
    // A negative comp or e means "not set" and is left out; 0 is sent.
    if (lead.comp >= 0) builder.addParams("comp", lead.comp);
    if (lead.e >= 0) builder.addParams("e", lead.e);
    return builder.SignWith(QZServerConstants::Required());
}

std::string Trimmed(const std::string& text) {
    // The parameter is unsigned char because std::isspace is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(text.begin(), text.end(), blank);
    auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    // For " USD " first is at index 1 and last at index 4, which gives "USD". For blank text first
    // is the end and last the beginning, so the test fails and the result is empty.
    return first < last ? std::string(first, last) : std::string();
}

}  // namespace

std::chrono::system_clock::time_point Backend::GetDateTimeCompEnd(int64_t seconds) {
    // The argument is a distance from now, not a moment: 90 gives a time ninety seconds ahead. The
    // result is on the LocalNow clock, so it has to be compared with LocalNow, as
    // timeSpanTillEndOfCompetition does.
    return engine::Clock::LocalNow() + std::chrono::seconds(seconds);
}

Backend::LeaderboardsRequest::LeaderboardsRequest(int32_t level, std::string countryName)
    : app(QZServerConstants::AppNameOrEmpty()),
      sR(level),
      country(std::move(countryName)),
      version(LeadVersion()) {}

std::string Backend::LeaderboardsRequest::GetUrl() {
    return LeadUrl(*this, QZServerConstants::Required().leadUrlPath, false);
}

Backend::SegmentedLeaderboardsRequest::SegmentedLeaderboardsRequest(int32_t level, std::string countryName)
    : app(QZServerConstants::AppNameOrEmpty()),
      sR(level),
      country(std::move(countryName)),
      version(LeadVersion()) {}

std::string Backend::SegmentedLeaderboardsRequest::GetUrl() {
    return LeadUrl(*this, QZServerConstants::Required().getSegmentedLeaderboards, true);
}

Backend::ServerRequest::TimeSpan Backend::ActiveCompetitionRequest::timeSpanTillEndOfCompetition() const {
    return endTime - engine::Clock::LocalNow();
}

std::string Backend::ActiveCompetitionRequest::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.getActiveCompetitionUrlPath);
    builder.addParams("app", constants.appName);
    return builder.SignWith(QZServerConstants::Required());
}

void Backend::ActiveCompetitionRequest::ParseResponse(const std::string& bytes) {
    // The base has to parse first, since response() is read right after it. Without a message
    // endTime keeps its former value.
    ProtoRequest<CompetitionMessage>::ParseResponse(bytes);
    if (CompetitionMessage* message = response()) endTime = GetDateTimeCompEnd(message->compEndTimestamp);
}

void Backend::ActiveCompetitionRequest::CacheResults(engine::net::HttpTransfer& transfer) {
    // Only a request owned by a caller can stand in the cache; the entry lasts as long as the competition.
    // A competition already over gives an entry already expired, which is not kept at all.
    std::shared_ptr<ActiveCompetitionRequest> self = weak_from_this().lock();
    const TimeSpan timeToLive = timeSpanTillEndOfCompetition();
    if (!self || !response() || timeToLive <= TimeSpan::zero()) return;
    // The request itself is stored because the answer's seconds count from its arrival. With 600
    // seconds left, parsing the same bytes again 200 seconds later would put the end 200 seconds
    // too late; the stored endTime stays right.
    QZRequestCache::instance().Put(GetCacheKey(transfer.Url()), self, timeToLive);
}

bool Backend::ActiveCompetitionRequest::TryGetFromMemoryCache(const std::string& url) {
    auto cached = QZRequestCache::instance().Get<std::shared_ptr<ActiveCompetitionRequest>>(GetCacheKey(url));
    if (!cached || !*cached) return false;
    // The cached entry can be this very request when it is run again; its fields then already hold
    // the answer.
    if (cached->get() != this) {
        endTime = (*cached)->endTime;
        responseObj = (*cached)->responseObj;
    }
    status = RequestStatus::Success;
    return true;
}

Backend::GetPlayerPositionsRequest::GetPlayerPositionsRequest() : app(QZServerConstants::AppNameOrEmpty()) {}

void Backend::GetPlayerPositionsRequest::AddData(const PlayerPositions* positions) {
    // A null list clears `data`, so the payload of an earlier call does not linger.
    data = positions ? ProtoIO::SerializeToByte64(positions) : std::string();
}

PlayerPositions Backend::GetPlayerPositionsRequest::GetRequestData() const {
    std::optional<PlayerPositions> decoded;
    // Both the result and the optional are tested before the dereference; if either fails, the
    // caller gets an empty list.
    if (!ProtoIO::LoadFromBase64String<PlayerPositions>(data, decoded) || !decoded) return PlayerPositions{};
    return *decoded;
}

std::string Backend::GetPlayerPositionsRequest::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.getPlayerPositionList);
    builder.addParams("app", app).addParams("pid", pid).addParams("res", "protobuf").addData(data);
    return builder.SignWith(QZServerConstants::Required());
}

Backend::UpdateRequest::UpdateRequest(int32_t level, std::optional<std::string> name, std::string countryName)
    : app(QZServerConstants::AppNameOrEmpty()),
      sR(level),
      n(std::move(name)),
      c(std::move(countryName)),
      version(LeadVersion()) {}

std::string Backend::UpdateRequest::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.updateUrlPath);
    // The nonce is read here, so it has to be set before the URL is made.
    builder.addParams("app", app)
        .addParams("pid", pid)
        .addParams("sR", sR)
        .addParams("c", c)
        .addParams("nonce", nonce)
        .addParams("rank2", rank2)
        .addParams("lv", version);
    // Absent or empty texts are left out instead of being sent as empty parameters. A negative s
    // is left out too, while s = 0 is sent.
    if (n && !n->empty()) builder.addParams("n", n);
    if (s >= 0) builder.addParams("s", s);
    if (imageUrl && !imageUrl->empty()) builder.addParams("image", imageUrl);
    if (room && !room->empty()) builder.addParams("room", room);
    return builder.SignWith(QZServerConstants::Required());
}

Backend::AppDataPositionsRequest::AppDataPositionsRequest() : appName(QZServerConstants::AppNameOrEmpty()) {}

void Backend::AppDataPositionsRequest::AddNames(const std::vector<std::string>& names) {
    for (const std::string& name : names) AddName(name);
}

std::string Backend::AppDataPositionsRequest::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    std::string joined;
    // The comma goes in front of a name once something has been joined: "a", "b", "c" become
    // "a,b,c". No names give an empty parameter value.
    for (const std::string& name : positionNames) joined += (joined.empty() ? "" : ",") + name;
    UrlBuilder builder(constants.urlBase + constants.getPositionPath);
    builder.addParams("app", appName).addParams("pid", pid).addParams("name", joined);
    return builder.SignWith(QZServerConstants::Required());
}

std::string Backend::ServerTimeRequest::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    return UrlBuilder(constants.urlBase + constants.timeUrlPath).ToString();
}

void Backend::ServerTimeRequest::ParseResponse(const std::string& bytes) {
    // The raw text is kept even when it is not a number, so callers have to test isTimeValid
    // before they use currentTime.
    responseObj = bytes;
    int64_t milliseconds = 0;
    const char* end = bytes.data() + bytes.size();
    auto [stop, error] = std::from_chars(bytes.data(), end, milliseconds);
    // from_chars stops at the first character that does not fit, so the whole text has to be
    // consumed. "1500" is accepted and gives 1.5 seconds after the clock's epoch; "1500ms", "
    // 1500", empty text and numbers too large for 64 bits are rejected.
    if (bytes.empty() || error != std::errc() || stop != end) return;
    currentTime = std::chrono::system_clock::time_point{} + std::chrono::milliseconds(milliseconds);
    isTimeValid = true;
}

// A given name loses its surrounding white space; an absent one stays absent and does not become
// an empty string.
Backend::ExchangeCurrencyRequest::ExchangeCurrencyRequest(double value, std::optional<std::string> name)
    : currency(name ? std::optional<std::string>(Trimmed(*name)) : std::nullopt), amount(value) {
    cache = CacheStategy::DontCache;
}

std::string Backend::ExchangeCurrencyRequest::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.exchangeCurrencyPath);
    builder.addParams("currency", currency).addParams("amount", amount);
    return builder.ToString();
}
