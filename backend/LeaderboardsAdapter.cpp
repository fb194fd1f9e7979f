/*
 * Turns decoded leaderboard records into boards with one common interface, and prize records into
 * amounts per currency. Each constructor first secures a record, making an empty one for null,
 * then wraps its boards by raw pointer and copies the competition index and end time. Since the
 * boards point into the record's vectors, those vectors must not grow or shrink afterwards. Prize
 * lists of plain boards are converted on demand, and the reward text passes through Split and
 * ParseInt32 on the way.
 */
#include "backend/LeaderboardsAdapter.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>

#include "engine/core/Random.h"
#include "foundation/QZUID.h"

namespace {

// Keeps empty pieces: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece, so
// the result is never an empty list.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A decimal whole number with an optional sign and white space around it, within 32 bits.
std::optional<int32_t> ParseInt32(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    std::string digits = text.substr(begin, end - begin);
    if (digits.empty()) return std::nullopt;
    size_t first = (digits[0] == '+' || digits[0] == '-') ? 1 : 0;
    if (first == digits.size()) return std::nullopt;
    // strtoll stops quietly at the first character it can't read and would take "12x" as 12, so
    // anything but digits after the sign is refused here.
    for (size_t i = first; i < digits.size(); ++i)
        if (digits[i] < '0' || digits[i] > '9') return std::nullopt;
    // strtoll sets errno on overflow but doesn't clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    long long value = std::strtoll(digits.c_str(), nullptr, 10);
    if (errno == ERANGE || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

// Adds in 64 bits and then limits the result, so 2147483647 + 1 stays 2147483647 instead of
// wrapping to a negative amount.
int32_t ClampedSum(int64_t a, int64_t b) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

LeaderboardsAdapter::ClientPrize::ClientPrize(const Lead_Leaderboard_Prize* record) {
    // Without a record the prize stays unset and the amounts stay 0, which index() and name()
    // answer with 0 and "".
    if (!record) return;
    prize = *record;
    // Coins and cash add the record's own field to the pair in the reward text, while tokens come
    // from the text alone. With prize_coins 10 and rewards "coins=5,tokens=2" this gives 15 coins
    // and 2 tokens.
    coins = ClampedSum(record->prize_coins, GetInt("coins", record->rewards));
    cash = ClampedSum(record->prize_cash, GetInt("qzdollars", record->rewards));
    tokens = GetInt("tokens", record->rewards);
}

int32_t LeaderboardsAdapter::ClientPrize::GetInt(const std::string& key,
                                                 const std::optional<std::string>& rewards) {
    if (!rewards) return 0;
    for (const std::string& part : Split(*rewards, ',')) {
        std::vector<std::string> pieces = Split(part, '=');
        // Keys aren't trimmed, so in "cash=1, coins=5" the key is " coins" and doesn't match
        // "coins". A part with two equals signs splits into three pieces and is passed over. The
        // first match decides: if its number can't be read the answer is 0, even when a later pair
        // has the same key.
        if (pieces.size() == 2 && pieces[0] == key) return ParseInt32(pieces[1]).value_or(0);
    }
    return 0;
}

const std::vector<LeaderboardsAdapter::ClientPrize>&
LeaderboardsAdapter::SingleNonSegmentedLeaderboard::prizes() {
    if (leaderboard->prizes.empty()) return emptyPrizes;
    // The converted list is kept between calls and rebuilt when its length differs from the
    // record's. A rebuild invalidates references to elements handed out earlier.
    if (clientPrizes.size() != leaderboard->prizes.size()) {
        clientPrizes.clear();
        for (const Lead_Leaderboard_Prize& prize : leaderboard->prizes) clientPrizes.emplace_back(&prize);
    }
    return clientPrizes;
}

bool LeaderboardsAdapter::SingleSegmentedLeaderboard::isEmpty() const {
    // A board without any ranges counts as empty too, as all_of is true for an empty sequence; one
    // player in one range is enough to make it not empty.
    return std::all_of(
        leaderboard->rankRange.begin(), leaderboard->rankRange.end(),
        [](const Lead_SegmentedLeaderboard_RankRange& range) { return range.players.empty(); });
}

LeaderboardsAdapter::LeaderboardsAdapter(std::shared_ptr<CombinationLeads> leads)
    : combination_(std::move(leads)) {
    if (!combination_) combination_ = std::make_shared<CombinationLeads>();
    // Boards with ranges come first and plain ones follow, so a position in `leaderboards` isn't a
    // position in either source list.
    for (Lead_SegmentedLeaderboard& board : combination_->segmentedLeaderboards)
        leaderboards.push_back(std::make_shared<SingleSegmentedLeaderboard>(&board));
    for (Lead_Leaderboard& board : combination_->nonSegmentedLeaderboards)
        leaderboards.push_back(std::make_shared<SingleNonSegmentedLeaderboard>(&board));
    competitionIndex = combination_->competitionIndex;
    compEndTimestamp = combination_->compEndTimestamp;
}

LeaderboardsAdapter::LeaderboardsAdapter(std::shared_ptr<Lead> lead) : lead_(std::move(lead)) {
    if (!lead_) lead_ = std::make_shared<Lead>();
    for (Lead_Leaderboard& board : lead_->leaderboards)
        leaderboards.push_back(std::make_shared<SingleNonSegmentedLeaderboard>(&board));
    competitionIndex = lead_->competitionIndex;
    compEndTimestamp = lead_->compEndTimestamp;
}

LeaderboardsAdapter LeaderboardsAdapter::CreateTestSegmentedLeaderboard() {
    auto leads = std::make_shared<CombinationLeads>();
    leads->compEndTimestamp = 604800;
    leads->competitionIndex = 0;
    Lead_SegmentedLeaderboard board;
    // Each offset is the sum of the counts before it, so the indices run on from 0 to 22 across
    // the ranges and the scores fall by 10 a place, from 10000 to 9780.
    auto addRange = [&board](const std::string& name, int count, int offset) {
        Lead_SegmentedLeaderboard_RankRange range;
        range.name = name;
        range.prizes = Lead_Leaderboard_Prize{};
        int score = 10000 - offset * 10;
        for (int k = 0; k < count; ++k, score -= 10) {
            Lead_Leaderboard_Ranking ranking;
            ranking.leaderboardIndex = offset + k;
            ranking.country = "ireland";
            ranking.name = "Test User";
            ranking.score = std::to_string(score);
            ranking.stars = std::to_string(engine::Random::Range(400, 2800));
            ranking.playerId = QZUID::NewGuid();
            range.players.push_back(std::move(ranking));
        }
        board.rankRange.push_back(std::move(range));
    };
    addRange("First Place", 1, 0);
    addRange("Second Place", 1, 1);
    addRange("Third Place", 1, 2);
    addRange("Top 5%", 10, 3);
    addRange("Top 10%", 10, 13);
    // Copies the fourth player of "Top 5%", with index 3 + 3 = 6 and score 9940, so the ranges
    // must have been added by now.
    board.player = board.rankRange[3].players[3];
    Lead_Leaderboard_Prize winnings;
    winnings.name = "Top 5%";
    winnings.prize_cash = 10;
    winnings.prize_coins = 10;
    board.winnings = winnings;
    board.name = "World";
    leads->segmentedLeaderboards.push_back(std::move(board));
    // The boards point into the shared record and not into the adapter, so they stay valid when
    // the adapter is moved.
    return LeaderboardsAdapter(std::move(leads));
}
