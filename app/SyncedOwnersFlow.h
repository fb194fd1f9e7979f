#pragma once
#include <vector>

#include "savedata/SyncedRecordOwners.h"

namespace app {

// The owners of the cloud snapshot's records: the ad log, the prizes, the story missions, the
// tournaments, the profile, the league and the inventory, in that order.
class SyncedOwnersFlow : public SyncedRecordOwners {
public:
    std::vector<Reload> OwnersToReload() override;
};

}  // namespace app
