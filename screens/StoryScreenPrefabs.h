#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class SceneObject;
}
class AchivementsLayer;
class StoryDialogController;

// The menu scene's story screens: the story screen with its three speech panels, the answer list, the
// mission dialog and the scenes of the story missions (the built-in asset "StoryDialogues"), and the list
// of missions, whose rows replay a mission's story.
namespace StoryScreenPrefabs {

inline constexpr const char* kDialoguesAsset = "StoryDialogues";

// Inactive under `root`. Without a readable asset (logged) no mission has a scene.
StoryDialogController* BuildStory(engine::SceneObject* root);
AchivementsLayer* BuildMissions(engine::SceneObject* root, StoryDialogController* story);

// The scenes of the asset's JSON under `holder`, registered with the story's conversations; false (and
// the reason) on a broken asset, which then gives no scene at all.
bool ReadScenes(const nlohmann::json& asset, engine::SceneObject* holder, StoryDialogController& story,
                std::string& error);

}  // namespace StoryScreenPrefabs
