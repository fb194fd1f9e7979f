#include "ui/MainNavigationManager.h"

#include "profile/QZStoryAchivementsController.h"
#include "screens/StoryDialogController.h"

bool MainNavigationManager::CheckIfStoryNeedsToContinue() {
    QZStoryAchivementsController* story = QZStoryAchivementsController::instance();
    if (!story || !storyLayer) return false;
    for (GenericAchivement& mission : story->achivements) {
        if (!mission.isReported()) {
            storyLayer->ShowWithAchivement(&mission, true, false, false);
            return true;
        }
        if (!mission.isFinished()) return false;
    }
    return false;
}
