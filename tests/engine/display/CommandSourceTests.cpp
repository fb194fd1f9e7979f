#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/display/CommandSource.h"
#include "engine/display/TerminalOutput.h"

using namespace engine;

namespace {

std::vector<std::string> Drain(CommandSource& source) {
    std::vector<std::string> lines;
    while (auto line = source.Next()) lines.push_back(*line);
    return lines;
}

TEST(CommandSourceTest, ScriptSkipsBlankLinesAndComments) {
    std::istringstream in("# a match\n\ntap 1\r\n   \n  # indented comment\n  throw 0 -8  \nwait 2");
    ScriptSource script(in);
    EXPECT_EQ(Drain(script), (std::vector<std::string>{"tap 1", "throw 0 -8", "wait 2"}));
    EXPECT_TRUE(script.Finished());

    std::string error;
    EXPECT_EQ(ScriptSource::Open("/nonexistent/match.txt", error), nullptr);
    EXPECT_EQ(error, "cannot read the script /nonexistent/match.txt");
}

// A pipe stands in for the terminal: what is typed arrives in pieces, and nothing may wait for it.
class PipeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(::pipe(fds_), 0); }
    void TearDown() override {
        for (int fd : fds_)
            if (fd >= 0) ::close(fd);
    }
    void Send(const std::string& text) {
        ASSERT_EQ(::write(fds_[1], text.data(), text.size()), ssize_t(text.size()));
    }
    void CloseWriter() {
        ::close(fds_[1]);
        fds_[1] = -1;
    }
    std::string ReadAll() {
        std::string all;
        char chunk[4096];
        ssize_t n;
        while ((n = ::read(fds_[0], chunk, sizeof chunk)) > 0) all.append(chunk, static_cast<size_t>(n));
        return all;
    }
    int fds_[2] = {-1, -1};
};

TEST_F(PipeTest, TypedLinesAreTakenWithoutWaiting) {
    TypedSource typed(fds_[0]);
    EXPECT_EQ(typed.Next(), std::nullopt);  // nothing typed: the frame goes on
    Send("tap 1\n\n# note\nba");
    EXPECT_EQ(typed.Next(), "tap 1");
    EXPECT_EQ(typed.Next(), std::nullopt);  // half a line
    Send("ck\nqu");
    EXPECT_EQ(typed.Next(), "back");
    EXPECT_FALSE(typed.Finished());
    CloseWriter();
    EXPECT_EQ(typed.Next(), "qu");  // the last line counts at the end of input
    EXPECT_EQ(typed.Next(), std::nullopt);
    EXPECT_TRUE(typed.Finished());
}

TEST_F(PipeTest, OutputNeverWaitsForItsReaderAndGivesTheTerminalBack) {
    // Far more than the pipe holds, written while nobody reads: every write returns at once.
    std::string screen(16 * 1024, '#');
    {
        TerminalOutput log(fds_[1], false);
        for (int i = 0; i < 40; ++i) log.Write(screen + "\n");
        std::string all;
        while (all.size() < 40 * (screen.size() + 1)) {
            char chunk[65536];
            ssize_t n = ::read(fds_[0], chunk, sizeof chunk);
            ASSERT_GT(n, 0);
            all.append(chunk, static_cast<size_t>(n));
        }
        EXPECT_EQ(all.size(), 40 * (screen.size() + 1));  // a log loses nothing
    }
    std::string all;
    std::thread reader;
    {
        TerminalOutput terminal(fds_[1], true);
        for (int i = 0; i < 40; ++i) terminal.Write(screen + std::to_string(i));
        reader = std::thread([&] { all = ReadAll(); });
    }
    CloseWriter();
    reader.join();
    EXPECT_EQ(all.rfind("\x1b[?1049h", 0), 0u);  // the alternate screen first
    std::string last = screen + "39" + TerminalOutput::kRestore;
    ASSERT_GE(all.size(), last.size());
    EXPECT_EQ(all.substr(all.size() - last.size()), last);  // the newest screen, then the terminal back
    EXPECT_LT(all.size(), 40 * screen.size());              // screens overtaken by newer ones are skipped
}

TEST(TerminalOutputTest, CtrlCQuitsAtTheEndOfTheFrame) {
    Engine::Reset();
    {
        TerminalOutput output(STDOUT_FILENO, false);
        output.CatchSignals();
        std::raise(SIGINT);
        EXPECT_TRUE(TerminalOutput::StopRequested());
        EXPECT_EQ(Engine::Run(5, 0.02f), 1);
        EXPECT_TRUE(Application::IsQuitting());
    }
    EXPECT_FALSE(TerminalOutput::StopRequested());
    Engine::Reset();
}

}  // namespace
