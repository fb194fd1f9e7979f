/*
 * Gives tests their configuration, a temporary data folder, a paced frame step and hex conversion.
 * The configuration and the engine's data path are global state, so what a test sets there is seen
 * by all code that runs after it.
 */
#include "tests/support/TestSupport.h"

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Pacing.h"
#include "foundation/ConfigBase.h"

namespace testsupport {
namespace fs = std::filesystem;

namespace {
// The values are set before the configuration is installed, so no reader meets it half filled.
void Install(std::unique_ptr<ConfigBase> config, const std::function<void(ConfigBase&)>& set) {
    set(*config);
    ConfigBase::SetInstanceForTests(std::move(config));
}
}  // namespace

void UseConfig(const std::function<void(ConfigBase&)>& set) {
    Install(std::make_unique<ConfigBase>(), set);
}

void ChangeConfig(const std::function<void(ConfigBase&)>& set) {
    // Copies the current instance first, so values that the callback leaves alone carry over;
    // UseConfig drops them.
    Install(std::make_unique<ConfigBase>(ConfigBase::instance()), set);
}

TempDataDir::TempDataDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    // Process id, a counter within the process and a random number together keep parallel programs
    // and several folders in one test apart.
    path_ = fs::temp_directory_path() / ("bocce-test-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(counter++) + "-" + std::to_string(rd()));
    fs::create_directories(path_);
    engine::Application::SetDataPath(path_);
}

TempDataDir::~TempDataDir() {
    engine::Application::SetDataPath({});
    // With an error code the clean-up reports failure without throwing, which a destructor must
    // not do.
    std::error_code ec;
    // Restore write permission first, in case a test made the folder read-only.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

void TempDataDir::WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDataDir::ReadFile(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void StepFrame(float seconds) {
    // Taken before the step, so the step's own time counts towards the wait: a held frame of 0.1 s
    // ends 0.02 s after this point at the earliest.
    const auto start = std::chrono::steady_clock::now();
    engine::Engine::Step(seconds);
    if (engine::Pacing::Held())
        std::this_thread::sleep_until(start + std::chrono::duration<float>(seconds / 5));
    else
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

std::string FromHex(const std::string& hex) {
    std::string digits;
    for (char c : hex)
        if (!std::isspace(static_cast<unsigned char>(c))) digits += c;
    if (digits.size() % 2) throw std::invalid_argument("odd number of hex digits");
    std::string out;
    // Two digits make one byte: "08 FF" becomes "08FF" and then the bytes 8 and 255.
    for (size_t i = 0; i < digits.size(); i += 2)
        out += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return out;
}

std::string ToHex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i) out += ' ';
        // Unsigned first, as a negative char would give a negative index into the digits: 0xFF
        // gives 15 and 15, so "FF".
        auto b = static_cast<unsigned char>(bytes[i]);
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

}  // namespace testsupport
