/*
 * Takes console commands from a line of text to their effect on the game. Command::Parse turns a
 * line into a Command or an error text, and CommandConsole runs it against the display's current
 * snapshot, either directly through Run or from a ScriptSource or TypedSource that is read as
 * Engine::Step advances the frames. The console reaches the game through static hooks (tapButton,
 * throwAt, openTextBox, busy, refuseHeld), so a test has to set a hook before the step that needs
 * it. Two times are at work: a plain wait counts frame time, while the bounds on wait for and on a
 * held script follow Clock, which the tests move by hand.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/display/CommandConsole.h"
#include "engine/display/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/NativeTextBox.h"

using namespace engine;

namespace {

// A tap names its button by number or by label. Numbers count from 1, so a tap by label carries 0
// as its number.
Command Tap(int number, std::string label = {}) {
    Command c;
    c.kind = Command::Kind::Tap;
    c.number = number;
    c.label = std::move(label);
    return c;
}

Command Of(Command::Kind kind, float x = 0, float z = 0, double seconds = 0) {
    Command c;
    c.kind = kind;
    c.x = x;
    c.z = z;
    c.seconds = seconds;
    return c;
}

Command Typed(std::string text) {
    Command c;
    c.kind = Command::Kind::Type;
    c.label = std::move(text);
    return c;
}

// The seconds are the bound on the wait, not a pause: the command ends as soon as the text shows.
Command WaitFor(std::string text, double seconds) {
    Command c;
    c.kind = Command::Kind::WaitFor;
    c.label = std::move(text);
    c.seconds = seconds;
    return c;
}

TEST(CommandTest, ParsesTheCommandTable) {
    using K = Command::Kind;
    // A number counts as one only if it is the whole argument: "tap 2" is button 2, but "tap 2
    // players" is a label. Keywords ignore case, and typed text loses its outer spaces but keeps
    // the inner ones. For wait for, a last word that is a number becomes the bound, unless it is
    // all there is ("wait for 50"); quotes keep such a number in the text, so "Entry fee: 50" in
    // quotes followed by 5 waits for the whole text for 5 seconds.
    const std::pair<const char*, Command> good[] = {
        {"tap 2", Tap(2)},
        {"  7 ", Tap(7)},
        {"TAP Play again", Tap(0, "Play again")},
        {"tap 2 players", Tap(0, "2 players")},
        {"back", Of(K::Back)},
        {"throw 0.25 -7.5", Of(K::Throw, 0.25f, -7.5f)},
        {"throw +1 2e0", Of(K::Throw, 1, 2)},
        {"throw 3.4e38 -3.4e38", Of(K::Throw, 3.4e38f, -3.4e38f)},  // the float's range holds them
        {"wait 1.5", Of(K::Wait, 0, 0, 1.5)},
        {"Quit", Of(K::Quit)},
        {"help", Of(K::Help)},
        {"type  Ann  Marie ", Typed("Ann  Marie")},
        {"TYPE 5", Typed("5")},
        {"wait for Find  Match", WaitFor("Find  Match", Command::kWaitForSeconds)},
        {"wait for Entry fee 12.5", WaitFor("Entry fee", 12.5)},
        {"WAIT FOR \"Entry fee: 50\"", WaitFor("Entry fee: 50", Command::kWaitForSeconds)},
        {"wait for \"Entry fee: 50\" 5", WaitFor("Entry fee: 50", 5)},
        {"wait for 50", WaitFor("50", Command::kWaitForSeconds)},
    };
    for (const auto& [line, expected] : good) {
        ParsedCommand parsed = Command::Parse(line);
        // Has to be an ASSERT, since the next line dereferences the command.
        ASSERT_TRUE(parsed.command) << line << ": " << parsed.error;
        EXPECT_EQ(*parsed.command, expected) << line;
    }
    // The error names the command that failed, so a bad argument is told apart from an unknown
    // word. "3x" is not a number and so no short form of tap, which makes it unknown. "wait for
    // Find 0" shows that a final number is read as the bound even when its value is refused: it
    // does not fall back to being part of the text.
    const std::pair<const char*, const char*> bad[] = {
        {"dance", "unknown command \"dance\" (type help)"},
        {"3x", "unknown command \"3x\" (type help)"},
        {"tap", "tap needs a button number or label"},
        {"throw 1", "throw needs two numbers: X across and Z along the court"},
        {"throw 1 two", "throw needs two numbers: X across and Z along the court"},
        {"throw 1 2 3", "throw needs two numbers: X across and Z along the court"},
        {"throw nan 2", "throw needs two numbers: X across and Z along the court"},
        {"throw 0 nan", "throw needs two numbers: X across and Z along the court"},
        {"throw 1e999 2", "throw needs two numbers: X across and Z along the court"},
        // Finite doubles past the float's range.
        {"throw 1e39 -3", "throw needs two numbers: X across and Z along the court"},
        {"throw 0 -1e39", "throw needs two numbers: X across and Z along the court"},
        {"wait", "wait needs a number of seconds (0 or more)"},
        {"wait -1", "wait needs a number of seconds (0 or more)"},
        {"wait 1s", "wait needs a number of seconds (0 or more)"},
        {"back now", "back takes no arguments"},
        {"quit 1", "quit takes no arguments"},
        {"type  ", "type needs the text to type"},
        {"wait for", "wait for needs the text to wait for, and then maybe a number of seconds"},
        {"wait for \"\" 3", "wait for needs the text to wait for, and then maybe a number of seconds"},
        {"wait for \"Find Match", "wait for: the quoted text has no closing quote"},
        {"wait for \"Find\" soon", "wait for needs a number of seconds above 0 after the text"},
        {"wait for Find 0", "wait for needs a number of seconds above 0 after the text"},
    };
    for (const auto& [line, error] : bad) {
        ParsedCommand parsed = Command::Parse(line);
        EXPECT_FALSE(parsed.command) << line;
        EXPECT_EQ(parsed.error, error) << line;
    }
}

// Gives each test a menu of three buttons, the second disabled, and records what reaches the game:
// the labels clicked and the points thrown at.
class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The display source and the console's hooks are static and the lambdas below capture this
        // fixture, so each test starts from a reset engine and ends with one.
        Engine::Reset();
        DisplayLayer top{"Menu", {}, {}, false};
        // The line break in the third label is there for the tap by label, which has to match it
        // with a plain space.
        for (const char* label : {"Play", "Buy", "Pass and\nPlay"}) {
            auto* object = SceneObject::Create(label);
            object->AddComponent<HitArea>();
            auto* button = object->AddComponent<Button>();
            // Buy gets a handler like the others although it is shown as disabled, so a tap that
            // slipped through to it could be seen in clicks.
            button->onClick.Add([this, label] { clicks.push_back(label); });
            top.buttons.push_back({label, std::string(label) != "Buy", object});
        }
        // The layer is copied into the lambda because it is local to SetUp, while the source is
        // called later, during the test.
        Display::SetSource([top] {
            DisplaySnapshot s;
            s.layers = {top};
            return s;
        });
        CommandConsole::throwAt = [this](CourtPoint p) {
            throws.push_back(p);
            // An empty string tells the console that the throw was taken; a text would be the
            // reason it was not.
            return std::string();
        };
    }
    void TearDown() override { Engine::Reset(); }

    std::vector<std::string> clicks;
    std::vector<CourtPoint> throws;
};

TEST_F(ConsoleTest, TapsAndThrowsReachTheGameAndErrorsChangeNothing) {
    CommandConsole console;
    // One line given to Run and all that may come of it: the clicks, the number of throws and the
    // text returned, which is empty on success.
    struct Case {
        const char* line;
        std::vector<std::string> clicks;
        size_t throws;
        std::string told;
    };
    const Case cases[] = {
        {"tap 1", {"Play"}, 0, ""},
        {"3", {"Pass and\nPlay"}, 0, ""},
        {"tap pass AND play", {"Pass and\nPlay"}, 0, ""},
        {"tap 2", {}, 0, "button 2 (Buy) is disabled"},
        {"tap buy", {}, 0, "button 2 (Buy) is disabled"},
        {"tap 4", {}, 0, "there is no button 4 here (1 to 3)"},
        {"tap Start", {}, 0, "there is no button \"Start\" here"},
        {"throw 0.5 -8", {}, 1, ""},
        {"throw 0.5 x", {}, 0, "throw needs two numbers: X across and Z along the court"},
        {"jump", {}, 0, "unknown command \"jump\" (type help)"},
    };
    for (const auto& c : cases) {
        // Both records are emptied for each line, so a refused command has to leave them empty
        // rather than unchanged.
        clicks.clear();
        throws.clear();
        EXPECT_EQ(console.Run(c.line), c.told) << c.line;
        EXPECT_EQ(clicks, c.clicks) << c.line;
        EXPECT_EQ(throws.size(), c.throws) << c.line;
        if (!throws.empty()) {
            // Exact comparison is fine here, as 0.5 and -8 have exact float values.
            EXPECT_EQ(throws[0], (CourtPoint{0.5f, -8}));
        }
    }
    EXPECT_FALSE(Application::QuitRequested() || Application::IsQuitting());

    // The game's own tap takes the index on show; without a throw hook there is nothing to throw.
    std::vector<int> tapped;
    // Once set, this hook takes the place of the button's own click. It gets an index from 0, so
    // Play, which is button 1 to the person typing, arrives as 0.
    CommandConsole::tapButton = [&](int index, const DisplayButton&) {
        tapped.push_back(index);
        return std::string();
    };
    CommandConsole::throwAt = nullptr;
    EXPECT_EQ(console.Run("tap play"), "");
    EXPECT_EQ(console.Run("throw 0 0"), "there is nothing to throw here");
    EXPECT_EQ(tapped, std::vector<int>{0});
    // Still empty from the last line of the table, "jump", so the tap on Play went to the hook and
    // not to onClick as well.
    EXPECT_TRUE(clicks.empty());
}

// Typing answers the open text box; the game's hook opens the screen's field first when none is open.
TEST_F(ConsoleTest, TypeAnswersTheTextBoxThatTheGameOpens) {
    CommandConsole console;
    // Neither an open box nor a hook to open one: the text has nowhere to go and the command says
    // so.
    EXPECT_EQ(console.Run("type Ann"), "there is no text field to type into here");
    std::string answered;
    CommandConsole::openTextBox = [&] {
        NativeTextBox::Show("Input Dialog", "", [&](const std::string& text, bool success) {
            // The callback also reports a box that was closed without an answer, so the text
            // counts only with success.
            if (success) answered = text;
        });
        return true;
    };
    EXPECT_EQ(console.Run("type Ann Marie"), "");
    EXPECT_EQ(answered, "Ann Marie");
    // The typed text both answers the box and closes it.
    EXPECT_FALSE(NativeTextBox::isOpen());
}

// Keeps the messages in a vector owned by the test, because Install takes over the display itself
// and the test could not ask it afterwards.
class RecordingDisplay : public Display {
public:
    explicit RecordingDisplay(std::vector<std::string>& messages) : messages_(messages) {}
    void Draw(const DisplaySnapshot&) override {}
    void ShowMessage(const std::string& text) override { messages_.push_back(text); }

private:
    std::vector<std::string>& messages_;
};

TEST_F(ConsoleTest, ScriptRunsOneCommandAFrameWaitingWhereItSays) {
    std::vector<std::string> messages;
    Display::Install(std::make_unique<RecordingDisplay>(messages));
    // The comment and the blank line cost no frame and are not echoed: "tap play" runs in the
    // first frame in which the game is free.
    std::istringstream script("# start\n\ntap play\nback\nwait 0.5\ndance\nquit\n");
    CommandConsole console(std::make_unique<ScriptSource>(script));
    int busyFrames = 2;
    // True for the first two calls (2, then 1) and false from then on, as the count keeps falling
    // below zero. This relies on the console asking once a frame while it is held.
    CommandConsole::busy = [&] { return busyFrames-- > 0; };

    Engine::Step(0.1f);  // the game is busy
    Engine::Step(0.1f);
    EXPECT_TRUE(clicks.empty());
    Engine::Step(0.1f);
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
    Engine::Step(0.1f);  // back: the key is down in the frame after
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    Engine::Step(0.1f);  // wait 0.5 from 0.5 s on
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // The wait began at 0.5 s and so ends at 1.0 s. An unknown command uses up its frame but does
    // not stop the script, so quit still runs after dance.
    EXPECT_EQ(Engine::Run(-1, 0.1f), 6);  // 0.6 .. 0.9 wait, 1.0 dance, 1.1 quit
    // Each script line is echoed with "> " before it runs, which puts the error of dance right
    // after its echo.
    EXPECT_EQ(messages, (std::vector<std::string>{"> tap play", "> back", "> wait 0.5", "> dance",
                                                  "unknown command \"dance\" (type help)", "> quit"}));
}

// A person is never held up by the game: what is typed while it is busy waits in order, and a quit
// among it quits at once.
TEST_F(ConsoleTest, TypedLinesWaitForTheGameButAQuitDoesNot) {
    // A pipe stands in for the keyboard: the source reads one end while the test writes to the
    // other.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    auto type = [&](const std::string& text) {
        // ASSERT_EQ returns from the enclosing function, which has to return void. Here that is
        // the lambda, so a failed write is recorded but does not end the test itself.
        ASSERT_EQ(::write(pipeFds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    };
    CommandConsole console(std::make_unique<TypedSource>(pipeFds[0]));
    bool busy = true;
    CommandConsole::busy = [&] { return busy; };

    type("tap 1\n3\n");
    Engine::Step(0.1f);
    Engine::Step(0.1f);
    EXPECT_TRUE(clicks.empty());
    busy = false;
    Engine::Step(0.1f);
    // Two frames for two lines, which run in the order they were typed.
    Engine::Step(0.1f);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Pass and\nPlay"}));

    busy = true;
    // The tap stands before the quit and the game is busy: the quit overtakes it, and the count of
    // clicks stays at 2 because the tap is not run.
    type("tap 1\nquit\n");
    Engine::Step(0.1f);
    EXPECT_TRUE(Application::QuitRequested() || Application::IsQuitting());
    EXPECT_EQ(clicks.size(), 2u);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
}

// `wait for` holds the script until the screen shows the text, wherever it shows and whatever its case;
// past its bound the run ends with an error.
TEST_F(ConsoleTest, WaitForHoldsTheScriptUntilTheScreenShowsTheTextOrEndsTheRun) {
    std::vector<std::string> messages;
    Display::Install(std::make_unique<RecordingDisplay>(messages));
    std::string shown = "Loading rooms...";
    // The awaited text is in a button's label, not in the layer's own texts. "entry  FEE" finds
    // "Entry fee: 50" although case and spacing differ.
    Display::SetSource([&] {
        DisplaySnapshot s;
        s.scene = "NewMenuScene";
        s.layers.push_back(
            {"RoomSelect", {shown}, {DisplayButton{"Entry fee: 50\nWin 100", true, {}}}, false});
        return s;
    });
    // With the clock set by hand, the two-second bound passes when the test advances it and not
    // while the test runs.
    Clock::SetUtcNow(Clock::FromCalendar(2026, 1, 1));
    std::istringstream script("wait for entry  FEE\ntap 1\nwait for \"Match Found\" 2\ntap 1\n");
    CommandConsole console(std::make_unique<ScriptSource>(script));
    std::vector<int> tapped;
    // The button on show has no scene object behind it, so the taps are caught here.
    CommandConsole::tapButton = [&](int index, const DisplayButton&) {
        tapped.push_back(index);
        return std::string();
    };
    // The button's caption shows at once: the tap follows in the next frame.
    Engine::Step(0.1f);
    Engine::Step(0.1f);
    EXPECT_EQ(tapped.size(), 1u);
    // A screen that never shows the text holds the script for its two seconds of the clock, not of frames.
    for (int i = 0; i < 100; ++i) Engine::Step(0.1f);
    // A hundred frames make 10 s of frame time, five times the bound, yet the clock has not moved
    // and the script is still held.
    EXPECT_FALSE(Application::QuitRequested() || Application::IsQuitting());
    Clock::Advance(std::chrono::milliseconds(2100));
    Engine::Step(0.1f);
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_EQ(Application::ExitStatus(), 1);
    // The second tap is not run: the failed wait ends the script with status 1 before reaching it.
    EXPECT_EQ(tapped.size(), 1u);
    EXPECT_EQ(messages.back(), "wait for \"Match Found\": the screen did not show it within 2 s");
    // The clock is shared by the whole process, so it is handed back for the tests that follow.
    Clock::UseSystemClock();
}

// The game may hold a script's commands (a throw waits for its turn), but not for ever: past the limit the
// held command is refused and the run ends with an error; a script that has ended ends its run.
TEST_F(ConsoleTest, AScriptHeldPastTheLimitEndsWithTheHeldCommandRefused) {
    Clock::SetUtcNow(Clock::FromCalendar(2026, 1, 1));
    // Whole seconds, because halving them below drops any remainder. A limit of 60, say, would
    // give 61, whose half is 30: the first advance stays under the limit, and the second, one
    // second longer, brings the total to 61.
    const auto pastTheLimit = std::chrono::seconds(static_cast<int>(CommandConsole::kHoldLimitSeconds) + 1);
    struct Case {
        const char* script;
        std::string held;  // what the game says of the command it drops
        int status;
    };
    // The status tells whether something of the script was lost. A dropped throw or an unread line
    // gives 1; the last script has run in full, so it ends with 0, though it too waits out the
    // limit while the game is busy.
    const Case cases[] = {
        {"throw 0 -8\ntap 1\n", "throw 0 -8 refused: no turn came for it", 1},
        {"tap 1\ntap 1\n", "", 1},  // the game holds the next line
        {"tap 1\n", "", 0},         // nothing of the script is left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // The previous case left the application quitting, which would make the first check on
        // IsQuitting fail.
        Application::ResetForTests();
        std::istringstream script(c.script);
        CommandConsole console(std::make_unique<ScriptSource>(script));
        CommandConsole::busy = [] { return true; };
        // Takes the recorded throws and empties the list in one step, so the refusal is told once.
        // With no throw pending, as after a tap, there is nothing to refuse and the text is empty.
        CommandConsole::refuseHeld = [&] { return std::exchange(throws, {}).empty() ? "" : c.held; };
        clicks.clear();
        throws.clear();
        CommandConsole::busy = nullptr;
        Engine::Step(0.1f);  // the first line goes through
        CommandConsole::busy = [] { return true; };
        Engine::Step(0.1f);
        Clock::Advance(pastTheLimit / 2);
        Engine::Step(0.1f);
        EXPECT_FALSE(Application::IsQuitting());
        Clock::Advance(pastTheLimit / 2 + std::chrono::seconds(1));
        Engine::Step(0.1f);
        EXPECT_TRUE(Application::IsQuitting());
        EXPECT_EQ(Application::ExitStatus(), c.status);
        // In the second case the first tap got through and the second was held to the end, so a
        // single click is the most there can be.
        EXPECT_LE(clicks.size(), 1u);
    }
    Clock::UseSystemClock();
}

TEST_F(ConsoleTest, TheEndOfTheScriptQuits) {
    std::istringstream script("back\n# nothing more");
    CommandConsole console(std::make_unique<ScriptSource>(script));
    // The first frame runs back; the second finds nothing but a comment and quits. The bound of 10
    // frames keeps the test finite should the quit not come.
    EXPECT_EQ(Engine::Run(10, 0.02f), 2);
    EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace
