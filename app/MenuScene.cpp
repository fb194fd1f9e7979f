#include "app/MenuScene.h"

#include "app/LocalMatchScene.h"
#include "engine/core/SceneObject.h"
#include "screens/MenuScreenPrefabs.h"
#include "ui/ScreenNavigation.h"

namespace app {

void BuildMenuScene() {
    engine::SceneObject* root = engine::SceneObject::Create("MenuRoot");
    engine::SceneObject::Create("ScreenNavigation", root)->AddComponent<ScreenNavigation>();
    BuildMenuScreens(root);
    // A room match found from the room list plays here, with a court view of its own.
    BuildGameScreenObjects(root, true);
}

}  // namespace app
