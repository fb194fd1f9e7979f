#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ParsedCommand;

// One typed command. The words:
//   tap N | N        tap button N of the top layer (as the screen numbers them, from 1)
//   tap TEXT         tap the top layer's button labelled TEXT (case does not matter)
//   back             the back key
//   throw X Z        aim and throw at the court point X across, Z along (the map's figures)
//   wait S           let S seconds of the game go by before the next command
//   wait for TEXT [S] hold the next command until the screen shows TEXT, for at most S seconds of the
//                    wall clock (kWaitForSeconds by default); a TEXT that ends in a number is quoted
//   type TEXT        type TEXT into the screen's text field (the platform's text box) and confirm it
//   quit             end the program
//   help             list the commands
struct Command {
    enum class Kind { Tap, Back, Throw, Wait, WaitFor, Type, Quit, Help };
    // How long `wait for` waits unless told.
    static constexpr double kWaitForSeconds = 30;

    Kind kind = Kind::Help;
    int number = 0;     // Tap by number (from 1), when there is no label
    std::string label;  // Tap by label; Type: the text, as typed; WaitFor: the text to wait for
    float x = 0;        // Throw
    float z = 0;
    double seconds = 0;  // Wait: game time; WaitFor: wall-clock bound

    // The command on a line, or the one-line reason why the line is none.
    static ParsedCommand Parse(std::string_view line);
    static const char* Help();
    // Whether a typed label names a button's caption: the same words, whatever their case.
    static bool LabelMatches(std::string_view typed, std::string_view caption);

    bool operator==(const Command&) const = default;
};

struct ParsedCommand {
    std::optional<Command> command;
    std::string error;
};

}  // namespace engine
