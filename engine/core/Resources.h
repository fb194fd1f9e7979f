#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Built-in assets by name: "Config" is assets/Config.json, "QZServerAssets/QZServerConstants" a file in a
// subfolder. The folder is BOCCE_ASSETS_DIR, else "assets" next to the program, else the source tree's.
// A missing name, a name that leaves the folder, or a file of the wrong type gives none.
class Resources {
public:
    static std::optional<nlohmann::json> LoadJson(std::string_view name);  // <name>.json, parsed
    static std::optional<std::string> LoadText(std::string_view name);     // <name>.txt, else <name>.json
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view name);  // <name>.bytes, else <name>

    static std::filesystem::path AssetsDir();
    // Tests and tools point the engine at another folder; an empty path goes back to the default search.
    static void SetAssetsDir(const std::filesystem::path& dir);

private:
    static std::optional<std::filesystem::path> Resolve(std::string_view name, std::string_view extension);
};

}  // namespace engine
