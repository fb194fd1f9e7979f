#pragma once
#include "engine/core/SceneObject.h"
#include "foundation/Services.h"

// The loaded scene's screen stack (ui/NavigationManager), for the services that look at it or close a
// screen.
class NavigationService {
public:
    static constexpr const char* kServiceName = "NavigationService";

    virtual ~NavigationService() = default;

    // Whether the scene has a screen stack.
    virtual bool HasStack() = 0;
    // Whether the scene's stack is the main menu's.
    virtual bool InMenu() = 0;
    // The top layer of the stack; null without a stack or with an empty one.
    virtual const engine::SceneObject* TopLayer() = 0;
    // Pops the top layer (the bottom one stays) and enters the next one; nothing without a stack.
    virtual void PopTop() = 0;
    // Shows the top layer again; nothing without a stack.
    virtual void ReloadActiveLayer() = 0;
};
BOCCE_SERVICE(NavigationService);
