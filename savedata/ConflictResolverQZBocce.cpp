/*
 * Combines the file names read from the asset with the tournament file names, and when told of
 * server data runs each reload callback that SyncedRecordOwners returns, in order.
 */
#include "savedata/ConflictResolverQZBocce.h"

#include "foundation/AssetReader.h"
#include "profile/Tournament.h"
#include "savedata/SyncedRecordOwners.h"

void ConflictResolverQZBocce::ReadJson(const AssetReader& reader) {
    ConflictResolverBase::ReadJson(reader);
    reader.Read("filesToSync", filesToSync);
    reader.Read("syncTournaments", syncTournaments);
}

std::optional<std::vector<std::string>> ConflictResolverQZBocce::FilesToSync() {
    if (!syncTournaments) return filesToSync;
    // A copy, so repeated calls do not grow the asset's own list.
    std::vector<std::string> files = filesToSync;
    for (std::string& name : Tournament::GetAllTournamentFilenames()) files.push_back(std::move(name));
    return files;
}

void ConflictResolverQZBocce::OnConflict() {
    for (const SyncedRecordOwners::Reload& reload : Service<SyncedRecordOwners>::Get().OwnersToReload())
        reload();
}
