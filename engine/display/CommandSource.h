#pragma once
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where typed commands come from, a command a line. Blank lines and lines starting with '#' are no
// commands and are skipped.
class CommandSource {
public:
    virtual ~CommandSource() = default;
    // The next command line, trimmed; none when there is none yet (or no more).
    virtual std::optional<std::string> Next() = 0;
    // No command will come any more.
    virtual bool Finished() const = 0;
    // Whether a person types the commands (else they are echoed, so a log shows what was run).
    virtual bool Interactive() const = 0;

    // The line trimmed, or none when it is blank or a comment.
    static std::optional<std::string> CommandIn(std::string_view line);
    // The program's standard input: typed lines on a terminal, else a script.
    static std::unique_ptr<CommandSource> StandardInput();
};

// Commands from a file or a stream, read as fast as they are asked for: the program runs exactly the frames
// the commands ask for and no more, whatever the speed of the machine, so a script plays the same each time.
class ScriptSource : public CommandSource {
public:
    explicit ScriptSource(std::istream& in) : in_(&in) {}
    // Null, with the reason in `error`, when the file cannot be read.
    static std::unique_ptr<ScriptSource> Open(const std::filesystem::path& path, std::string& error);

    std::optional<std::string> Next() override;
    bool Finished() const override { return finished_; }
    bool Interactive() const override { return false; }

private:
    std::unique_ptr<std::istream> owned_;
    std::istream* in_;
    bool finished_ = false;
};

// Lines as a person types them on `fd`, taken without waiting: when no whole line is there yet the frame
// goes on and the next frame looks again.
class TypedSource : public CommandSource {
public:
    explicit TypedSource(int fd = 0) : fd_(fd) {}

    std::optional<std::string> Next() override;
    bool Finished() const override { return ended_ && buffer_.empty(); }
    bool Interactive() const override { return true; }

private:
    // Takes what has arrived on the descriptor, without waiting.
    void Read();

    int fd_;
    std::string buffer_;
    bool ended_ = false;
};

}  // namespace engine
