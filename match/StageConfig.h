#pragma once
#include <memory>
#include <vector>

#include "foundation/ConfigAsset.h"

namespace engine {
class Prefab;
}

// The arena built for each arena type ("StageConfig"). Arenas are named by their prefab (ArenaPrefabs).
class StageConfig : public ConfigAsset {
public:
    static constexpr const char* kResourceName = "StageConfig";

    struct Arena {
        const engine::Prefab* obj = nullptr;
        int type = 0;  // an ArenaType value
    };

    // Null while the asset is missing or unreadable.
    static const StageConfig* instance();
    static void SetInstanceForTests(std::unique_ptr<StageConfig> config);

    // The arena of the first entry of that type; null without one (the scene then uses its default).
    const engine::Prefab* GetArena(int type) const;

    // An arena name that no prefab has refuses the asset.
    void ReadJson(const AssetReader& reader) override;

    std::vector<Arena> arenas;
};
