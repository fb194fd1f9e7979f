#include "match/MatchController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "match/MatchParameters.h"

MatchController* MatchController::Instance() {
    // The match's log lines go straight to the engine's log.
    bool multiplayer = InitParameters()->gameMode == GameMode::GameModeMultiplayer;
    engine::Log::Info(multiplayer ? "Multiplayer" : "Singleplayer");
    engine::SceneObject* object = engine::SceneObject::Find("MatchController");
    return object ? object->GetComponent<MatchController>() : nullptr;
}
