#include "engine/display/TerminalDisplay.h"

#include "engine/display/CourtMap.h"

namespace engine {

namespace {
// The lines of a text from the game, each with control characters shown as '?'.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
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
    for (const auto& part : Lines(text)) line += (line.empty() || part.empty() ? "" : " ") + part;
    return line;
}

std::string PlayerName(const DisplayHud& hud, int index) {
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
    std::string header = snapshot.scene.empty() ? "" : "[" + OneLine(snapshot.scene) + "]";
    for (size_t i = 0; i < snapshot.layers.size(); ++i)
        header += (i == 0 ? (header.empty() ? "" : " ") : " > ") + OneLine(snapshot.layers[i].name);
    if (const DisplayLayer* top = snapshot.TopLayer(); top && top->dialog) header += " (dialog)";
    lines.push_back(header.empty() ? "(nothing to show)" : header);

    const DisplayLayer* top = snapshot.TopLayer();
    if (top)
        for (const auto& text : top->texts) Append(lines, Lines(text));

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
            lines.push_back("[" + std::to_string(i + 1) + "] " + OneLine(button.Caption()) +
                            (button.enabled ? "" : " (disabled)"));
        }
    }
    return lines;
}

void TerminalDisplay::Draw(const DisplaySnapshot& snapshot) {
    // A log keeps the still pictures; a terminal shows the motion.
    if (!options_.terminal && snapshot.court && snapshot.court->inMotion) return;
    std::vector<std::string> screen = Render(snapshot, options_);
    if (drawn_ && screen == screen_) return;
    screen_ = std::move(screen);
    drawn_ = true;
    if (options_.terminal) {
        Redraw();
    } else {
        sink_(std::string(kSeparator) + "\n" + Joined(screen_));
    }
}

void TerminalDisplay::ShowMessage(const std::string& text) {
    if (!options_.terminal) {
        if (!text.empty()) sink_(Joined(Lines(text)));
        return;
    }
    status_ = text.empty() ? std::vector<std::string>{} : Lines(text);
    Redraw();
}

void TerminalDisplay::Redraw() {
    // Home, each line over the old one (erasing its rest), then everything below cleared and the prompt.
    std::string out = "\x1b[H";
    for (const auto* part : {&screen_, &status_})
        for (const auto& line : *part) out += line + "\x1b[K\n";
    out += "\x1b[J";
    out += kPrompt;
    sink_(std::move(out));
}

}  // namespace engine
