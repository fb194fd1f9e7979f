#include "savedata/screens/StartupPanelController.h"

#include "engine/core/Log.h"
#include "foundation/QZApplication.h"
#include "savedata/SnapshotSyncManager.h"
#include "ui/NavigationManager.h"

void StartupPanelController::ShowOnly(const engine::Ref<engine::SceneObject>& view) {
    for (const engine::Ref<engine::SceneObject>* each :
         {&syncing, &loggingIn, &cantReachServer, &versionOutOfDate})
        if (*each) (*each)->SetActive(each->get() == view.get());
}

void StartupPanelController::FinishStartup() {
    // A panel that is not on top (a sync of an earlier menu scene ended after this one started) leaves the
    // screens above it alone.
    NavigationManager::PopIfOnTop(gameObject());
}

void StartupPanelController::OnQuit() {
    if (SnapshotSyncManager* sync = SnapshotSyncManager::instance()) sync->syncOnQuit = false;
    if (QZApplication* application = QZApplication::instance()) application->Quit();
}

void StartupPanelController::OnUpdate() {
    engine::Log::Info("TODO");
}
