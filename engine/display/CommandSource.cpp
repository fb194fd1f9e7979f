/*
 * Supplies commands one at a time from either a stream or a descriptor that is polled. CommandIn
 * decides for both sources what counts as a command, so scripts and typed input follow the same
 * rules. ScriptSource blocks in getline until it has a command or the stream ends, while
 * TypedSource gathers whatever bytes have arrived in a buffer and cuts lines from it. Both return
 * none for "nothing now", so a caller needs Finished to tell a pause from the end.
 */
#include "engine/display/CommandSource.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iostream>

namespace engine {

std::optional<std::string> CommandSource::CommandIn(std::string_view line) {
    constexpr std::string_view kBlank = " \t\r\n\f\v";
    size_t first = line.find_first_not_of(kBlank);
    if (first == std::string_view::npos || line[first] == '#') return std::nullopt;
    // Cannot fail here: a non-blank character was found above, so last is at least first.
    size_t last = line.find_last_not_of(kBlank);
    return std::string(line.substr(first, last - first + 1));
}

std::unique_ptr<CommandSource> CommandSource::StandardInput() {
    if (::isatty(0) == 1) return std::make_unique<TypedSource>(0);
    return std::make_unique<ScriptSource>(std::cin);
}

std::unique_ptr<ScriptSource> ScriptSource::Open(const std::filesystem::path& path, std::string& error) {
    auto file = std::make_unique<std::ifstream>(path);
    if (!*file) {
        error = "cannot read the script " + path.string();
        return nullptr;
    }
    // The source keeps a plain pointer to the stream. Handing the unique_ptr over next moves only
    // the ownership, not the stream, so that pointer stays valid for the source's life.
    auto source = std::make_unique<ScriptSource>(*file);
    source->owned_ = std::move(file);
    return source;
}

std::optional<std::string> ScriptSource::Next() {
    std::string line;
    while (!finished_) {
        if (!std::getline(*in_, line)) {
            finished_ = true;
            break;
        }
        if (auto command = CommandIn(line)) return command;
    }
    return std::nullopt;
}

void TypedSource::Read() {
    while (!ended_) {
        pollfd p{fd_, POLLIN, 0};
        int ready = ::poll(&p, 1, 0);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return;  // nothing there yet
        char chunk[4096];
        ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
        if (n <= 0) {
            ended_ = true;  // end of input (Ctrl-D), or it cannot be read any more
            return;
        }
        buffer_.append(chunk, static_cast<size_t>(n));
        // A chunk that was not filled means the descriptor had no more to give for now; a full one
        // may have left bytes behind, so the loop polls again.
        if (static_cast<size_t>(n) < sizeof chunk) return;
    }
}

std::optional<std::string> TypedSource::Next() {
    Read();
    for (;;) {
        size_t end = buffer_.find('\n');
        // A last line without its line break counts once the input has ended.
        if (end == std::string::npos && !ended_) return std::nullopt;
        if (end == std::string::npos) end = buffer_.size();
        std::string line = buffer_.substr(0, end);
        // Takes the line break along with the line. With "a\nb" at the end of input, the first
        // pass erases two characters and the second only "b", which empties the buffer and lets
        // Finished turn true.
        buffer_.erase(0, std::min(end + 1, buffer_.size()));
        if (auto command = CommandIn(line)) return command;
        // Without this, an ended and emptied buffer would yield empty lines forever.
        if (buffer_.empty()) return std::nullopt;
    }
}

}  // namespace engine
