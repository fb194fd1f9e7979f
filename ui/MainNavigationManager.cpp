#include "ui/MainNavigationManager.h"

#include "engine/core/Engine.h"
#include "foundation/ConfigBase.h"
#include "platform/InAppPurchase.h"
#include "profile/screens/PlayerCareerLayer.h"
#include "profile/QZPlayerSettings.h"
#include "profile/QZStoryAchivementsController.h"
#include "savedata/SnapshotSyncManager.h"
#include "screens/DailyPrizeWithImage.h"
#include "screens/MainMenuLayer.h"
#include "screens/PlayerSettingsLayer.h"
#include "screens/StoryDialogController.h"
#include "screens/TournamentLayer.h"

using engine::SceneObject;

MainNavigationManager::MainParameters MainNavigationManager::InitParameters;

namespace {
SceneObject* ObjectOf(engine::Component* component) {
    return component ? component->gameObject() : nullptr;
}
}  // namespace

void MainNavigationManager::Awake() {
    // A tournament of a previous engine run would be a dangling pointer.
    static bool resetWithEngine = [] {
        engine::Engine::AfterReset().Add([] { InitParameters = MainParameters{}; });
        return true;
    }();
    (void)resetWithEngine;
    // No screen shows before it is pushed.
    for (const ScreenObject& entry : objects)
        if (entry.isScreen && entry.sceneObject) entry.sceneObject->SetActive(false);
    NavigationManager::Awake();
    InAppPurchase::instance();
}

void MainNavigationManager::OnLoadingOver() {
    std::vector<SceneObject*> layers{startLayer.get()};
    const MainParameters& start = InitParameters;
    if (start.loadTournament) {
        if (tournamentLayer) {
            tournamentLayer->Load(start.loadTournament, false);
            layers.push_back(tournamentLayer->gameObject());
        }
    } else if (start.multiplayerPush) {
        layers.push_back(multiplayerRoomSelect.get());
    }
    layers.push_back(ObjectOf(dailyPrize.get()));

    const std::optional<std::string>& name = QZPlayerSettings::instance().Model().name;
    if (!name || name->empty()) {
        if (settings) {
            settings->ShowFirstTime();
            layers.push_back(settings->gameObject());
        }
        if (auto* menu = GetObject<MainMenuLayer>()) menu->isFirstTimeUser = true;
        if (auto* career = GetObject<PlayerCareerLayer>()) career->isFirstTimeUser = true;
    }

    const ConfigBase* config = ConfigBase::TryInstance();
    if (!config || config->cloudSyncType != ConfigBase::QZFileIOCloudSyncTypes::QZSnapshotCloudSync) {
        PushLayers(layers, true);
        return;
    }
    // Hidden until the first sync is over.
    PushLayers(layers, false);
    SnapshotSyncManager* sync = SnapshotSyncManager::instance();
    if (sync && !sync->syncInProgress()) sync->DoInitialSync(true);
}

void MainNavigationManager::PushLayers(const std::vector<SceneObject*>& layers, bool shouldEnableLast) {
    NavigationManager::PushLayers(layers, shouldEnableLast);
    SetLoadingOver(true);
    InitParameters = MainParameters{};
}

bool MainNavigationManager::CheckIfStoryNeedsToContinue() {
    QZStoryAchivementsController* story = QZStoryAchivementsController::instance();
    if (!story || !storyLayer) return false;
    for (GenericAchivement& mission : story->achivements) {
        if (!mission.isReported()) {
            storyLayer->ShowWithAchivement(&mission, true, false, false);
            return true;
        }
        if (!mission.isFinished()) return false;
    }
    return false;
}
