#pragma once
#include "engine/core/Ref.h"
#include "ui/UILayer.h"

namespace engine {
class SceneObject;
class ScrollView;
}  // namespace engine
class PointTo;

// The main menu, the bottom of the menu scene's stack: the player, single-player and multiplayer tabs in
// a horizontal strip, with a hand on the multiplayer tab until an online match was played. The back key
// asks whether to quit instead of popping it; an old profile is migrated here, once, with a notice when
// the player's level changes. The menu start-up marks a player without a name as a first-time user.
class MainMenuLayer : public UILayer {
public:
    engine::Ref<engine::ScrollView> scroll;
    engine::Ref<engine::SceneObject> multiplayerTab;
    // Centred once, some frames after the screen object first shows.
    engine::Ref<engine::SceneObject> firstTab;
    int alignedCount = 0;
    engine::Ref<PointTo> hand;
    bool isFirstTimeUser = false;

    // The answer of the "Exit App?" dialog.
    void OnExit(bool yes);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void MigrateProfile();
};
