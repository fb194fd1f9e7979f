#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/Services.h"

class ConfigBase;

namespace testsupport {

// Polls until `done` holds, within a wall-clock bound; false when the bound passed first.
template <class F>
bool WithinWallClock(std::chrono::milliseconds limit, F done) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Steps one frame of `seconds` of game time, then gives other threads a moment. While the game waits on
// the outside world with a timeout counted in frame time (engine::Pacing: a connect, a join's answer, a
// request), the frame lasts a fifth of its game time on the clock instead: frames stepped as fast as they
// go would run such a timeout out before a loaded machine's sockets and servers could answer.
void StepFrame(float seconds);

// A fresh data folder under the system's temporary directory, set as the engine's data folder while it
// lives and removed afterwards.
class TempDataDir {
public:
    TempDataDir();
    ~TempDataDir();
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path File(const std::string& name) const { return path_ / name; }
    void WriteFile(const std::string& name, const std::string& bytes) const;
    std::string ReadFile(const std::string& name) const;

private:
    std::filesystem::path path_;
};

// A fresh configuration with what `set` sets, as the game's configuration.
void UseConfig(const std::function<void(ConfigBase&)>& set);
// A copy of the game's configuration with what `set` changes, as the game's configuration.
void ChangeConfig(const std::function<void(ConfigBase&)>& set);

// Installs `replacement` as the service I while it lives, then puts back the implementation it replaced
// (start-up's, as a rule).
template <class I>
class ServiceDouble {
public:
    explicit ServiceDouble(I& replacement)
        : previous_(Service<I>::Installed() ? &Service<I>::Get() : nullptr) {
        Service<I>::Install(replacement);
    }
    ~ServiceDouble() {
        if (previous_)
            Service<I>::Install(*previous_);
        else
            Service<I>::Uninstall();
    }
    ServiceDouble(const ServiceDouble&) = delete;
    ServiceDouble& operator=(const ServiceDouble&) = delete;

private:
    I* previous_;
};

// Bytes from a hexadecimal text such as "08 FF 01" (spaces ignored), and back.
std::string FromHex(const std::string& hex);
std::string ToHex(const std::string& bytes);

}  // namespace testsupport
