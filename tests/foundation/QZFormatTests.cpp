/*
 * Checks the text formatting helpers for prices, scores, winnings, times, names, ranks,
 * percentages and lists. Most tests pass in a value and compare the exact text, including spaces
 * at the end, with the cases placed at the edges: zero, negatives, the largest int, missing text
 * and thresholds. Two depend on outside state: the name placeholder asks an installed service for
 * the player's name, and the random pick uses the engine's seeded generator.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <set>

#include "engine/core/Random.h"
#include "foundation/QZFormat.h"
#include "tests/support/TestSupport.h"

using namespace std::chrono;

namespace {

TEST(QZFormat, PriceAndScore) {
    // Thousands are set apart by spaces, and rem pads the first group to three digits, so 1234
    // becomes "001 234". Grouping stops at the millions, which is why the largest int starts with
    // "2147", and negative prices aren't grouped at all.
    struct Case {
        int price;
        bool rem;
        const char* text;
    } prices[] = {
        {5, false, "5"},
        {5, true, "005"},
        {999, false, "999"},
        {1234, false, "1 234"},
        {1234, true, "001 234"},
        {999999, false, "999 999"},
        {1000000, false, "1 000 000"},
        {1005000, false, "1 005 000"},
        {2000000, false, "2 000 000"},
        {1000005, false, "1 000 005"},
        {1000999, false, "1 000 999"},
        {12345678, true, "012 345 678"},
        {INT_MAX, false, "2147 483 647"},
        {-5, false, "-5"},
        {-5, true, "-005"},
        {-12345, false, "-12345"},
    };
    for (const auto& c : prices) EXPECT_EQ(QZFormat::FormatPrice(c.price, c.rem), c.text) << c.price;

    struct ScoreCase {
        int score;
        const char* text;
    } scores[] = {{1234567, "1,234,567"}, {1000005, "1,000,005"}, {2000000, "2,000,000"}, {999, "999"}};
    for (const auto& c : scores) EXPECT_EQ(QZFormat::FormatScore(c.score), c.text) << c.score;
}

TEST(QZFormat, Winnings) {
    // The second and third arguments are the amounts from which "M" and "k" apply. The division
    // drops the remainder: 1500000 gives 1M and 25999 gives 25k.
    EXPECT_EQ(QZFormat::FormatWinnings(1500000, 1000000, 10000), "1M");
    EXPECT_EQ(QZFormat::FormatWinnings(25999, 1000000, 10000), "25k");
    EXPECT_EQ(QZFormat::FormatWinnings(9999, 1000000, 10000), "9999");
    // The threshold itself already counts, while 9999 above is printed in full.
    EXPECT_EQ(QZFormat::FormatWinnings(10000, 1000000, 10000), "10k");
}

TEST(QZFormat, TimeSpans) {
    EXPECT_EQ(QZFormat::FormatTime(0), "00");
    EXPECT_EQ(QZFormat::FormatTime(9), "09");
    EXPECT_EQ(QZFormat::FormatTime(10), "10");

    EXPECT_EQ(QZFormat::FormatTimeSpan(seconds(90)), "01:30");
    EXPECT_EQ(QZFormat::FormatTimeSpan(hours(3) + minutes(2) + seconds(1)), "03:02:01");
    // From 24 hours on, a days field is put in front, so 50 hours read as 02 days and 02 hours.
    EXPECT_EQ(QZFormat::FormatTimeSpan(hours(24) + minutes(5)), "01:00:05:00");
    EXPECT_EQ(QZFormat::FormatTimeSpan(hours(50) + seconds(7)), "02:02:00:07");
    // Part seconds are dropped: 59.999 s stays at 59 and doesn't round up to a minute.
    EXPECT_EQ(QZFormat::FormatTimeSpan(milliseconds(59999)), "00:59");

    EXPECT_EQ(QZFormat::FormatTimeSpanHuman(hours(1) + minutes(2) + seconds(5), "h", "m", "s", false),
              "1h 2m 5s");
    // Units that are zero are left out, but the space after the minutes stays.
    EXPECT_EQ(QZFormat::FormatTimeSpanHuman(minutes(2), "h", "m", "s", false), "2m ");
    EXPECT_EQ(QZFormat::FormatTimeSpanHuman(seconds(5), "h", "m", "s", true), "5s");
    // The last argument puts "and" before the seconds, though only when a larger unit comes first;
    // 5 s alone stays "5s".
    EXPECT_EQ(QZFormat::FormatTimeSpanHuman(minutes(2) + seconds(5), "h", "m", "s", true), "2m and 5s");
    // 26 hours split into 1 day and 2 hours. The "d" is built in, while the other units come from
    // the caller.
    EXPECT_EQ(QZFormat::FormatTimeSpanHuman(hours(26), " hours", " min", " sec", true), "1d 2 hours ");
    EXPECT_EQ(QZFormat::FormatTimeSpanHuman(seconds(0), "h", "m", "s", true), "");
}

TEST(QZFormat, Names) {
    EXPECT_EQ(QZFormat::FirstName(std::nullopt), "");
    EXPECT_EQ(QZFormat::FirstName("  anna  maria "), "anna");
    EXPECT_EQ(QZFormat::FirstName("\tbob\n"), "bob");
    EXPECT_EQ(QZFormat::ScoreNameFormat("  anna  maria "), "ANNA");

    // Missing text stays missing here, whereas FirstName turns it into an empty string.
    EXPECT_EQ(QZFormat::FirstLetterToUpper(std::nullopt), std::nullopt);
    EXPECT_EQ(QZFormat::FirstLetterToUpper(""), "");
    EXPECT_EQ(QZFormat::FirstLetterToUpper("a"), "A");
    EXPECT_EQ(QZFormat::FirstLetterToUpper("anna maria"), "Anna maria");
    EXPECT_EQ(QZFormat::FirstLetterToUpper("\xC3\xA9t\xC3\xA9"), "\xC3\xA9t\xC3\xA9");  // left as it is
}

// Gives the name it holds.
class FixedPlayerName : public PlayerNameSource {
public:
    std::string name;
    std::string PlayerName() override { return name; }
};

TEST(QZFormat, FormatTextPutsInThePlayersName) {
    FixedPlayerName player;
    // Declared after the player it refers to, so it is destroyed first and never outlives it.
    testsupport::ServiceDouble<PlayerNameSource> installed(player);
    player.name = "You";
    EXPECT_EQ(QZFormat::FormatText("Well done [name]!"), "Well done You!");
    player.name = "lucia";
    // The name gets a capital first letter, and each placeholder in the text is replaced.
    EXPECT_EQ(QZFormat::FormatText("[name], [name]"), "Lucia, Lucia");
    EXPECT_EQ(QZFormat::FormatText("no name"), "no name");
    EXPECT_EQ(QZFormat::FormatText(std::nullopt), std::nullopt);
    // A name holding the placeholder is put in once, not expanded again.
    player.name = "[name]";
    EXPECT_EQ(QZFormat::FormatText("hi [name]"), "hi [name]");
}

TEST(QZFormat, SmallFormats) {
    struct Case {
        int rank;
        const char* text;
    } ranks[] = {{0, "0"}, {1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}, {21, "21th"}};
    for (const auto& c : ranks) EXPECT_EQ(QZFormat::FormatRank(c.rank), c.text);

    EXPECT_EQ(QZFormat::SingularPlural("ball", "balls", 1), "ball");
    EXPECT_EQ(QZFormat::SingularPlural("ball", "balls", 0), "balls");
    EXPECT_EQ(QZFormat::IndexName(42), "00042");
    EXPECT_EQ(QZFormat::IndexName(123456), "123456");
    // The share is wins over all games: 1 / (1 + 3) = 0.25. No games at all gives 0 instead of a
    // division by zero.
    EXPECT_FLOAT_EQ(QZFormat::WinPercent(1, 3), 0.25f);
    EXPECT_FLOAT_EQ(QZFormat::WinPercent(0, 0), 0);
    // The sum of the two doesn't fit in an int, so it has to be formed in a wider type.
    EXPECT_FLOAT_EQ(QZFormat::WinPercent(INT_MAX, INT_MAX), 0.5f);
    // 25.6 is cut towards zero, which gives -25 rather than -26 for the negative value.
    EXPECT_EQ(QZFormat::FormatPercent(0.256f), "25");
    EXPECT_EQ(QZFormat::FormatPercent(-0.256f), "-25");
    // A result beyond the int range is held at the largest int; converting such a float directly
    // is undefined.
    EXPECT_EQ(QZFormat::FormatPercent(1e30f), std::to_string(INT_MAX));

    // An empty part at the start adds no separator, but one after some text does, as "a,,b" shows.
    EXPECT_EQ(QZFormat::Implode({"", "a", "b"}, ","), "a,b");
    EXPECT_EQ(QZFormat::Implode({"a", "", "b"}, ","), "a,,b");
    EXPECT_EQ(QZFormat::Implode({}, ","), "");
}

TEST(QZFormat, RandomFromPicksEveryElementAndNoneOfNothing) {
    EXPECT_EQ(QZFormat::RandomFrom({}), std::nullopt);
    // The fixed seed makes the draws repeatable. With 200 draws from three elements, missing one
    // is practically impossible for an even pick.
    engine::Random::Seed(4);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(*QZFormat::RandomFrom({"a", "b", "c"}));
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

}  // namespace
