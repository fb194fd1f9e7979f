#pragma once
// Running the project's programs from a test: a server in the background until it is stopped as Ctrl-C
// stops it, and `bocce --script` runs, every wait bounded by the wall clock.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "foundation/DeploymentSecrets.h"

extern char** environ;

namespace programruns {

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The index of the first line from `from` on that holds `part`, or -1.
inline int FindContaining(const std::vector<std::string>& lines, const std::string& part, int from = 0) {
    for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<size_t>(i)].find(part) != std::string::npos) return i;
    return -1;
}

// The last `count` lines, for a failure's message.
inline std::string LastLines(const std::vector<std::string>& lines, size_t count) {
    std::string text;
    for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
        text += lines[i] + "\n";
    return text;
}

// Whether `file` comes to hold `text` within `seconds` of the clock.
inline bool WaitForText(const std::filesystem::path& file, const std::string& text, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (ReadAll(file).find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// A program in the background, its standard output and error in `out`; stopped with SIGINT, as Ctrl-C
// stops it, when the object goes (killed if it has not stopped 30 s later).
class Background {
public:
    Background(std::vector<std::string> argv, const std::filesystem::path& out) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        std::vector<char*> args;
        for (std::string& arg : argv) args.push_back(arg.data());
        args.push_back(nullptr);
        if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Background() { Stop(); }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    bool running() const { return pid_ > 0; }
    // The exit status (-1: killed, or not started).
    int Stop() {
        if (pid_ <= 0) return -1;
        kill(pid_, SIGINT);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = 0;
};

struct ScriptRun {
    int status = -1;
    std::vector<std::string> lines;  // standard output
    std::string errors;
};

// `bocce --script` on the data folder with the secrets file, bounded by `timeout` seconds.
inline ScriptRun RunScript(const std::filesystem::path& data, const std::filesystem::path& secrets,
                           const std::string& script, int seed, int timeout = 300) {
    std::filesystem::create_directories(data);
    // Beside the data folder, not in it.
    const std::string base = data.string();
    const std::filesystem::path file = base + "-script.txt", out = base + "-out.txt", err = base + "-err.txt";
    std::ofstream(file) << script;
    const std::string command = std::string(DeploymentSecrets::kPathVariable) + "='" + secrets.string() +
                                "' timeout " + std::to_string(timeout) + " '" + BOCCE_PROGRAM +
                                "' --data-dir '" + data.string() + "' --seed " + std::to_string(seed) +
                                " --script '" + file.string() + "' </dev/null >'" + out.string() + "' 2>'" +
                                err.string() + "'";
    ScriptRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream lines(ReadAll(out));
    for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
    run.errors = ReadAll(err);
    return run;
}

}  // namespace programruns
