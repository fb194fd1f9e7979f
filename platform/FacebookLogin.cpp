/*
 * Drives a social login through a chain of callbacks: the answer to the question starts the
 * platform login, its report starts the backend login, and the backend's success marks the profile
 * and starts a cloud sync. A step that fails ends the chain, and a new click begins it again. The
 * callbacks can arrive after the screen has gone, so they hold a reference to the flow and test
 * it. The snapshot manager is involved only while the menu is open.
 */
#include "platform/FacebookLogin.h"

#include "backend/ServerRequest.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "foundation/ConfigBase.h"
#include "platform/Analytics.h"
#include "platform/QZFacebook.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/QZCloudSyncFileIOSync.h"
#include "savedata/SnapshotSyncManager.h"
#include "ui/services/DialogService.h"
#include "ui/services/NavigationService.h"
#include "ui/services/StartupPanelService.h"

using RequestStatus = QZServerRequestsBackend::ServerRequest::RequestStatus;

namespace {
bool InMenu() {
    return Service<NavigationService>::Get().InMenu();
}

void PopTop() {
    Service<NavigationService>::Get().PopTop();
}

}  // namespace

void FacebookLogin::OnClickToLogin() {
    // The editor goes straight to the connected report, so the steps after it still run, the
    // backend login included.
    if (engine::Application::IsEditor()) {
        FakeLogin();
        return;
    }
    DialogService& dialog = Service<DialogService>::Get();
    QZFacebook* facebook = QZFacebook::instance();
    if (!dialog.HasDialog() || !facebook) {
        engine::Log::Error("FacebookLogin: no dialog or no social bridge");
        return;
    }
    if (!facebook->IsAvailable()) {
        dialog.ShowOk("Facebook Login Unavailable", "Facebook login is currently unavailable. Sorry :(", "Ok",
                      [](bool) { PopTop(); });
        return;
    }
    if (Analytics* analytics = Analytics::instance()) analytics->FacebookDialogOpen();
    // The dialog can outlive this flow. If the flow is gone when the answer comes, the dialog must
    // still be popped, which OnLoginDialogComplete does otherwise.
    dialog.ShowYesNo("Login to Facebook", "Would you like to log in to Facebook?", "Login", "Cancel",
                     [self = engine::Ref<FacebookLogin>(this)](bool success) {
                         if (FacebookLogin* login = self.get())
                             login->OnLoginDialogComplete(success);
                         else
                             PopTop();
                     });
}

void FacebookLogin::OnLoginDialogComplete(bool success) {
    if (success) LogIn();
    PopTop();
}

void FacebookLogin::FakeLogin() {
    engine::Log::Info("FakeLogin");
    FacebookStatusChanged(true);
}

void FacebookLogin::LogIn() {
    QZFacebook* facebook = QZFacebook::instance();
    if (!facebook) return;
    if (Analytics* analytics = Analytics::instance()) analytics->FacebookLogin();
    // Removing first lets a repeated click replace its entry: otherwise three clicks could leave
    // three entries, and one report would start three backend logins. Subscribing comes before
    // OnTryConnect so that a report made during that call is heard too.
    facebook->onStatusChanged.Remove(this, &FacebookLogin::FacebookStatusChanged);
    facebook->onStatusChanged.Add(this, &FacebookLogin::FacebookStatusChanged);
    subscribedTo_ = facebook;
    facebook->OnTryConnect();
}

// The reference is empty when no login was started, and then there is nothing to remove.
void FacebookLogin::OnDestroy() {
    if (QZFacebook* facebook = subscribedTo_.get()) facebook->onStatusChanged.RemoveAll(this);
}

void FacebookLogin::FacebookStatusChanged(bool connected) {
    if (!connected) {
        Service<DialogService>::Get().ShowOk(
            "Couldn't connect to Facebook.",
            "Couldn't connect to Facebook. Please check your connection and try again.", "Ok", {});
        return;
    }
    engine::Log::Info(" login test start ");
    // Outside the menu the manager is not told, but the backend login goes ahead all the same.
    if (InMenu())
        if (SnapshotSyncManager* manager = SnapshotSyncManager::instance()) manager->OnFacebookLogin();
    QZServerRequestsBackend* backend = QZServerRequestsBackend::instance();
    if (!backend) return;
    // The routine runs on the backend and may end after this flow is destroyed; its result is then
    // dropped and the profile stays unmarked.
    backend->StartRoutine(backend->GetFacebookLogin([self = engine::Ref<FacebookLogin>(this)](auto& request) {
        if (FacebookLogin* login = self.get()) login->AuthenticateToQZServer(request);
    }));
}

// Any status but Success is a failure: the profile flags stay as they were, and in the menu the
// manager gets the error text, empty when the request carries none.
void FacebookLogin::AuthenticateToQZServer(QZServerRequestsBackend::ServerRequest& request) {
    engine::Log::Info("AuthenticateToQZServer");
    if (request.status != RequestStatus::Success) {
        if (Analytics* analytics = Analytics::instance()) analytics->FacebookLoginFailded();
        engine::Log::Info("Error! " + QZServerRequestsBackend::ServerRequest::NameOf(request.status));
        if (InMenu())
            if (SnapshotSyncManager* manager = SnapshotSyncManager::instance())
                manager->OnFacebookLoginError(request.errorMessage().value_or(""));
        return;
    }
    if (Analytics* analytics = Analytics::instance()) analytics->FacebookLoginSuccess();
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    // Both flags are set before the one Save, so a single write carries them, and the sync starts
    // only afterwards.
    profile.Model().hasLoggedIntoFacebook = true;
    profile.Model().canCloudSync = true;
    profile.Save();
    SyncWithCloudIfAvailable();
}

void FacebookLogin::SyncWithCloudIfAvailable() {
    using Types = ConfigBase::QZFileIOCloudSyncTypes;
    // Without a configuration the type falls back to WhisperSync, which takes the last branch and
    // starts no file sync. The menu part further down does not depend on that branch.
    const ConfigBase* config = ConfigBase::TryInstance();
    const Types type = config ? config->cloudSyncType : Types::WhisperSync;
    if (type == Types::QZSnapshotCloudSync) {
        engine::Log::Info("QZSnapshotCloudSync");
    } else if (type == Types::QZCloudSync) {
        engine::Log::Info("QZCloudSyncFileIOSync");
        // The cast gives null when another file layer is active, and the delayed sync is then
        // skipped.
        if (auto* perFile = dynamic_cast<QZCloudSyncFileIOSync*>(&QZFileIOCloudSync::instance()))
            perFile->SyncWithDelay();
    } else {
        engine::Log::Info("no sync available");
    }
    if (!InMenu()) return;
    SnapshotSyncManager* manager = SnapshotSyncManager::instance();
    // A sync already under way must not be initialised a second time.
    if (!manager || manager->syncInProgress()) return;
    manager->Init();
    manager->DoInitialSync(false);
    // Only the snapshot sync runs a first sync, whose end closes the panel that the login opened.
    if (type != Types::QZSnapshotCloudSync) Service<StartupPanelService>::Get().FinishStartup();
}
