/*
 * Sends log lines either to the innermost capture or, with none active, to standard error.
 * gLogMutex guards the current capture and keeps echoed lines whole; each capture has its own
 * mutex for its lines. Write takes gLogMutex first and the capture's mutex second, so code holding
 * a capture's mutex must not log.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <iostream>

namespace engine {
namespace {
std::mutex gLogMutex;
Log::Capture* gCapture = nullptr;
std::atomic<bool> gEcho{true};

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "";
}
}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::SetEchoToStderr(bool echo) {
    gEcho = echo;
}

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(gLogMutex);
    if (gCapture) {
        std::lock_guard inner(gCapture->mutex_);
        gCapture->lines_.push_back({level, std::string(text)});
        return;
    }
    if (gEcho) std::cerr << Prefix(level) << text << '\n';
}

Log::Capture::Capture() {
    // Taking gLogMutex means no Write is halfway through choosing its destination while the
    // capture changes.
    std::lock_guard lock(gLogMutex);
    previous_ = gCapture;
    gCapture = this;
}

Log::Capture::~Capture() {
    std::lock_guard lock(gLogMutex);
    if (gCapture == this) gCapture = previous_;
}

// Gives a copy, so the caller can walk the lines while other threads go on logging.
std::vector<Log::Line> Log::Capture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> Log::Capture::Texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& l : lines_) out.push_back(l.text);
    return out;
}

// Takes no lock itself: Count locks mutex_, which is not recursive, so locking here as well would
// deadlock.
bool Log::Capture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

bool Log::Capture::ContainsSubstring(std::string_view part) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.text.find(part) != std::string::npos; });
}

size_t Log::Capture::Count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; }));
}

void Log::Capture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
