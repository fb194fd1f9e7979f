#pragma once
#include <string_view>

namespace engine {
class Prefab;
}

// The arenas of the match scene, each the same court (Court.h) in its own scenery: "OldArena" with a
// ditch beyond the far end, "DockArena" with the sea there, "ParkArena" with the ditch and a fountain.
class ArenaPrefabs {
public:
    // Null for any other name.
    static const engine::Prefab* Find(std::string_view name);
};
