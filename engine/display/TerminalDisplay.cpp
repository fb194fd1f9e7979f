/*
 * Turns snapshots into text and hands it to the sink. Render builds the lines from its arguments
 * alone; what happens next depends on the terminal option. A log gets each still screen appended,
 * and messages go straight out. On a terminal, Draw stores the snapshot and ShowMessage the status
 * lines, and either one has Redraw rebuild the whole screen from both. The last screen sent is
 * kept in written_, so that an identical one is not sent again unless a message forces it.
 */
#include "engine/display/TerminalDisplay.h"

#include <algorithm>

#include "engine/display/CourtMap.h"

namespace engine {

namespace {
// The lines of a text from the game, each with control characters shown as '?'.
std::vector<std::string> Lines(const std::string& text) {
    // Starts with one line so that back() is always valid; an empty text therefore gives one empty
    // line, not none.
    std::vector<std::string> lines(1);
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters, turning UTF-8 text into '?'.
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '\n') {
            lines.emplace_back();
        } else if (c == '\t') {
            lines.back() += ' ';
        } else if (c == '\r') {
            continue;
        } else {
            lines.back() += (u < 0x20 || u == 0x7f) ? '?' : c;
        }
    }
    return lines;
}

std::string OneLine(const std::string& text) {
    std::string line;
    // Empty parts add no space, so "a\n\nb" becomes "a b".
    for (const auto& part : Lines(text)) line += (line.empty() || part.empty() ? "" : " ") + part;
    return line;
}

std::string PlayerName(const DisplayHud& hud, int index) {
    // The index must be 0 or 1: players is a fixed array of two, and Render checks the turn before
    // asking for its name.
    std::string name = OneLine(hud.players[static_cast<size_t>(index)].name);
    return name.empty() ? "Player " + std::to_string(index + 1) : name;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}
}  // namespace

TerminalDisplay::TerminalDisplay(Sink sink, Options options) : sink_(std::move(sink)), options_(options) {}

std::vector<std::string> TerminalDisplay::Render(const DisplaySnapshot& snapshot, const Options& options) {
    std::vector<std::string> lines;
    // Scene "Main" with layers "Menu" and "Pause" gives "[Main] Menu > Pause".
    std::string header = snapshot.scene.empty() ? "" : "[" + OneLine(snapshot.scene) + "]";
    for (size_t i = 0; i < snapshot.layers.size(); ++i)
        header += (i == 0 ? (header.empty() ? "" : " ") : " > ") + OneLine(snapshot.layers[i].name);
    if (const DisplayLayer* top = snapshot.TopLayer(); top && top->dialog) header += " (dialog)";
    lines.push_back(header.empty() ? "(nothing to show)" : header);

    const DisplayLayer* top = snapshot.TopLayer();
    if (top)
        for (const auto& text : top->texts) Append(lines, Lines(text));

    // Stays empty without a HUD, and the legend then names no owners.
    std::vector<std::string> owners;
    if (snapshot.hud) {
        const DisplayHud& hud = *snapshot.hud;
        lines.push_back(PlayerName(hud, 0) + " " + std::to_string(hud.players[0].score) + " : " +
                        std::to_string(hud.players[1].score) + " " + PlayerName(hud, 1));
        if (hud.turn == 0 || hud.turn == 1) lines.push_back("Turn: " + PlayerName(hud, hud.turn));
        if (!hud.text.empty()) Append(lines, Lines(hud.text));
        owners = {PlayerName(hud, 0), PlayerName(hud, 1)};
    }
    if (snapshot.court) {
        Append(lines, CourtMap::Draw(*snapshot.court, options.mapColumns, options.mapRows));
        Append(lines, CourtMap::Legend(*snapshot.court, owners));
    }
    if (top) {
        for (size_t i = 0; i < top->buttons.size(); ++i) {
            const DisplayButton& button = top->buttons[i];
            // Disabled buttons are numbered too, so a number is a button's place in the layer and
            // does not shift when another is disabled. Caption has already folded the blanks;
            // OneLine replaces the control characters that remain.
            lines.push_back("[" + std::to_string(i + 1) + "] " + OneLine(button.Caption()) +
                            (button.enabled ? "" : " (disabled)"));
        }
    }
    return lines;
}

void TerminalDisplay::Draw(const DisplaySnapshot& snapshot) {
    if (options_.terminal) {
        // Kept so that a later message can redraw the screen without a new snapshot.
        snapshot_ = snapshot;
        Redraw(false);
        return;
    }
    // A log keeps the still pictures; a terminal shows the motion.
    if (snapshot.court && snapshot.court->inMotion) return;
    std::string screen = Joined(Render(snapshot, options_));
    // Snapshots can differ in what the text does not show, such as colors, so the rendered screens
    // are compared as well.
    if (screen == written_) return;
    written_ = screen;
    sink_(std::string(kSeparator) + "\n" + screen);
}

void TerminalDisplay::ShowMessage(const std::string& text) {
    if (!options_.terminal) {
        // written_ is left alone, so a message in between does not make the same screen print
        // again.
        if (!text.empty()) sink_(Joined(Lines(text)));
        return;
    }
    // Lines would turn an empty text into one blank line, so clearing is handled apart.
    status_ = text.empty() ? std::vector<std::string>{} : Lines(text);
    // Also when nothing changed: the line just typed is to give way to a fresh prompt.
    Redraw(true);
}

void TerminalDisplay::Redraw(bool always) {
    std::vector<std::string> screen = Render(snapshot_, options_);
    // A screen taller than the terminal would scroll away from where it is redrawn: the map gives way.
    int over = static_cast<int>(screen.size() + status_.size()) + 1 - options_.screenRows;
    // The count includes one line for the prompt. A screen of 30 lines with one status line on 24
    // rows is 8 over, so a map of 19 rows shrinks to 11. An unknown height skips this, and the map
    // is not squeezed below kFewestMapRows even if the screen then still overflows.
    if (options_.screenRows > 0 && over > 0 && snapshot_.court) {
        Options fitted = options_;
        fitted.mapRows = std::max(kFewestMapRows, options_.mapRows - over);
        screen = Render(snapshot_, fitted);
    }
    // Home, each line over the old one (erasing its rest), then everything below cleared and the prompt.
    std::string out = "\x1b[H";
    for (const auto* part : {&screen, &status_})
        for (const auto& line : *part) out += line + "\x1b[K\n";
    out += "\x1b[J";
    out += kPrompt;
    if (!always && out == written_) return;
    // Copied before the text is moved into the sink, as the next call compares against it.
    written_ = out;
    sink_(std::move(out));
}

}  // namespace engine
