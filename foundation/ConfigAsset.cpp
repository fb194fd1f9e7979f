/*
 * Fills a ConfigAsset from a named JSON resource, giving false when it is missing or reading it
 * throws.
 */
#include "foundation/ConfigAsset.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/AssetReader.h"

bool ConfigAsset::LoadInto(std::string_view name, ConfigAsset& target) {
    auto json = engine::Resources::LoadJson(name);
    if (!json) return false;
    try {
        AssetReader reader(*json, "Asset " + std::string(name));
        // A throw here can leave target partly written; Load then discards its object.
        target.ReadJson(reader);
        // Has to follow ReadJson, which determines the keys left unread.
        for (const auto& key : reader.UnreadKeys())
            engine::Log::Warning("Asset " + std::string(name) + ": unknown field '" + key + "' ignored");
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(e.what()) + "; the asset is not used");
        return false;
    }
}
