#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/display/Display.h"

namespace engine {

// A compact text screen of the snapshot: the path of layers, the top layer's texts, the match's score,
// turn and text, the court map with its legend, and the top layer's buttons numbered from 1 (the numbers
// "tap N" takes). On a terminal it redraws in place, with the last message and a prompt below; for a log
// it prints each changed screen once, and leaves out pictures of a court in motion.
class TerminalDisplay : public Display {
public:
    struct Options {
        bool terminal = false;
        int mapColumns = 41;
        int mapRows = 19;
        // The terminal's height (0: unknown); the map is made shorter to fit it.
        int screenRows = 0;
    };
    // Takes what is to be written; it must not wait (see TerminalOutput).
    using Sink = std::function<void(std::string)>;

    TerminalDisplay(Sink sink, Options options);

    void Draw(const DisplaySnapshot& snapshot) override;
    // On a terminal the message stays under the screen until the next one (an empty one clears it); in a
    // log it is printed as it comes.
    void ShowMessage(const std::string& text) override;

    // The screen as lines. Texts from the game are shown with control characters replaced, so that no
    // name or label can steer the terminal.
    static std::vector<std::string> Render(const DisplaySnapshot& snapshot, const Options& options);

    static constexpr const char* kSeparator = "----------------------------------------";
    static constexpr const char* kPrompt = "> ";
    static constexpr int kFewestMapRows = 5;

private:
    void Redraw(bool always);

    Sink sink_;
    Options options_;
    DisplaySnapshot snapshot_;  // on a terminal
    std::vector<std::string> status_;
    std::string written_;
};

}  // namespace engine
