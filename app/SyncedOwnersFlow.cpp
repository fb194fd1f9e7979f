/*
 * Hands back one reload callback per record owner, for the caller to run; building the list
 * reloads nothing. The prizes and the story controller may have no instance, and then their
 * callbacks do nothing. The other owners are reached by reference and reloaded without a check.
 */
#include "app/SyncedOwnersFlow.h"

#include "backend/QZPrizesBackend.h"
#include "platform/InAppAdLog.h"
#include "profile/LeagueController.h"
#include "profile/PlayerInventory.h"
#include "profile/QZPlayerSettings.h"
#include "profile/QZStoryAchivementsController.h"
#include "profile/TournamentController.h"

namespace app {

std::vector<SyncedRecordOwners::Reload> SyncedOwnersFlow::OwnersToReload() {
    // Each entry looks its owner up when it runs, after the owners before it have reloaded.
    return {
        [] { InAppAdLog::instance().ReloadModel(); },
        [] {
            if (QZPrizesBackend* prizes = QZPrizesBackend::instance()) prizes->ReloadModel();
        },
        [] {
            if (QZStoryAchivementsController* story = QZStoryAchivementsController::instance())
                story->ReloadModel();
        },
        [] { TournamentController::instance().ReloadModel(); },
        [] { QZPlayerSettings::instance().ReloadModel(); },
        [] { LeagueController::instance().ReloadModel(); },
        [] { PlayerInventory::instance().ReloadModel(); },
    };
}

}  // namespace app
