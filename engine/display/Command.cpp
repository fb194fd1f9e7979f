/*
 * Turns one typed line into a Command, or into the reason why it is none. Parse splits the line at
 * blanks, finds the verb by its lowered first word and checks the arguments with the number
 * helpers; it keeps no state and carries nothing out. The verbs whose text must stay as typed go
 * back to the raw line instead of the split words. LabelMatches uses the same splitting, so a
 * label and a caption are compared word by word.
 */
#include "engine/display/Command.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace engine {

namespace {
// Runs of blanks give no empty words, and a blank line gives an empty list. The casts to unsigned
// char are needed because isspace is undefined for negative char values, such as UTF-8 bytes where
// char is signed.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // Fails only when blanks end the line: for "tap " the second round has start and i both at
        // 4.
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

std::string Lower(std::string word) {
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

// A whole word that is a whole number of 0 or more.
std::optional<int> WholeNumber(const std::string& word) {
    int value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end check refuses "3x", and the error code covers words without digits and values too
    // large for an int. from_chars takes no plus sign, so "+3" is refused as well.
    if (ec != std::errc() || end != word.data() + word.size() || value < 0) return std::nullopt;
    return value;
}

// A whole word that is a finite number.
std::optional<double> Number(const std::string& word) {
    double value = 0;
    // from_chars does not accept a leading plus, so it is stepped over: "+2.5" reads as 2.5. A
    // lone "+" stays and fails.
    const char* begin = word.data() + (word.size() > 1 && word[0] == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(begin, word.data() + word.size(), value);
    // from_chars also reads "inf" and "nan", hence the check for a finite value.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A whole word that is a number a float holds: a court coordinate.
std::optional<float> Coordinate(const std::string& word) {
    std::optional<double> value = Number(word);
    // Converting a double beyond the float's range is undefined, not infinity.
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*value);
}

ParsedCommand Fail(std::string error) {
    return {std::nullopt, std::move(error)};
}

ParsedCommand Ok(Command command) {
    return {std::move(command), {}};
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    // Once a first character is found, a last one exists too: for "  ab " they are 2 and 3, which
    // gives a length of 2. The result points into the caller's text.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// "wait for TEXT [SECONDS]": the text as typed after "for"; a last word that is a number is the bound,
// unless the text is quoted ("wait for \"Entry fee: 50\"").
ParsedCommand ParseWaitFor(std::string_view line) {
    constexpr const char* kUsage = "wait for needs the text to wait for, and then maybe a number of seconds";
    // Relies on Parse having seen "wait" and "for" as the first two words; they are cut off here
    // without being compared again.
    std::string_view rest = Trimmed(line);
    rest.remove_prefix(rest.find_first_of(" \t"));  // "wait"
    rest = Trimmed(rest);
    rest.remove_prefix(3);  // "for"
    rest = Trimmed(rest);
    Command wait;
    wait.kind = Command::Kind::WaitFor;
    wait.seconds = Command::kWaitForSeconds;
    std::string_view bound;
    if (!rest.empty() && rest.front() == '"') {
        const size_t close = rest.find('"', 1);
        if (close == std::string_view::npos) return Fail("wait for: the quoted text has no closing quote");
        wait.label = std::string(rest.substr(1, close - 1));
        // Whatever follows the closing quote must be a number, or the check below fails the
        // command.
        bound = Trimmed(rest.substr(close + 1));
    } else {
        const size_t lastBlank = rest.find_last_of(" \t");
        // "wait for Round 2" waits 2 seconds for "Round", while "wait for 50" has no blank left
        // and so waits for the text "50".
        if (lastBlank != std::string_view::npos && Number(std::string(rest.substr(lastBlank + 1)))) {
            bound = rest.substr(lastBlank + 1);
            rest = Trimmed(rest.substr(0, lastBlank));
        }
        wait.label = std::string(rest);
    }
    if (Trimmed(wait.label).empty()) return Fail(kUsage);
    if (!bound.empty()) {
        std::optional<double> seconds = Number(std::string(bound));
        // A trailing number of 0 or less has already been split from the text, so "wait for Menu
        // 0" fails instead of waiting for "Menu 0".
        if (!seconds || *seconds <= 0)
            return Fail("wait for needs a number of seconds above 0 after the text");
        wait.seconds = *seconds;
    }
    return Ok(wait);
}
}  // namespace

ParsedCommand Command::Parse(std::string_view line) {
    std::vector<std::string> words = Words(line);
    if (words.empty()) return Fail("empty command (type help)");
    std::string verb = Lower(words[0]);
    size_t arguments = words.size() - 1;

    // Only a number standing alone is a tap; "3 x" goes on and ends as an unknown command. The
    // number is not checked against the buttons here, since Parse doesn't know them.
    if (auto number = WholeNumber(words[0]); number && arguments == 0) {
        Command tap;
        tap.kind = Kind::Tap;
        tap.number = *number;
        return Ok(tap);
    }
    if (verb == "tap") {
        if (arguments == 0) return Fail("tap needs a button number or label");
        Command tap;
        tap.kind = Kind::Tap;
        // "tap 3" taps by number, but "tap 3 points" has two arguments and becomes the label "3
        // points". "tap -1" is no whole number of 0 or more, so it is a label too.
        if (auto number = WholeNumber(words[1]); number && arguments == 1) {
            tap.number = *number;
        } else {
            // The label is the rest of the line, its words as typed.
            for (size_t i = 1; i < words.size(); ++i) tap.label += (i > 1 ? " " : "") + words[i];
        }
        return Ok(tap);
    }
    if (verb == "type") {
        // The text is the rest of the line after the verb, its inner blanks as typed.
        std::string_view rest = line;
        const size_t verbAt = rest.find_first_not_of(" \t");
        // words[0] is as long as the verb in the raw line: for " type a  b" verbAt is 1, and
        // cutting 5 characters leaves " a  b".
        rest.remove_prefix(verbAt + words[0].size());
        const size_t first = rest.find_first_not_of(" \t\r\n");
        const size_t last = rest.find_last_not_of(" \t\r\n");
        if (first == std::string_view::npos) return Fail("type needs the text to type");
        Command typing;
        typing.kind = Kind::Type;
        typing.label = std::string(rest.substr(first, last - first + 1));
        return Ok(typing);
    }
    if (verb == "throw") {
        if (arguments != 2) return Fail("throw needs two numbers: X across and Z along the court");
        auto x = Coordinate(words[1]);
        auto z = Coordinate(words[2]);
        if (!x || !z) return Fail("throw needs two numbers: X across and Z along the court");
        Command shot;
        shot.kind = Kind::Throw;
        shot.x = *x;
        shot.z = *z;
        return Ok(shot);
    }
    // Must come before the plain wait, which would refuse "for" as a number of seconds. A bare
    // "wait for" also goes this way and gets its own usage text.
    if (verb == "wait" && arguments >= 1 && Lower(words[1]) == "for") return ParseWaitFor(line);
    if (verb == "wait") {
        // Zero is allowed here, unlike in the bound of a wait for.
        auto seconds = arguments == 1 ? Number(words[1]) : std::nullopt;
        if (!seconds || *seconds < 0) return Fail("wait needs a number of seconds (0 or more)");
        Command pause;
        pause.kind = Kind::Wait;
        pause.seconds = *seconds;
        return Ok(pause);
    }
    static constexpr std::pair<const char*, Kind> kPlain[] = {
        {"back", Kind::Back}, {"quit", Kind::Quit}, {"help", Kind::Help}};
    for (auto [word, kind] : kPlain) {
        if (verb != word) continue;
        if (arguments != 0) return Fail(verb + " takes no arguments");
        Command plain;
        plain.kind = kind;
        return Ok(plain);
    }
    return Fail("unknown command \"" + words[0] + "\" (type help)");
}

// "  play   NOW" matches "Play now", but "play" alone does not, since the number of words must be
// equal.
bool Command::LabelMatches(std::string_view typed, std::string_view caption) {
    std::vector<std::string> a = Words(typed), b = Words(caption);
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

const char* Command::Help() {
    // Short enough to stay under the screen of a small terminal.
    return "Commands: N or tap N (button N), tap TEXT (the button so labelled), back,\n"
           "throw X Z (at the court point X across, Z along), wait S (seconds),\n"
           "wait for TEXT [S] (until the screen shows TEXT, at most S seconds),\n"
           "type TEXT (into the screen's text field), quit, help";
}

}  // namespace engine
