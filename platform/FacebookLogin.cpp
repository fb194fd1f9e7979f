#include "platform/FacebookLogin.h"

#include "backend/ServerRequest.h"
#include "engine/core/Log.h"
#include "foundation/ConfigBase.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/QZCloudSyncFileIOSync.h"
#include "savedata/SnapshotSyncManager.h"
#include "savedata/StartupPanelController.h"
#include "ui/MainNavigationManager.h"

using RequestStatus = QZServerRequestsBackend::ServerRequest::RequestStatus;

namespace {
bool InMenu() {
    return dynamic_cast<MainNavigationManager*>(NavigationManager::instance.get()) != nullptr;
}
}  // namespace

void FacebookLogin::FacebookStatusChanged(bool connected) {
    if (!connected) return;
    engine::Log::Info(" login test start ");
    if (InMenu())
        if (SnapshotSyncManager* manager = SnapshotSyncManager::instance()) manager->OnFacebookLogin();
    QZServerRequestsBackend* backend = QZServerRequestsBackend::instance();
    if (!backend) return;
    backend->StartRoutine(backend->GetFacebookLogin([self = engine::Ref<FacebookLogin>(this)](auto& request) {
        if (FacebookLogin* login = self.get()) login->AuthenticateToQZServer(request);
    }));
}

void FacebookLogin::AuthenticateToQZServer(QZServerRequestsBackend::ServerRequest& request) {
    engine::Log::Info("AuthenticateToQZServer");
    if (request.status != RequestStatus::Success) {
        engine::Log::Info("Error! " + QZServerRequestsBackend::ServerRequest::NameOf(request.status));
        if (InMenu())
            if (SnapshotSyncManager* manager = SnapshotSyncManager::instance())
                manager->OnFacebookLoginError(request.errorMessage().value_or(""));
        return;
    }
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    profile.Model().hasLoggedIntoFacebook = true;
    profile.Model().canCloudSync = true;
    profile.Save();
    SyncWithCloudIfAvailable();
}

void FacebookLogin::SyncWithCloudIfAvailable() {
    using Types = ConfigBase::QZFileIOCloudSyncTypes;
    const ConfigBase* config = ConfigBase::TryInstance();
    const Types type = config ? config->cloudSyncType : Types::WhisperSync;
    if (type == Types::QZSnapshotCloudSync) {
        engine::Log::Info("QZSnapshotCloudSync");
    } else if (type == Types::QZCloudSync) {
        engine::Log::Info("QZCloudSyncFileIOSync");
        if (auto* perFile = dynamic_cast<QZCloudSyncFileIOSync*>(&QZFileIOCloudSync::instance()))
            perFile->SyncWithDelay();
    } else {
        engine::Log::Info("no sync available");
    }
    if (!InMenu()) return;
    SnapshotSyncManager* manager = SnapshotSyncManager::instance();
    if (!manager || manager->syncInProgress()) return;
    manager->Init();
    manager->DoInitialSync(false);
    // Only the snapshot sync runs a first sync, whose end closes the panel that the login opened.
    if (type != Types::QZSnapshotCloudSync)
        if (StartupPanelController* panel = SnapshotSyncManager::startup()) panel->FinishStartup();
}
