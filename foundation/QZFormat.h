#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "foundation/Services.h"

// The player's name for the texts that name the player; the profile answers (installed at start-up).
class PlayerNameSource {
public:
    static constexpr const char* kServiceName = "PlayerNameSource";

    virtual ~PlayerNameSource() = default;
    // The profile's name, "You" when the player has none.
    virtual std::string PlayerName() = 0;
};
BOCCE_SERVICE(PlayerNameSource);

// The game's fixed text formats for names, numbers, prices, scores, winnings and time spans.
class QZFormat {
public:
    using TimeSpan = engine::Clock::Duration;

    static std::string FirstName(const std::optional<std::string>& name);
    static std::string ScoreNameFormat(const std::optional<std::string>& name);
    // Letters outside ASCII are left as they are.
    static std::string ToUpper(std::string s);
    static std::optional<std::string> FirstLetterToUpper(const std::optional<std::string>& str);
    // Every "[name]" becomes the player's name (PlayerNameSource) with its first letter in upper case; none
    // stays none.
    static std::optional<std::string> FormatText(const std::optional<std::string>& text);
    static std::string FormatRank(int rank);
    static std::string SingularPlural(const std::string& singular, const std::string& plural, int number);
    // At least five digits, zero-padded.
    static std::string IndexName(int index);
    // "1M" and "25k" above the thresholds, else the plain number.
    static std::string FormatWinnings(int winnings, int minForM, int minForK);
    // None for an empty list.
    static std::optional<std::string> RandomFrom(const std::vector<std::string>& variants);
    // Digit groups of three separated by one blank ("1 234"); rem zero-pads the leading group.
    static std::string FormatPrice(int price, bool rem = false);
    // As FormatPrice with "," between the groups.
    static std::string FormatScore(int price, bool rem = false);
    static float WinPercent(int wins, int loses);
    static std::string FormatPercent(float p);
    // Glue goes between texts, but not after empty texts at the start.
    static std::string Implode(const std::vector<std::string>& list, const std::string& glue);
    // Two digits at least for 0..9.
    static std::string FormatTime(int time);
    // [dd:][hh:]mm:ss
    static std::string FormatTimeSpan(TimeSpan span);
    static std::string FormatTimeSpanHuman(TimeSpan span, const std::string& hours,
                                           const std::string& minutes, const std::string& seconds,
                                           bool useAnd);
};
