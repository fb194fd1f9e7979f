#pragma once
#include "ui/MenuStartupFlow.h"

namespace app {

// The menu's start-up stack: the start screen; the tournament bracket or the online room selection when
// the last scene asked for it; the daily prize, which closes itself unless a prize is due; the player
// settings for a player without a name. With snapshot cloud sync the stack is pushed hidden and the sync
// manager shows it once the first sync is over. Also the story's next mission.
class StartupFlow : public MenuStartupFlow {
public:
    void OnMenuAwake() override;
    void PushStartupStack(MainNavigationManager& navigation) override;
    bool ContinueStory(MainNavigationManager& navigation) override;
};

}  // namespace app
