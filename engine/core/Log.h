#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log. Lines go to standard error unless a capture is active; tests install a
// capture to read what was logged.
class Log {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Silences standard error output (the program's --quiet, benchmarks).
    static void SetEchoToStderr(bool echo);

    // Collects every line written while it lives. Captures nest; the innermost one collects.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        std::vector<Line> Lines() const;
        std::vector<std::string> Texts() const;
        bool Contains(std::string_view text) const;           // exact line
        bool ContainsSubstring(std::string_view part) const;  // part of any line
        size_t Count(std::string_view text) const;            // exact lines
        void Clear();

    private:
        friend class Log;
        mutable std::mutex mutex_;
        std::vector<Line> lines_;
        Capture* previous_ = nullptr;
    };
};

}  // namespace engine
