#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>

#include "engine/core/Application.h"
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

TEST(CommandTest, ParsesTheCommandTable) {
    using K = Command::Kind;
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
    };
    for (const auto& [line, expected] : good) {
        ParsedCommand parsed = Command::Parse(line);
        ASSERT_TRUE(parsed.command) << line << ": " << parsed.error;
        EXPECT_EQ(*parsed.command, expected) << line;
    }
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
    };
    for (const auto& [line, error] : bad) {
        ParsedCommand parsed = Command::Parse(line);
        EXPECT_FALSE(parsed.command) << line;
        EXPECT_EQ(parsed.error, error) << line;
    }
}

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        DisplayLayer top{"Menu", {}, {}, false};
        for (const char* label : {"Play", "Buy", "Pass and\nPlay"}) {
            auto* object = SceneObject::Create(label);
            object->AddComponent<HitArea>();
            auto* button = object->AddComponent<Button>();
            button->onClick.Add([this, label] { clicks.push_back(label); });
            top.buttons.push_back({label, std::string(label) != "Buy", object});
        }
        Display::SetSource([top] {
            DisplaySnapshot s;
            s.layers = {top};
            return s;
        });
        CommandConsole::throwAt = [this](CourtPoint p) {
            throws.push_back(p);
            return std::string();
        };
    }
    void TearDown() override { Engine::Reset(); }

    std::vector<std::string> clicks;
    std::vector<CourtPoint> throws;
};

TEST_F(ConsoleTest, TapsAndThrowsReachTheGameAndErrorsChangeNothing) {
    CommandConsole console;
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
        clicks.clear();
        throws.clear();
        EXPECT_EQ(console.Run(c.line), c.told) << c.line;
        EXPECT_EQ(clicks, c.clicks) << c.line;
        EXPECT_EQ(throws.size(), c.throws) << c.line;
        if (!throws.empty()) {
            EXPECT_EQ(throws[0], (CourtPoint{0.5f, -8}));
        }
    }
    EXPECT_FALSE(Application::QuitRequested() || Application::IsQuitting());

    // The game's own tap takes the index on show; without a throw hook there is nothing to throw.
    std::vector<int> tapped;
    CommandConsole::tapButton = [&](int index, const DisplayButton&) {
        tapped.push_back(index);
        return std::string();
    };
    CommandConsole::throwAt = nullptr;
    EXPECT_EQ(console.Run("tap play"), "");
    EXPECT_EQ(console.Run("throw 0 0"), "there is nothing to throw here");
    EXPECT_EQ(tapped, std::vector<int>{0});
    EXPECT_TRUE(clicks.empty());
}

// Typing answers the open text box; the game's hook opens the screen's field first when none is open.
TEST_F(ConsoleTest, TypeAnswersTheTextBoxThatTheGameOpens) {
    CommandConsole console;
    EXPECT_EQ(console.Run("type Ann"), "there is no text field to type into here");
    std::string answered;
    CommandConsole::openTextBox = [&] {
        NativeTextBox::Show("Input Dialog", "", [&](const std::string& text, bool success) {
            if (success) answered = text;
        });
        return true;
    };
    EXPECT_EQ(console.Run("type Ann Marie"), "");
    EXPECT_EQ(answered, "Ann Marie");
    EXPECT_FALSE(NativeTextBox::isOpen());
}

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
    std::istringstream script("# start\n\ntap play\nback\nwait 0.5\ndance\nquit\n");
    CommandConsole console(std::make_unique<ScriptSource>(script));
    int busyFrames = 2;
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
    EXPECT_EQ(Engine::Run(-1, 0.1f), 6);  // 0.6 .. 0.9 wait, 1.0 dance, 1.1 quit
    EXPECT_EQ(messages, (std::vector<std::string>{"> tap play", "> back", "> wait 0.5", "> dance",
                                                  "unknown command \"dance\" (type help)", "> quit"}));
}

// A person is never held up by the game: what is typed while it is busy waits in order, and a quit
// among it quits at once.
TEST_F(ConsoleTest, TypedLinesWaitForTheGameButAQuitDoesNot) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    auto type = [&](const std::string& text) {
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
    Engine::Step(0.1f);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Pass and\nPlay"}));

    busy = true;
    type("tap 1\nquit\n");
    Engine::Step(0.1f);
    EXPECT_TRUE(Application::QuitRequested() || Application::IsQuitting());
    EXPECT_EQ(clicks.size(), 2u);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
}

TEST_F(ConsoleTest, TheEndOfTheScriptQuits) {
    std::istringstream script("back\n# nothing more");
    CommandConsole console(std::make_unique<ScriptSource>(script));
    EXPECT_EQ(Engine::Run(10, 0.02f), 2);
    EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace
