#include "savedata/ConflictResolverQZBocce.h"

#include "backend/QZPrizesBackend.h"
#include "foundation/AssetReader.h"
#include "platform/InAppAdLog.h"
#include "profile/LeagueController.h"
#include "profile/PlayerInventory.h"
#include "profile/QZPlayerSettings.h"
#include "profile/QZStoryAchivementsController.h"
#include "profile/Tournament.h"
#include "profile/TournamentController.h"

void ConflictResolverQZBocce::ReadJson(const AssetReader& reader) {
    ConflictResolverBase::ReadJson(reader);
    reader.Read("filesToSync", filesToSync);
    reader.Read("syncTournaments", syncTournaments);
}

std::optional<std::vector<std::string>> ConflictResolverQZBocce::FilesToSync() {
    if (!syncTournaments) return filesToSync;
    std::vector<std::string> files = filesToSync;
    for (std::string& name : Tournament::GetAllTournamentFilenames()) files.push_back(std::move(name));
    return files;
}

void ConflictResolverQZBocce::OnConflict() {
    InAppAdLog::instance().ReloadModel();
    if (QZPrizesBackend* prizes = QZPrizesBackend::instance()) prizes->ReloadModel();
    if (QZStoryAchivementsController* story = QZStoryAchivementsController::instance()) story->ReloadModel();
    TournamentController::instance().ReloadModel();
    QZPlayerSettings::instance().ReloadModel();
    LeagueController::instance().ReloadModel();
    PlayerInventory::instance().ReloadModel();
}
