/*
 * Loads the arena list from JSON and turns prefab names into pointers while reading, so that a
 * lookup by type is a plain scan.
 */
#include "match/StageConfig.h"

#include <string>

#include "foundation/AssetReader.h"
#include "match/ArenaPrefabs.h"
#include "match/services/MatchAsset.h"

const StageConfig* StageConfig::instance() {
    return MatchAsset<StageConfig>::Get();
}

void StageConfig::SetInstanceForTests(std::unique_ptr<StageConfig> config) {
    MatchAsset<StageConfig>::Replace(std::move(config));
}

const engine::Prefab* StageConfig::GetArena(int type) const {
    for (const auto& arena : arenas)
        if (arena.type == type) return arena.obj;
    return nullptr;
}

void StageConfig::ReadJson(const AssetReader& reader) {
    reader.ReadObjectList("arenas", [this](const AssetReader& r) {
        Arena& arena = arenas.emplace_back();
        std::string name;
        r.Read("obj", name);
        arena.obj = ArenaPrefabs::Find(name);
        // Throwing here keeps a null prefab out of a loaded list, where GetArena's null would look
        // like a type without an entry.
        if (!arena.obj) throw AssetReader::Error(r.Context() + ": no arena named '" + name + "'");
        r.Read("type", arena.type);
    });
}
