#include "foundation/DeploymentSecrets.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "foundation/AssetReader.h"

namespace fs = std::filesystem;

std::optional<fs::path> DeploymentSecrets::Path() {
    std::error_code ec;
    if (const char* env = std::getenv(kPathVariable); env && *env) {
        fs::path p(env);
        if (fs::is_regular_file(p, ec)) return p;
        engine::Log::Warning(std::string(kPathVariable) + " names no readable file: " + p.string());
        return std::nullopt;
    }
    fs::path p = engine::Application::DataPath() / std::string(kFileName);
    if (fs::is_regular_file(p, ec)) return p;
    return std::nullopt;
}

bool DeploymentSecrets::Apply(std::string_view asset, const std::function<void(const AssetReader&)>& read) {
    auto path = Path();
    if (!path) return false;
    try {
        std::ifstream in(*path, std::ios::binary);
        if (!in) throw std::runtime_error("can't be opened");
        // No parser message: it could quote part of a secret.
        auto json = nlohmann::json::parse(in, nullptr, false);
        if (json.is_discarded() || !json.is_object()) throw std::runtime_error("is not a JSON object");
        auto section = json.find(asset);
        if (section == json.end()) return false;
        AssetReader reader(*section, "Secrets " + std::string(asset));
        read(reader);
        for (const auto& key : reader.UnreadKeys())
            engine::Log::Warning("Secrets " + std::string(asset) + ": field '" + key +
                                 "' is not a secret setting and is ignored");
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("The secrets file " + path->string() + " " + e.what() + "; it is not used");
        return false;
    }
}
