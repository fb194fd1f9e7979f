/*
 * Collects query parameters for a backend URL and signs the result. Build writes the single values
 * in the order they were added and then the lists, so the order of calls shapes the text that is
 * signed. SignAndToString adds the public key, hashes path, query, data and private key together,
 * and appends the hash as "sig". Paths, data and parameters must therefore all be in place before
 * signing.
 */
#include "backend/UrlBuilder.h"

#include <charconv>
#include <chrono>
#include <stdexcept>

#include "backend/Hash.h"
#include "backend/QZServerConstants.h"
#include "engine/core/Clock.h"
#include "engine/net/Uri.h"
#include "foundation/QZDebug.h"

using UrlBuilder = QZServerRequestsBackend::UrlBuilder;

namespace {

template <class Number>
std::string NumberText(Number value) {
    // Ample for the shortest exact form of a float or double, so the error code is not looked at.
    // std::to_chars ignores the locale, so the decimal sign is always a point.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

template <class Entries>
void RefuseRepeat(const Entries& entries, const std::string& name) {
    // Throws before anything is added, so the builder is unchanged after a refusal.
    for (const auto& entry : entries)
        if (entry.first == name) throw std::invalid_argument("The parameter " + name + " is added twice");
}

void AppendPair(std::string& url, bool& first, const std::string& name, const std::string& value) {
    url += first ? '?' : '&';
    first = false;
    url += name;
    url += '=';
    // Only the value is escaped; names must already be fit for a URL.
    url += engine::net::Uri::EscapeDataString(value);
}

// Every match of "http(s)?://[^/]+" removed: what is left of a URL is its path and query.
std::string WithoutSchemeAndHost(std::string text) {
    size_t at = 0;
    while ((at = text.find("http", at)) != std::string::npos) {
        size_t rest = at + 4;
        if (rest < text.size() && text[rest] == 's' && text.compare(rest + 1, 3, "://") == 0) ++rest;
        if (text.compare(rest, 3, "://") != 0) {
            ++at;
            continue;
        }
        size_t hostEnd = text.find('/', rest + 3);
        // With no later "/" the match runs to the end of the text, a query included.
        if (hostEnd == std::string::npos) hostEnd = text.size();
        if (hostEnd == rest + 3) {
            ++at;
            continue;
        }
        // `at` stays put, because the text that moves up to this place may begin another match.
        text.erase(at, hostEnd - at);
    }
    return text;
}

}  // namespace

UrlBuilder::UrlBuilder(std::string base) : urlBase(std::move(base)) {
    // The time is taken at construction, not at signing, so a builder kept for later sends an old
    // timestamp.
    addParams("timestamp", TimestampText());
    addParams("run_platform", "android");
}

UrlBuilder& UrlBuilder::addParams(const std::string& name, const std::optional<std::string>& value) {
    RefuseRepeat(paramPairs, name);
    // An absent value is kept here but left out by Build, while an empty text is written as
    // "name=".
    paramPairs.emplace_back(name, value);
    return *this;
}

UrlBuilder& UrlBuilder::addParams(const std::string& name, const char* value) {
    // A null pointer becomes an absent value; std::string cannot be made from one.
    return addParams(name, value ? std::optional<std::string>(value) : std::nullopt);
}

UrlBuilder& UrlBuilder::addParams(const std::string& name, int32_t value) {
    return addParams(name, std::optional<std::string>(std::to_string(value)));
}

UrlBuilder& UrlBuilder::addParams(const std::string& name, double value) {
    return addParams(name, std::optional<std::string>(NumberText(value)));
}

UrlBuilder& UrlBuilder::addParams(const std::string& name, float value) {
    // Kept apart from the double overload so that 0.1f is written "0.1" and not with the extra
    // digits that widening would bring out.
    return addParams(name, std::optional<std::string>(NumberText(value)));
}

UrlBuilder& UrlBuilder::addParams(const std::string& name,
                                  const std::vector<std::optional<std::string>>& values) {
    RefuseRepeat(paramListPairs, name);
    paramListPairs.emplace_back(name, values);
    return *this;
}

UrlBuilder& UrlBuilder::addParams(const std::string& name, const std::vector<std::string>& values) {
    return addParams(name, std::vector<std::optional<std::string>>(values.begin(), values.end()));
}

UrlBuilder& UrlBuilder::addPath(const std::string& path) {
    urlBase += path;
    return *this;
}

UrlBuilder& UrlBuilder::addData(std::string text) {
    data = std::move(text);
    return *this;
}

std::string UrlBuilder::ToString() const {
    return Build(false);
}

std::string UrlBuilder::SignWith(const QZServerConstants& constants) {
    return SignAndToString(constants.publicKey, constants.privateKey);
}

std::string UrlBuilder::SignAndToString(const std::string& publicKey, const std::string& privateKey) {
    // A second signing of the same builder throws here, since "ap" is already present.
    addParams("ap", publicKey);
    std::string url = Build(true);
    std::string signature = Hash::getHashSha256(WithoutSchemeAndHost(url) + data + privateKey);
    // "&" always fits, because the constructor's pairs have already put a "?" into the URL. The
    // signature itself is not part of the hashed text.
    return url + "&sig=" + engine::net::Uri::EscapeDataString(signature);
}

std::string UrlBuilder::Build(bool signing) const {
    std::string url = urlBase;
    bool first = true;
    for (const auto& [name, value] : paramPairs) {
        // When signing, an absent single value is logged and skipped, but an absent list item
        // throws. ToString skips both silently.
        if (!value) {
            if (signing) QZDebug::Log("Problem with key = " + name + " value: \"\"");
            continue;
        }
        AppendPair(url, first, name, *value);
    }
    for (const auto& [name, items] : paramListPairs) {
        for (const auto& item : items) {
            if (item)
                AppendPair(url, first, name, *item);
            else if (signing)
                throw std::invalid_argument("The list parameter " + name + " has an absent item");
        }
    }
    return url;
}

std::string UrlBuilder::TimestampText() {
    using namespace std::chrono;
    // Rounded down to whole seconds, and the day below likewise, so the time of day is never
    // negative.
    auto now = floor<seconds>(engine::Clock::UtcNow());
    auto day = floor<days>(now);
    year_month_day date(day);
    hh_mm_ss time(now - day);
    int hour = static_cast<int>(time.hours().count());
    // Hour 0 reads 12 AM, 12 reads 12 PM and 13 reads 1 PM. Month, day and hour carry no leading
    // zero, minutes and seconds do: 13:05:09 gives "1:05:09 PM".
    int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    auto twoDigits = [](long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return std::to_string(unsigned(date.month())) + "/" + std::to_string(unsigned(date.day())) + "/" +
           std::to_string(int(date.year())) + " " + std::to_string(hour12) + ":" +
           twoDigits(time.minutes().count()) + ":" + twoDigits(time.seconds().count()) +
           (hour < 12 ? " AM" : " PM");
}
