#pragma once
#include <optional>

#include "engine/display/DisplaySnapshot.h"

namespace app {

// The physics bench "PhysicsBench": a court walled by a chain of line colliders, a jack and a small pack
// of balls at the far end and one ball near the thrower, all in a QZPWorld stepped by a PhysicsEngineTest.
// A second after the scene starts the near ball is shot into the pack, so that a person watches the game's
// own physics engine play it on the court map.
constexpr const char* kPhysicsBenchScene = "PhysicsBench";
void BuildPhysicsBenchScene();

// Registers the bench scene and loads it. Gives false (logged) when it can't load.
bool LoadPhysicsBench();

// The bench court seen from above with the world's balls on it, while the bench scene is up.
std::optional<engine::DisplayCourt> PhysicsBenchCourt();

}  // namespace app
