#pragma once
#include <functional>
#include <vector>

#include "foundation/Services.h"

// The owners of the records in the cloud snapshot, above the save layer. Once the server's files have
// replaced the local ones, each owner loads its record again (ConflictResolverQZBocce::OnConflict).
class SyncedRecordOwners {
public:
    static constexpr const char* kServiceName = "SyncedRecordOwners";
    // Loads one owner's record again from its file.
    using Reload = std::function<void()>;

    virtual ~SyncedRecordOwners() = default;
    // One entry per owner, in the order they load again.
    virtual std::vector<Reload> OwnersToReload() = 0;
};
BOCCE_SERVICE(SyncedRecordOwners);
