/*
 * Finds the assets folder, turns asset names into paths inside it and reads the files whole. The
 * loaders go through Resolve, which checks the name and that a regular file is there, then through
 * ReadWhole. The folder is looked up afresh on each call, so a new override takes effect at the
 * next load. Failures come back as nullopt.
 */
#include "engine/core/Resources.h"

#include <unistd.h>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
std::mutex gResourcesMutex;
std::optional<fs::path> gOverride;

// Empty when the link can't be read; the caller's path then becomes a plain "assets" in the
// working directory.
fs::path ProgramDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path{} : exe.parent_path();
}

// Only opening the file decides the result, so an empty file is read successfully as an empty
// string.
bool ReadWhole(const fs::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}
}  // namespace

fs::path Resources::AssetsDir() {
    {
        std::lock_guard lock(gResourcesMutex);
        // Returned as a copy made under the lock, since SetAssetsDir may change the override from
        // another thread.
        if (gOverride) return *gOverride;
    }
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("BOCCE_ASSETS_DIR"); env && *env) return fs::path(env);
    std::error_code ec;
    fs::path nextToProgram = ProgramDir() / "assets";
    if (fs::is_directory(nextToProgram, ec)) return nextToProgram;
#ifdef BOCCE_DEFAULT_ASSETS_DIR
    return fs::path(BOCCE_DEFAULT_ASSETS_DIR);
#else
    return fs::path("assets");
#endif
}

void Resources::SetAssetsDir(const fs::path& dir) {
    std::lock_guard lock(gResourcesMutex);
    if (dir.empty())
        gOverride.reset();
    else
        gOverride = dir;
}

std::optional<fs::path> Resources::Resolve(std::string_view name, std::string_view extension) {
    if (name.empty()) return std::nullopt;
    fs::path rel(std::string{name});
    if (rel.is_absolute()) return std::nullopt;
    // Compares whole path parts, so "a..b" passes while "sub/../x" is refused.
    for (const auto& part : rel)
        if (part == ".." || part == ".") return std::nullopt;
    fs::path p = AssetsDir() / rel;
    // Appends the text and replaces nothing, so a dot in a name survives: "a.b" becomes
    // "a.b.json".
    p += std::string(extension);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    return p;
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view name) {
    auto p = Resolve(name, ".json");
    if (!p) return std::nullopt;
    std::string text;
    if (!ReadWhole(*p, text)) return std::nullopt;
    try {
        return nlohmann::json::parse(text);
    } catch (const std::exception& e) {
        // Bad JSON is logged because the file is there but unusable; a missing file gives nullopt
        // silently.
        Log::Error("Asset " + std::string(name) + " is not valid JSON: " + e.what());
        return std::nullopt;
    }
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    auto p = Resolve(name, ".txt");
    if (!p) p = Resolve(name, ".json");
    if (!p) return std::nullopt;
    std::string text;
    if (!ReadWhole(*p, text)) return std::nullopt;
    return text;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view name) {
    auto p = Resolve(name, ".bytes");
    // The bare name comes second, so a name that already carries its own extension works too.
    if (!p) p = Resolve(name, "");
    if (!p) return std::nullopt;
    std::string data;
    if (!ReadWhole(*p, data)) return std::nullopt;
    return std::vector<uint8_t>(data.begin(), data.end());
}

}  // namespace engine
