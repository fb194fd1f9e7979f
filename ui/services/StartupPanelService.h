#pragma once
#include "foundation/Services.h"

// The main menu's start-up panel (savedata/screens/StartupPanelController), which covers the menu while
// the first cloud sync or a social login runs. Outside the menu, or in a menu without the panel, every
// call does nothing.
class StartupPanelService {
public:
    static constexpr const char* kServiceName = "StartupPanelService";

    virtual ~StartupPanelService() = default;

    // Whether the loaded scene's menu has the panel.
    virtual bool HasPanel() = 0;
    // Shows that the first sync runs and pushes the panel.
    virtual void ShowSyncing() = 0;
    // Shows that the player is being logged in and pushes the panel.
    virtual void ShowLoggingIn() = 0;
    virtual void DisplayCantReachServer() = 0;
    virtual void DisplayVersionOutOfDate() = 0;
    // Closes the panel.
    virtual void FinishStartup() = 0;
};
BOCCE_SERVICE(StartupPanelService);
