/*
 * Builds the list of screen objects the menu opens with, hands it to the navigation manager in a
 * single push, and picks the story mission to go on with. The list is filled in a fixed order,
 * start screen first, from MainNavigationManager::InitParameters and the player's profile. The
 * configured kind of cloud sync then decides whether the pushed stack is shown at once.
 */
#include "app/StartupFlow.h"

#include <optional>
#include <string>
#include <vector>

#include "foundation/ConfigBase.h"
#include "platform/InAppPurchase.h"
#include "profile/QZPlayerSettings.h"
#include "profile/QZStoryAchivementsController.h"
#include "profile/screens/PlayerCareerLayer.h"
#include "savedata/SnapshotSyncManager.h"
#include "screens/DailyPrizeWithImage.h"
#include "screens/MainMenuLayer.h"
#include "screens/PlayerSettingsLayer.h"
#include "screens/StoryDialogController.h"
#include "screens/TournamentLayer.h"
#include "ui/MainNavigationManager.h"

namespace app {

using engine::SceneObject;

namespace {
// A missing layer gives null instead of a crash, so the daily prize's entry in the list can be
// null.
SceneObject* ObjectOf(engine::Component* component) {
    return component ? component->gameObject() : nullptr;
}
}  // namespace

void StartupFlow::OnMenuAwake() {
    // The purchase catalogue sets up billing and asks the store for its products while the menu fades in.
    InAppPurchase::instance();
}

void StartupFlow::PushStartupStack(MainNavigationManager& navigation) {
    std::vector<SceneObject*> layers{navigation.startLayer.get()};
    const MainNavigationManager::MainParameters& start = MainNavigationManager::InitParameters;
    // A tournament wins over a multiplayer request: with loadTournament set, the room selection is
    // not pushed even if there is no bracket layer.
    if (start.loadTournament) {
        if (TournamentLayer* bracket = navigation.tournamentLayer.get()) {
            bracket->Load(start.loadTournament, false);
            layers.push_back(bracket->gameObject());
        }
    } else if (start.multiplayerPush) {
        layers.push_back(navigation.multiplayerRoomSelect.get());
    }
    layers.push_back(ObjectOf(navigation.dailyPrize.get()));

    const std::optional<std::string>& name = QZPlayerSettings::instance().Model().name;
    // An absent name and an empty one both mean a first-time user. The two menus are flagged even
    // when there is no settings layer.
    if (!name || name->empty()) {
        if (PlayerSettingsLayer* settings = navigation.settings.get()) {
            settings->ShowFirstTime();
            layers.push_back(settings->gameObject());
        }
        if (auto* menu = navigation.GetObject<MainMenuLayer>()) menu->isFirstTimeUser = true;
        if (auto* career = navigation.GetObject<PlayerCareerLayer>()) career->isFirstTimeUser = true;
    }

    const ConfigBase* config = ConfigBase::TryInstance();
    if (!config || config->cloudSyncType != ConfigBase::QZFileIOCloudSyncTypes::QZSnapshotCloudSync) {
        navigation.PushLayers(layers, true);
        return;
    }
    // Hidden until the first sync is over.
    navigation.PushLayers(layers, false);
    SnapshotSyncManager* sync = SnapshotSyncManager::instance();
    // A sync that is already running is left alone, not started a second time.
    if (sync && !sync->syncInProgress()) sync->DoInitialSync(true);
}

// Takes the missions in list order and shows the first unreported one. A reported but unfinished
// mission ends the search: if the first is reported and finished, the second reported but
// unfinished and the third unreported, the result is false and the third is not shown.
bool StartupFlow::ContinueStory(MainNavigationManager& navigation) {
    QZStoryAchivementsController* story = QZStoryAchivementsController::instance();
    StoryDialogController* storyLayer = navigation.storyLayer.get();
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

}  // namespace app
