#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "ui/NavigationManager.h"

class DailyPrizeWithImage;
class PlayerSettingsLayer;
class ShopLayer;
class StartupPanelController;
class StoryDialogController;
class Tournament;
class TournamentLayer;

// The screen stack of the menu scene. When the scene starts it hides every registered screen and builds
// the start-up stack: the start screen; the tournament bracket or the online room selection when the
// last scene asked for it; the daily prize, which closes itself unless a prize is due; the player
// settings for a player without a name. With snapshot cloud sync the stack is pushed hidden and the sync
// manager shows it once the first sync is over. It also decides whether a story mission is to be
// introduced next.
class MainNavigationManager : public NavigationManager {
public:
    // What the next menu start opens above the start screen; read once, then reset.
    struct MainParameters {
        // Not owned: the tournament controller keeps its brackets for the process.
        Tournament* loadTournament = nullptr;
        bool multiplayerPush = false;
    };

    engine::Ref<PlayerSettingsLayer> settings;
    engine::Ref<ShopLayer> shop;
    engine::Ref<StoryDialogController> storyLayer;
    engine::Ref<DailyPrizeWithImage> dailyPrize;
    engine::Ref<engine::SceneObject> leaderboards;
    // The cloud-sync start-up panel.
    engine::Ref<StartupPanelController> startupLayer;
    static MainParameters InitParameters;
    engine::Ref<engine::SceneObject> tournamentSelect;
    engine::Ref<TournamentLayer> tournamentLayer;
    engine::Ref<engine::SceneObject> multiplayerRoomSelect;

    // The base push, then the start-up is over and the start parameters are spent.
    void PushLayers(const std::vector<engine::SceneObject*>& layers, bool shouldEnableLast) override;
    // Hands the first mission never introduced to the story screen (true); false at the first mission
    // introduced but not finished, or when every mission is done.
    bool CheckIfStoryNeedsToContinue();

protected:
    void Awake() override;
    void OnLoadingOver() override;
};
