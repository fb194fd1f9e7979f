/*
 * Feeds lines from a command source into the running game, at most one per frame for each console.
 * Poll, called at the start of a frame, first looks for anything that holds the next command: a
 * wait for text, a timed wait or the game's busy hook. If nothing does, it passes one line to Run,
 * which parses it and hands it to Execute. Execute acts at once or sets waitUntil_ or textWait_,
 * which later polls read. The returned text is what the person is shown. A script that gets stuck
 * goes through Fail, which ends the run, while a person is only told.
 */
#include "engine/display/CommandConsole.h"

#include <cctype>
#include <exception>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/display/Display.h"
#include "engine/display/TerminalDisplay.h"
#include "engine/ui/InputCamera.h"
#include "engine/ui/NativeTextBox.h"

namespace engine {

// The hooks are static, so they outlive a console and serve all of them. An empty one means the
// game installed nothing, and each use tests for that first.
std::function<std::string(int, const DisplayButton&)> CommandConsole::tapButton;
std::function<std::string(CourtPoint)> CommandConsole::throwAt;
std::function<bool()> CommandConsole::busy;
std::function<bool()> CommandConsole::openTextBox;
std::function<std::string()> CommandConsole::refuseHeld;

namespace {
// The game's hooks must not throw into the loop; what they throw becomes the command's error.
template <class F>
std::string GuardedCommand(const char* what, F&& f) {
    // A hook returns an empty text for success, so both catches return a text that is never empty
    // and the caller takes it for an error.
    try {
        return f();
    } catch (const std::exception& e) {
        Log::Error(std::string("Command ") + what + " failed: " + e.what());
        return std::string(what) + " failed: " + e.what();
    } catch (...) {
        Log::Error(std::string("Command ") + what + " failed");
        return std::string(what) + " failed";
    }
}

std::string Named(int number, const DisplayButton& button) {
    return "button " + std::to_string(number) + " (" + button.Caption() + ")";
}

// Lower case, each run of blanks one space, trimmed: how texts are compared for `wait for`.
std::string Folded(std::string_view text) {
    std::string folded;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            // A space is added only after other text, so leading blanks add none: "  Entry   Fee "
            // becomes "entry fee " here and loses its last space below.
            if (!folded.empty() && folded.back() != ' ') folded += ' ';
        } else {
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    if (!folded.empty() && folded.back() == ' ') folded.pop_back();
    return folded;
}

std::string Seconds(double seconds) {
    // A stream writes 30 as "30", where std::to_string would give "30.000000".
    std::ostringstream text;
    text << seconds;
    return text.str();
}
}  // namespace

void CommandConsole::ResetHooks() {
    tapButton = nullptr;
    throwAt = nullptr;
    busy = nullptr;
    openTextBox = nullptr;
    refuseHeld = nullptr;
}

CommandConsole::CommandConsole(std::unique_ptr<CommandSource> source) : source_(std::move(source)) {
    // A static initializer runs once, so the reset handler is added for the first console only,
    // however many are built.
    static bool joined = [] {
        Engine::AfterReset().Add([] { CommandConsole::ResetHooks(); });
        return true;
    }();
    (void)joined;
    // Inside the frame, as a touch would come: what a tap destroys or loads waits for the frame's end.
    frameToken_ = Engine::FrameStarted().Add([this] { Poll(); });
}

CommandConsole::~CommandConsole() {
    // The handler captured this, so it must not outlive the console.
    Engine::FrameStarted().Remove(frameToken_);
}

bool CommandConsole::Busy() const {
    // The tiny slack keeps a rounding error in the sum of times from holding the command for one
    // more frame.
    if (Time::UnscaledTime() + 1e-9 < waitUntil_) return true;
    if (!busy) return false;
    try {
        return busy();
    } catch (...) {
        Log::Error("Command busy check failed");
        // A check that throws counts as not busy, so a broken hook can't hold the commands.
        return false;
    }
}

bool CommandConsole::TakeTyped() {
    while (std::optional<std::string> line = source_->Next()) {
        // Parsed only to spot a quit. The line is queued as text and parsed again by Run, so a
        // mistyped one gives its error in its turn.
        ParsedCommand parsed = Command::Parse(*line);
        if (parsed.command && parsed.command->kind == Command::Kind::Quit) return true;
        typed_.push_back(std::move(*line));
    }
    return false;
}

void CommandConsole::Poll() {
    if (!source_) return;
    const bool textWait = WaitingForText();
    const bool timedWait = !textWait && Time::UnscaledTime() + 1e-9 < waitUntil_;
    // Busy is asked only when neither wait is going on, so held means that the game itself is the
    // one holding.
    const bool held = !textWait && !timedWait && Busy();
    if (textWait || timedWait || held) {
        // A script's quit comes in its turn; a person's is never held up by the game.
        if (source_->Interactive()) {
            if (TakeTyped()) Application::Quit();
            return;
        }
        // Waits that the script asked for don't count towards the hold limit.
        if (!held) return;
        const auto now = Clock::SteadyNow();
        if (!heldSince_) heldSince_ = now;
        if (now - *heldSince_ > std::chrono::duration<double>(kHoldLimitSeconds)) HoldExpired();
        return;
    }
    // Nothing holds the commands now, so the next hold is timed from its own start.
    heldSince_.reset();
    std::optional<std::string> line;
    // Lines queued during a hold are older than anything still in the source, so they go first.
    if (!typed_.empty()) {
        line = std::move(typed_.front());
        typed_.pop_front();
    } else {
        line = source_->Next();
    }
    if (!line) {
        // Having no line is not the end by itself: a person may simply not have typed yet.
        if (source_->Finished()) Application::Quit();
        return;
    }
    // The screen the command is typed against is shown before it.
    Display::Current();
    if (!source_->Interactive()) Display::Message("> " + *line);
    std::string told = Run(*line);
    // A person's screen drops the last note once a command went through.
    if (!told.empty() || source_->Interactive()) Display::Message(told);
}

bool CommandConsole::WaitingForText() {
    if (!textWait_) return false;
    const DisplaySnapshot& screen = Display::Current();
    // Shows renders the whole screen, so it runs only when the screen differs from the last one
    // searched.
    if (!textWait_->looked || *textWait_->looked != screen) {
        if (Shows(screen, textWait_->text)) {
            textWait_.reset();
            return false;
        }
        textWait_->looked = screen;
    }
    // Checked after the search, so a text that appears just as the time runs out still counts as
    // shown.
    if (Clock::SteadyNow() < textWait_->deadline) return true;
    const std::string why = "wait for \"" + textWait_->text + "\": the screen did not show it within " +
                            Seconds(textWait_->seconds) + " s";
    textWait_.reset();
    // A person is told and goes on; a script was written for a screen that did not come.
    if (source_ && !source_->Interactive()) {
        Fail(why);
        // Giving true makes Poll return without taking another line from a script whose run is
        // ending.
        return true;
    }
    Display::Message(why);
    return false;
}

void CommandConsole::HoldExpired() {
    // Cleared first: if nothing below ends the run, the next held poll starts a full new limit.
    heldSince_.reset();
    std::string why;
    if (refuseHeld) why = GuardedCommand("refusing the held command", [] { return refuseHeld(); });
    if (!why.empty()) {
        Fail(why);
        return;
    }
    // The game holds no command of the script: it holds the next line.
    std::optional<std::string> line = source_->Next();
    if (!line) {
        // The script has ended: so does its run.
        if (source_->Finished()) Application::Quit();
        return;
    }
    Fail("\"" + *line + "\" refused: the game held the script's commands for " + Seconds(kHoldLimitSeconds) +
         " s");
}

void CommandConsole::Fail(const std::string& why) {
    Display::Message(why);
    Log::Error(why);
    Application::Quit(1);
}

bool CommandConsole::Shows(const DisplaySnapshot& screen, std::string_view text) {
    const std::string wanted = Folded(text);
    // Each line is searched alone, so a text that the terminal breaks over two lines is not found.
    for (const std::string& line : TerminalDisplay::Render(screen, TerminalDisplay::Options{}))
        if (Folded(line).find(wanted) != std::string::npos) return true;
    return false;
}

std::string CommandConsole::Run(std::string_view line) {
    ParsedCommand parsed = Command::Parse(line);
    if (!parsed.command) return parsed.error;
    return Execute(*parsed.command);
}

std::string CommandConsole::Execute(const Command& command) {
    switch (command.kind) {
        case Command::Kind::Tap:
            return Tap(command);
        case Command::Kind::Back:
            Input::TapKey(KeyCode::Escape);
            return {};
        case Command::Kind::Throw:
            if (!throwAt) return "there is nothing to throw here";
            return GuardedCommand("throw", [&] { return throwAt(CourtPoint{command.x, command.z}); });
        case Command::Kind::Wait:
            // At 12 seconds "wait 3" sets 15, and Poll takes no line until the unscaled time gets
            // there.
            waitUntil_ = Time::UnscaledTime() + command.seconds;
            return {};
        case Command::Kind::WaitFor:
            // The deadline uses the steady clock, so it passes even if the game's time stands
            // still. The empty last field makes the next poll search the screen in any case.
            textWait_ =
                TextWait{command.label,
                         Clock::SteadyNow() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  std::chrono::duration<double>(command.seconds)),
                         command.seconds, std::nullopt};
            return {};
        case Command::Kind::Type:
            return Type(command);
        case Command::Kind::Quit:
            Application::Quit();
            return {};
        case Command::Kind::Help:
            return Command::Help();
    }
    return {};
}

std::string CommandConsole::Tap(const Command& command) {
    const DisplayLayer* top = Display::Current().TopLayer();
    if (!top || top->buttons.empty()) return "there is no button to tap here";
    const auto& buttons = top->buttons;
    int count = static_cast<int>(buttons.size());
    int index = -1;
    if (command.label.empty()) {
        // Buttons count from 1 and the list from 0: with three buttons, 3 gives index 2, while 0
        // and 4 are refused.
        if (command.number < 1 || command.number > count)
            return "there is no button " + std::to_string(command.number) + " here (1 to " +
                   std::to_string(count) + ")";
        index = command.number - 1;
    } else {
        // An enabled button of that label first; a disabled one only to say so.
        for (int i = 0; i < count; ++i) {
            if (!Command::LabelMatches(command.label, buttons[static_cast<size_t>(i)].Caption())) continue;
            // The first match stays unless it is disabled and a later one is enabled: of a
            // disabled and two enabled buttons with one label, the second is taken.
            if (index < 0 ||
                (!buttons[static_cast<size_t>(index)].enabled && buttons[static_cast<size_t>(i)].enabled))
                index = i;
        }
        if (index < 0) return "there is no button \"" + command.label + "\" here";
    }
    // A copy: what the tap sets off may take a new snapshot.
    const DisplayButton button = buttons[static_cast<size_t>(index)];
    if (!button.enabled) return Named(index + 1, button) + " is disabled";
    // An installed hook decides alone; if it gives an error, the input camera is not tried.
    if (tapButton) return GuardedCommand("tap", [&] { return tapButton(index, button); });
    if (!button.object) return Named(index + 1, button) + " cannot be tapped from here";
    if (!InputCamera::Tap(button.object.get())) return Named(index + 1, button) + " takes no touches";
    return {};
}

std::string CommandConsole::Type(const Command& command) {
    if (!NativeTextBox::isOpen() && openTextBox) {
        // The lambda drops the hook's answer and returns an empty text, so an error here means
        // that the hook threw. Whether a box opened is asked of NativeTextBox below.
        std::string error = GuardedCommand("type", [&] {
            (void)openTextBox();
            return std::string();
        });
        if (!error.empty()) return error;
    }
    if (!NativeTextBox::isOpen()) return "there is no text field to type into here";
    NativeTextBox::Answer(command.label, true);
    return {};
}

}  // namespace engine
