#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// The program's text output for a display: a thread of its own writes it, so a slow reader, a full pipe
// or a terminal paused with Ctrl-S never holds up a frame. On a terminal the screens go to the alternate
// screen, each newer screen replacing one not yet written, and the terminal is given back as it was when
// the output closes, also after Ctrl-C.
class TerminalOutput {
public:
    // `terminal`: whether `fd` is a terminal; asked of the system when not given.
    explicit TerminalOutput(int fd = 1, std::optional<bool> terminal = std::nullopt);
    // Writes what is queued (waiting a moment at most), then gives the terminal back.
    ~TerminalOutput();
    TerminalOutput(const TerminalOutput&) = delete;
    TerminalOutput& operator=(const TerminalOutput&) = delete;

    bool isTerminal() const { return terminal_; }
    // The terminal's height in lines; 0 when it is no terminal or does not say.
    int Rows() const;
    // Queues `text`; never waits. Text written after the output closed is dropped.
    void Write(std::string text);
    // A writer for a TerminalDisplay; it may outlive the output.
    std::function<void(std::string)> Sink();
    // Waits up to `timeout` until everything queued is written; gives whether it was.
    bool Flush(std::chrono::milliseconds timeout);

    // The first SIGINT or SIGTERM asks the application to quit at the end of the next frame (the normal
    // way out, which gives the terminal back); a second one gives it back and ends the process at once.
    // Undone when the output closes.
    void CatchSignals();
    static bool StopRequested();

    // What gives the alternate screen back.
    static constexpr const char* kRestore = "\x1b[?1049l";

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    int fd_;
    bool terminal_ = false;
    bool catching_ = false;
};

}  // namespace engine
