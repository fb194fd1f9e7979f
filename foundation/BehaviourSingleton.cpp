/*
 * Holds the log messages of FindOrCreate, outside the template so that they aren't compiled anew
 * for each T.
 */
#include "foundation/BehaviourSingleton.h"

#include "engine/core/Log.h"

namespace singleton_detail {

void LogDestroyedOnQuit(const std::string& typeName) {
    engine::Log::Warning("[Singleton] Instance '" + typeName +
                         "' already destroyed on application quit. Won't create again - returning null.");
}

// Reports only: FindOrCreate still keeps and returns the first object found.
void LogMoreThanOne() {
    engine::Log::Error(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning "
        "the "
        "scene might fix it.");
}

// Reads the object's name, so FindOrCreate has to call SetName before this.
void LogCreated(const std::string& typeName, const engine::SceneObject& object) {
    engine::Log::Info("[Singleton] An instance of " + typeName + " is needed in the scene, so '" +
                      object.name() + " (SceneObject)' was created with KeepAcrossSceneLoads.");
}

void LogUsingExisting(const engine::SceneObject& object) {
    engine::Log::Info("[Singleton] Using instance already created: " + object.name());
}

}  // namespace singleton_detail
