#pragma once
#include "foundation/Services.h"

class MainNavigationManager;

// What the menu scene's screen manager leaves to the game above it: the screens and owners of the
// start-up stack and of the story. The game's start-up installs it (MainNavigationManager calls it).
class MenuStartupFlow {
public:
    static constexpr const char* kServiceName = "MenuStartupFlow";

    virtual ~MenuStartupFlow() = default;
    // The manager woke: the owners the menu needs before its first frame.
    virtual void OnMenuAwake() = 0;
    // The fade is over: builds the start-up stack and pushes it (MainNavigationManager::OnLoadingOver).
    virtual void PushStartupStack(MainNavigationManager& navigation) = 0;
    // Hands the first mission never introduced to the story screen (true); false at the first mission
    // introduced but not finished, or when every mission is done.
    virtual bool ContinueStory(MainNavigationManager& navigation) = 0;
};
BOCCE_SERVICE(MenuStartupFlow);
