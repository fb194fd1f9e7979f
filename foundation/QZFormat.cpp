/*
 * Turns names, numbers and time spans into display text with stateless helpers. Prices and scores
 * share one grouping routine and differ only in the separator, while both time span formats start
 * from the same split into days, hours, minutes and seconds. Only FormatText and RandomFrom reach
 * outside, for the player's name and a random number.
 */
#include "foundation/QZFormat.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Random.h"

namespace {

bool IsWhiteSpace(char c) {
    // A fixed ASCII set, so the locale has no influence and bytes of multi-byte characters are not
    // trimmed.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && IsWhiteSpace(s[b])) ++b;
    while (e > b && IsWhiteSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Number of UTF-8 characters (lead bytes).
size_t CharCount(const std::string& s) {
    // Continuation bytes look like 10xxxxxx and are skipped, so the two bytes C3 A9 count as one
    // character.
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Padded(int64_t value, size_t digits) {
    // The sign is set aside so that zeros go between it and the digits: -7 with five digits gives
    // -00007. The 64-bit parameter lets even the smallest int be negated.
    std::string d = std::to_string(value < 0 ? -value : value);
    if (d.size() < digits) d.insert(0, digits - d.size(), '0');
    return value < 0 ? "-" + d : d;
}

std::string Grouped(int price, bool rem, const std::string& sep) {
    if (price > 999999) {
        int millions = price / 1000000;
        // The remainder is formatted with rem on, so its leading group keeps its zeros: 12034567
        // splits into 12 and 34567, giving 12,034,567. A remainder below 1000 would yield a single
        // group in the recursion, so the thousands group is written out here: 1000005 becomes
        // 1,000,005.
        int r = price % 1000000;
        std::string head = rem ? Padded(millions, 3) : std::to_string(millions);
        std::string tail;
        if (r >= 1000)
            tail = Grouped(r, true, sep);
        else if (r > 0)
            tail = "000" + sep + Padded(r, 3);
        else
            tail = "000" + sep + "000";
        return head + sep + tail;
    }
    if (price >= 1000) {
        int thousands = price / 1000;
        return (rem ? Padded(thousands, 3) : std::to_string(thousands)) + sep + Padded(price % 1000, 3);
    }
    return rem ? Padded(price, 3) : std::to_string(price);
}

}  // namespace

std::string QZFormat::FirstName(const std::optional<std::string>& name) {
    if (!name) return "";
    // Trimming comes first, since a leading blank would otherwise end the name at length zero: "
    // Ann Lee" gives "Ann".
    std::string trimmed = Trim(*name);
    size_t blank = trimmed.find(' ');
    return blank == std::string::npos ? trimmed : trimmed.substr(0, blank);
}

std::string QZFormat::ScoreNameFormat(const std::optional<std::string>& name) {
    return ToUpper(FirstName(name));
}

std::string QZFormat::ToUpper(std::string s) {
    // toupper is undefined for negative values other than EOF, hence the cast through unsigned
    // char.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::optional<std::string> QZFormat::FirstLetterToUpper(const std::optional<std::string>& str) {
    if (!str) return std::nullopt;
    // Covers the empty string too, so result[0] below always exists.
    if (CharCount(*str) < 2) return ToUpper(*str);
    std::string result = *str;
    result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
    return result;
}

std::optional<std::string> QZFormat::FormatText(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    static const std::string placeholder = "[name]";
    std::string result = *text;
    size_t at = result.find(placeholder);
    if (at == std::string::npos) return result;
    // The name is fetched only once a placeholder is found, so plain texts do not need the
    // service.
    std::string name = FirstLetterToUpper(Service<PlayerNameSource>::Get().PlayerName()).value_or("");
    while (at != std::string::npos) {
        result.replace(at, placeholder.size(), name);
        // The search resumes behind the inserted name. A name that itself holds "[name]" is
        // therefore not expanded again, which would loop forever.
        at = result.find(placeholder, at + name.size());
    }
    return result;
}

std::string QZFormat::FormatRank(int rank) {
    switch (rank) {
        case 0:
            return "0";
        case 1:
            return "1st";
        case 2:
            return "2nd";
        case 3:
            return "3rd";
        default:
            return std::to_string(rank) + "th";
    }
}

std::string QZFormat::SingularPlural(const std::string& singular, const std::string& plural, int number) {
    return number == 1 ? singular : plural;
}

std::string QZFormat::IndexName(int index) {
    return Padded(index, 5);
}

std::string QZFormat::FormatWinnings(int winnings, int minForM, int minForK) {
    // Millions are tested first, and the division truncates: with minForM at 1000000, 1999999
    // gives "1M".
    if (winnings >= minForM) return std::to_string(winnings / 1000000) + "M";
    if (winnings >= minForK) return std::to_string(winnings / 1000) + "k";
    return std::to_string(winnings);
}

std::optional<std::string> QZFormat::RandomFrom(const std::vector<std::string>& variants) {
    if (variants.empty()) return std::nullopt;
    return variants[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(variants.size())))];
}

std::string QZFormat::FormatPrice(int price, bool rem) {
    return Grouped(price, rem, " ");
}

std::string QZFormat::FormatScore(int price, bool rem) {
    return Grouped(price, rem, ",");
}

float QZFormat::WinPercent(int wins, int loses) {
    // The 64-bit sum can't overflow for two ints. The result is a fraction, not a percentage: 3
    // wins and 1 loss give 0.75.
    int64_t sum = static_cast<int64_t>(wins) + loses;
    if (sum == 0) return 0;
    return static_cast<float>(static_cast<double>(wins) / static_cast<double>(sum));
}

std::string QZFormat::FormatPercent(float p) {
    // Takes a fraction and cuts the decimals without rounding: 0.756 gives "75", with no percent
    // sign.
    double v = std::trunc(static_cast<double>(p) * 100);
    // Out-of-range values saturate rather than overflow the conversion.
    if (std::isnan(v)) return "0";
    if (v >= std::numeric_limits<int>::max()) return std::to_string(std::numeric_limits<int>::max());
    if (v <= std::numeric_limits<int>::min()) return std::to_string(std::numeric_limits<int>::min());
    return std::to_string(static_cast<int>(v));
}

std::string QZFormat::Implode(const std::vector<std::string>& list, const std::string& glue) {
    std::string result;
    for (const auto& s : list) {
        // The test looks at the text built so far, not at the position: "", "a", "", "b" with ","
        // give "a,,b".
        if (!result.empty()) result += glue;
        result += s;
    }
    return result;
}

std::string QZFormat::FormatTime(int time) {
    return (time <= 9 ? "0" : "") + std::to_string(time);
}

namespace {
struct SpanParts {
    int64_t totalSeconds, days, hours, minutes, seconds;
};
SpanParts Split(QZFormat::TimeSpan span) {
    // Whole seconds, parts truncated towards zero.
    int64_t s = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    // 90061 seconds split into 1 day, 1 hour, 1 minute and 1 second; the remainders keep each
    // smaller part within its unit.
    return {s, s / 86400, (s / 3600) % 24, (s / 60) % 60, s % 60};
}
}  // namespace

std::string QZFormat::FormatTimeSpan(TimeSpan span) {
    SpanParts p = Split(span);
    std::string result;
    // The whole span decides which parts appear, not the part itself, so a zero in the middle
    // stays: one day and five minutes give "01:00:05:00".
    if (span >= std::chrono::hours(24)) result += FormatTime(static_cast<int>(p.days)) + ":";
    if (span >= std::chrono::hours(1)) result += FormatTime(static_cast<int>(p.hours)) + ":";
    return result + FormatTime(static_cast<int>(p.minutes)) + ":" + FormatTime(static_cast<int>(p.seconds));
}

std::string QZFormat::FormatTimeSpanHuman(TimeSpan span, const std::string& hours, const std::string& minutes,
                                          const std::string& seconds, bool useAnd) {
    SpanParts p = Split(span);
    std::string result;
    // Unlike FormatTimeSpan, zero parts are left out: 3605 seconds with "h" and "s" give "1h 5s",
    // or "1h and 5s" with useAnd. A zero span gives an empty text.
    if (p.days > 0) result += std::to_string(p.days) + "d ";
    if (p.hours > 0) result += std::to_string(p.hours) + hours + " ";
    if (p.minutes > 0) result += std::to_string(p.minutes) + minutes + " ";
    if (p.seconds <= 0) return result;
    if (!result.empty() && useAnd) result += "and ";
    return result + std::to_string(p.seconds) + seconds;
}
