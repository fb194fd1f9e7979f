#pragma once
#include <optional>
#include <string>
#include <vector>

#include "savedata/ConflictResolverBase.h"

// The game's resolver: the save files that make up the cloud snapshot, and the owners that load them
// again once the server's files have replaced them.
class ConflictResolverQZBocce : public ConflictResolverBase {
public:
    std::vector<std::string> filesToSync;
    // The three tournament brackets join the list.
    bool syncTournaments = true;

    void ReadJson(const AssetReader& reader) override;
    std::optional<std::vector<std::string>> FilesToSync() override;
    void OnConflict() override;
    using ConflictResolverBase::OnConflict;
};
