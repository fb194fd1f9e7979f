#include "app/MenuScene.h"

#include "engine/core/SceneObject.h"
#include "screens/MenuScreenPrefabs.h"
#include "ui/ScreenNavigation.h"

namespace app {

void BuildMenuScene() {
    engine::SceneObject* root = engine::SceneObject::Create("MenuRoot");
    engine::SceneObject::Create("ScreenNavigation", root)->AddComponent<ScreenNavigation>();
    BuildMenuScreens(root);
}

}  // namespace app
