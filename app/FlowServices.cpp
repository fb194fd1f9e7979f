// The game-wide flows that the menu, the match and the cloud sync call up into.
#include "app/Boot.h"
#include "app/MatchSettlement.h"
#include "app/StartupFlow.h"
#include "app/SyncedOwnersFlow.h"
#include "foundation/Services.h"

namespace app {

void InstallFlowServices() {
    static StartupFlow startup;
    static SyncedOwnersFlow syncedOwners;
    static MatchSettlement settlement;
    Service<MenuStartupFlow>::Install(startup);
    Service<SyncedRecordOwners>::Install(syncedOwners);
    Service<MatchSettlementFlow>::Install(settlement);
}

}  // namespace app
