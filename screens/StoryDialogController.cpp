#include "screens/StoryDialogController.h"

#include "engine/core/SceneObject.h"
#include "foundation/QZ.h"
#include "profile/AchivementDialogUI.h"
#include "profile/QZStoryAchivementBase.h"
#include "screens/Conversations.h"
#include "ui/MainNavigationManager.h"

void StoryDialogController::ShowWithAchivement(QZStoryAchivementBase* mission, bool report, bool push,
                                               bool first) {
    if (!mission) return;
    mission->ReportAll();
    std::optional<std::string> tree =
        conversations ? conversations->GetDialogueTreeForAchivement(*mission) : std::nullopt;
    if (!tree) return;
    dialogue = std::move(tree);
    achivement = mission;
    reportAchivement = report;
    firstView = first;
    if (push)
        if (NavigationManager* nav = NavigationManager::instance.get()) nav->Push(this, true);
    QZ::ChangeText(title, mission->name);
}

void StoryDialogController::OnEnable() {
    auto* menu = dynamic_cast<MainNavigationManager*>(NavigationManager::instance.get());
    if (menu && !menu->CheckIfStoryNeedsToContinue()) {
        NavigationManager::PopIfOnTop(gameObject());
        return;
    }
    // A mission without a scene shows nothing.
    if (!dialogue) {
        NavigationManager::PopIfOnTop(gameObject());
        return;
    }
    playing_ = true;
}

void StoryDialogController::OnDisable() {
    playing_ = false;
    firstView = false;
}

void StoryDialogController::OnDone() {
    playing_ = false;
    if (reportAchivement && achivement && achivementUI) {
        achivementUI->ShowAchivement(*achivement, [] {
            if (NavigationManager* nav = NavigationManager::instance.get()) nav->Pop(false, true);
        });
        return;
    }
    NavigationManager::PopIfOnTop(gameObject());
}
