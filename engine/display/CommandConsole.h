#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display/Command.h"
#include "engine/display/CommandSource.h"
#include "engine/display/DisplaySnapshot.h"

namespace engine {

// Carries out typed commands between frames, against the snapshot on show (Display::Current). The engine
// does the back key, waiting and quitting itself; the game installs what only it can do. Each hook gives
// an error for the person, or nothing when it did the job.
class CommandConsole {
public:
    // Taps the top layer's button at `index` (from 0). Without it the button's object is tapped through
    // the input camera.
    static std::function<std::string(int index, const DisplayButton& button)> tapButton;
    // Aims and throws at the court point (the human player's drag through the match camera).
    static std::function<std::string(CourtPoint target)> throwAt;
    // Opens the text box of the top screen's text field, as a tap on the field would; gives whether one
    // opened. Without it `type` only answers a text box that is open already.
    static std::function<bool()> openTextBox;
    // The game is still carrying out the last command (a throw being dragged); the next one waits for it.
    static std::function<bool()> busy;
    // A script was held past kHoldLimitSeconds: the game drops the command it is still carrying out, if
    // any, and gives the line that tells why (nothing when it held none of the script's commands).
    static std::function<std::string()> refuseHeld;
    // How long the game may hold a script's next command, on the wall clock. A throw waits for its turn
    // and the end of a match plays before the next line, but nothing may hold a script for ever.
    static constexpr double kHoldLimitSeconds = 120;
    // Drops the hooks; also done by Engine::Reset.
    static void ResetHooks();

    // Takes commands from `source` at the start of every frame while it lives; without a source only Run
    // carries out commands.
    explicit CommandConsole(std::unique_ptr<CommandSource> source = nullptr);
    ~CommandConsole();
    CommandConsole(const CommandConsole&) = delete;
    CommandConsole& operator=(const CommandConsole&) = delete;

    // The frame's turn: takes at most one command from the source, unless a wait or the game's last
    // command is still going. Once the source has ended and nothing is going on, the application quits.
    // What a person types meanwhile is kept in order for later, but a quit among it quits at once.
    void Poll();
    // Carries out one line now. Gives what the person is to be told: an error (nothing was done), the help,
    // or nothing.
    std::string Run(std::string_view line);
    // A wait or the game's last command is still going.
    bool Busy() const;
    // Whether the screen shows the text: a line of it, as the terminal draws it, holds the text (case and
    // runs of blanks do not matter).
    static bool Shows(const DisplaySnapshot& screen, std::string_view text);

private:
    std::string Execute(const Command& command);
    std::string Tap(const Command& command);
    std::string Type(const Command& command);
    // Takes the lines a person has typed into `typed_`; gives whether one of them is a quit.
    bool TakeTyped();
    // A `wait for` still waits; once its time is up a script's run ends.
    bool WaitingForText();
    // The script has been held past the limit: the held command is refused and the run ends.
    void HoldExpired();
    void Fail(const std::string& why);

    struct TextWait {
        std::string text;
        std::chrono::steady_clock::time_point deadline;
        double seconds = 0;
        std::optional<DisplaySnapshot> looked;  // the last screen looked at
    };

    std::unique_ptr<CommandSource> source_;
    std::deque<std::string> typed_;
    double waitUntil_ = 0;
    std::optional<TextWait> textWait_;
    // Since when the game has held the script's next command.
    std::optional<std::chrono::steady_clock::time_point> heldSince_;
    uint64_t frameToken_ = 0;
};

}  // namespace engine
