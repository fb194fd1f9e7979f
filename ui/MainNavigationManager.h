#pragma once
#include "engine/core/Ref.h"
#include "ui/NavigationManager.h"

class StoryDialogController;

// The screen stack of the menu scene. It decides whether a story mission is to be introduced next.
class MainNavigationManager : public NavigationManager {
public:
    engine::Ref<StoryDialogController> storyLayer;

    // Hands the first mission never introduced to the story screen (true); false at the first mission
    // introduced but not finished, or when every mission is done.
    bool CheckIfStoryNeedsToContinue();
};
