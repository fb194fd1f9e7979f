/*
 * Runs the first sync and the syncs on pause and quit, and turns a reported conflict into a
 * question for the player. Init opens a round, DoInitialSync uses it up, and
 * OnInitialisationConflict checks the cloud's player record before it hands the answer to the
 * snapshot sync. Conflicts arrive separately through the sync's event, and a routine holds each
 * one until the scene allows the question. syncInProgress_ spans the first request, from just
 * before it is sent until its answer arrives, and keeps a resume from opening another round
 * meanwhile.
 */
#include "savedata/SnapshotSyncManager.h"

#include "backend/CloudSyncRequest.h"
#include "engine/core/Log.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/ProtoIO.h"
#include "ui/services/DialogService.h"
#include "ui/services/NavigationService.h"
#include "ui/services/StartupPanelService.h"

using RequestStatus = QZServerRequestsBackend::ServerRequest::RequestStatus;
using Conflict = QZSnapshotCloudSync::CloudSyncConflict;

namespace {

bool CanCloudSync() {
    return QZPlayerSettings::instance().canCloudSync();
}

StartupPanelService& Panel() {
    return Service<StartupPanelService>::Get();
}

// What the cloud's player record allows; an answer without one is usable.
enum class CloudPlayer { Usable, Undecodable, Newer };
// Judges the first file stored under the player's key and ignores the rest. With local version 11,
// a cloud record of version 12 is Newer, while 11 or 10 is Usable.
CloudPlayer CheckCloudPlayer(const CloudSyncData& answer) {
    for (const CloudSyncData::CloudSyncFile& file : answer.files) {
        if (file.key != QZPlayerSettings::PlayerFilename) continue;
        std::optional<PlayerModel> cloud;
        // Returning here also guards the next line, which dereferences the optional without
        // testing it.
        if (!ProtoIO::LoadFromBase64String(file.data, cloud)) return CloudPlayer::Undecodable;
        return cloud->version > QZPlayerSettings::instance().Model().version ? CloudPlayer::Newer
                                                                             : CloudPlayer::Usable;
    }
    return CloudPlayer::Usable;
}

}  // namespace

// Static, so the dialog's answer can call it without capturing the manager.
void SnapshotSyncManager::ReloadActiveLayer() {
    Service<NavigationService>::Get().ReloadActiveLayer();
}

void SnapshotSyncManager::Init() {
    hasInitialisedSync = false;
    syncOnQuit = true;
    syncInProgress_ = false;
    if (QZSnapshotCloudSync* sync = QZSnapshotCloudSync::Active()) {
        // Init runs again on a resume, so the handler is removed before it is added; otherwise one
        // conflict would call it twice.
        sync->onConflict.Remove(this, &SnapshotSyncManager::OnConflict);
        sync->onConflict.Add(this, &SnapshotSyncManager::OnConflict);
        // Remembers which sync holds the handler, because OnDestroy must remove it from that one
        // and not from whichever is active by then.
        subscribed_ = sync;
    }
}

void SnapshotSyncManager::OnDestroy() {
    if (QZSnapshotCloudSync* sync = subscribed_.get())
        sync->onConflict.Remove(this, &SnapshotSyncManager::OnConflict);
}

void SnapshotSyncManager::DoInitialSync(bool reloadActiveLayerOnExit) {
    if (syncInProgress_) return;
    engine::Log::Info("DoInitialSync");
    QZSnapshotCloudSync* sync = QZSnapshotCloudSync::Active();
    if (!hasInitialisedSync && sync) {
        // Set before the permission check, so a round is used up even when cloud sync is not
        // allowed. Later calls then only reload the layer, if asked, until Init runs again.
        hasInitialisedSync = true;
        if (CanCloudSync()) {
            // Raised before the request goes out: if the callback ran before SynchronizeNow
            // returned, raising it afterwards would leave the flag stuck at true.
            syncInProgress_ = true;
            Panel().ShowSyncing();
            sync->SynchronizeNow([self = engine::Ref<SnapshotSyncManager>(this)](ServerRequest& request) {
                if (SnapshotSyncManager* manager = self.get()) manager->OnInitialisationConflict(request);
            });
            // reloadActiveLayerOnExit has no effect on this path; OnInitialisationConflict reloads
            // the layer itself after a usable answer.
            return;
        }
    }
    if (reloadActiveLayerOnExit) ReloadActiveLayer();
}

void SnapshotSyncManager::OnInitialisationConflict(ServerRequest& request) {
    engine::Log::Info("on init sync finished");
    syncInProgress_ = false;
    auto* cloudRequest = dynamic_cast<QZSnapshotCloudSync::CloudSyncRequest*>(&request);
    // The snapshot sync fails an answer it can't use, so a successful one always holds cloud-sync data.
    const CloudSyncData* answer = cloudRequest ? cloudRequest->response() : nullptr;
    // A request of another type leaves answer null and is treated like a failed one. Neither this
    // return nor the version one below passes the result to the snapshot sync.
    if (request.status != RequestStatus::Success || !answer) {
        Panel().DisplayCantReachServer();
        return;
    }
    // Data of a newer game stays in the cloud: neither taken nor made a conflict.
    switch (CheckCloudPlayer(*answer)) {
        case CloudPlayer::Undecodable:
            engine::Log::Error("Can't deserialize model");
            [[fallthrough]];
        case CloudPlayer::Newer:
            Panel().DisplayVersionOutOfDate();
            return;
        case CloudPlayer::Usable:
            break;
    }
    Panel().FinishStartup();
    if (QZSnapshotCloudSync* sync = QZSnapshotCloudSync::Active()) sync->HandleSyncRequestResult(request);
    ReloadActiveLayer();
}

void SnapshotSyncManager::OnConflict(Conflict& conflict) {
    QZSnapshotCloudSync* sync = QZSnapshotCloudSync::Active();
    // Held by the routine, since a later request replaces the sync's own.
    std::shared_ptr<Conflict> held = sync && sync->conflict.get() == &conflict ? sync->conflict : nullptr;
    // A conflict that is not the active sync's current one is dropped, since no shared ownership
    // of it could be taken.
    if (!held) return;
    // Only the newest conflict is asked; an older one is resolved already.
    if (askRoutine_ && IsRoutineRunning(*askRoutine_)) StopRoutine(*askRoutine_);
    askRoutine_ = StartRoutine(AskWhenInMenu(std::move(held)));
}

// The pointer is taken by value so that the coroutine's frame owns the conflict across frames. The
// dialog's callback then captures its own copy, which keeps the conflict alive after the routine
// has ended.
engine::Routine SnapshotSyncManager::AskWhenInMenu(std::shared_ptr<Conflict> conflict) {
    while (!QZSnapshotCloudSync::SyncAllowedInScene()) co_yield engine::NextFrame{};
    DialogService& dialog = Service<DialogService>::Get();
    if (!dialog.HasDialog()) {
        engine::Log::Error("SnapshotSyncManager: no dialog to ask for the cloud or the local version");
        co_return;
    }
    dialog.ShowYesNo(
        "Choose Cloud or Local Version",
        "There is previous progress stored in the cloud. Do you want to continue from your local progress or "
        "progress stored in the cloud?",
        "Cloud", "Local", [conflict](bool cloud) {
            Service<NavigationService>::Get().PopTop();
            // Checked again when the player answers, which can be long after the question was
            // shown. Without an active sync neither version is applied.
            if (!QZSnapshotCloudSync::Active()) return;
            if (cloud) {
                conflict->ResolveConflictUsingServerVersion();
                ReloadActiveLayer();
            } else {
                conflict->ResolveConflictUsingLocalVersion();
            }
        });
}

void SnapshotSyncManager::OnApplicationPause(bool paused) {
    if (!QZSnapshotCloudSync::SyncAllowedInScene() || !canSync) return;
    if (paused) {
        QZSnapshotCloudSync* sync = QZSnapshotCloudSync::Active();
        if (sync && syncOnQuit && CanCloudSync()) sync->SynchronizeNow(sync->HandleResult());
        return;
    }
    // Tested before Init, because Init clears this flag and would hide a first sync still in
    // flight.
    if (!syncInProgress_) {
        Init();
        DoInitialSync(false);
    }
}

void SnapshotSyncManager::OnQuitSync(OnNotifyCloudSyncFinshed onFinished) {
    engine::Log::Info("ForceSync - quit");
    QZSnapshotCloudSync* sync = QZSnapshotCloudSync::Active();
    if (sync && syncOnQuit && CanCloudSync()) {
        // onFinished is moved only on the path that returns below, so the direct call at the end
        // still finds it intact. An empty function is accepted on both paths.
        sync->SynchronizeNow([onFinished = std::move(onFinished)](ServerRequest&) {
            engine::Log::Info("ForceSync sync finished");
            if (onFinished) onFinished();
        });
        return;
    }
    if (onFinished) onFinished();
}

void SnapshotSyncManager::OnFacebookLogin() {
    engine::Log::Info("SnapSyncManager - OnFacebookLogin");
    Panel().ShowLoggingIn();
}

void SnapshotSyncManager::OnFacebookLoginError(const std::string& message) {
    engine::Log::Info("SnapSyncManager - OnFacebookLoginError");
    // Without a panel the error is only logged, and no dialog appears.
    if (!Panel().HasPanel()) return;
    Panel().FinishStartup();
    Service<DialogService>::Get().ShowOk(
        "Facebook login failed!",
        "Facebook login failed! Please check your internet connection and try again!" + message, "Ok", {});
}
