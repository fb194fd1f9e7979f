/*
 * Keeps the synced files and the backend's copy in step as one snapshot. SynchronizeNow, called by
 * hand or by the timed routine, leads to CreateRequest, which uploads when the local GUID differs
 * from the accepted one and downloads otherwise. DoSynchronize sends the request, and
 * HandleSyncRequestResult compares the answer with activeSnapshot and takes it, agrees with it or
 * opens a conflict. TakeSnapshotOf records and saves what was agreed. Init must run first, since
 * it makes the file layer and loads that state.
 */
#include "savedata/QZSnapshotCloudSync.h"

#include <exception>

#include "backend/CloudSyncRequest.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "foundation/ConfigBase.h"
#include "platform/QZNotificationCenter.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/records/Base64.h"
#include "savedata/CloudSyncFileCheck.h"
#include "savedata/ConflictResolverBase.h"
#include "savedata/ProtoIO.h"

using Backend = QZServerRequestsBackend;
using RequestStatus = Backend::ServerRequest::RequestStatus;

namespace {

constexpr const char* kNoData = "The backend's answer holds no cloud-sync data";

std::string Text(const std::optional<std::string>& guid) {
    return guid.value_or("");
}

void BroadcastResolved() {
    if (QZNotificationCenter* center = QZNotificationCenter::instance())
        center->Broadcast(QZSnapshotCloudSync::MESSAGE_CONFLICT_RESOLVED);
}

}  // namespace

QZSnapshotCloudSync::QZSnapshotCloudSync() = default;
QZSnapshotCloudSync::~QZSnapshotCloudSync() = default;

QZSnapshotCloudSync* QZSnapshotCloudSync::Active() {
    return dynamic_cast<QZSnapshotCloudSync*>(&QZFileIOCloudSync::instance());
}

bool QZSnapshotCloudSync::SyncAllowedInScene() {
    const ConfigBase* config = ConfigBase::TryInstance();
    return !config || config->IsSyncEnabledInCurrentScene();
}

void QZSnapshotCloudSync::Init() {
    syncFileIO = std::make_unique<QZSnapshotFileIO>(*this);
    std::optional<SnapshotSyncInfo> loaded;
    if (ProtoIO::LoadFromFile(snapshotSyncFileName, loaded)) {
        activeSnapshot = std::move(*loaded);
    } else {
        activeSnapshot = SnapshotSyncInfo{};
        // With -1 as the accepted number, the first upload goes out as -1 + 1 = 0, and a server
        // snapshot numbered 0 already counts as newer than what a download sends.
        activeSnapshot.localSnapVersion = -1;
        activeSnapshot.serverSnapSentVersion = -1;
        activeSnapshot.serverSnapAcceptedVersion = -1;
        SaveActiveSnapshot();
    }
    StartRoutine(TimedSync());
}

QZFileIO& QZSnapshotCloudSync::GetDefaultFileIO() {
    if (QZPlayerSettings::instance().canCloudSync()) return *syncFileIO;
    return QZFileIO::instance();
}

QZFileIO* QZSnapshotCloudSync::GetCloudFileIO() {
    return syncFileIO.get();
}

// The GUID is saved with each change, so a change not yet uploaded is still seen after a restart,
// when the loaded localGuid differs from serverAcceptedGuid.
void QZSnapshotCloudSync::UpdateSnapshot() {
    activeSnapshot.localGuid = engine::Guid::NewGuid();
    SaveActiveSnapshot();
}

void QZSnapshotCloudSync::SaveActiveSnapshot() {
    if (!ProtoIO::SaveToFile(snapshotSyncFileName, activeSnapshot))
        engine::Log::Error("Could not save " + snapshotSyncFileName);
}

bool QZSnapshotCloudSync::haveLocalChanges() const {
    return activeSnapshot.serverAcceptedGuid != activeSnapshot.localGuid;
}

bool QZSnapshotCloudSync::isInConflict() const {
    return conflict && !conflict->isResolved;
}

// The queue moves on only through HandleSyncRequestResult, so an onComplete other than
// HandleResult() must pass its request there; otherwise the answer is not taken and queued
// requests wait until a later result is handled.
void QZSnapshotCloudSync::SynchronizeNow(OnComplete onComplete) {
    engine::Log::Info("Sync now");
    if (!isSynchronizationInProgress())
        DoSynchronize(std::move(onComplete));
    else
        pendingSyncRequests.push_back({std::move(onComplete)});
}

// Drops the call instead of queueing it, and leaves an open conflict alone, because CreateRequest
// would mark it resolved before the player has answered.
void QZSnapshotCloudSync::SynchronizeIfPossible() {
    if (!isSynchronizationInProgress() && !isInConflict()) SynchronizeNow(HandleResult());
}

QZSnapshotCloudSync::OnComplete QZSnapshotCloudSync::HandleResult() {
    return [self = engine::Ref<QZSnapshotCloudSync>(this)](ServerRequest& request) {
        if (QZSnapshotCloudSync* sync = self.get()) sync->HandleSyncRequestResult(request);
    };
}

CloudSyncData QZSnapshotCloudSync::GetSnapshotForSync(const std::vector<std::string>& files) {
    CloudSyncData payload;
    payload.snapshotId = activeSnapshot.localSnapVersion;
    payload.snapshotGUID = Text(activeSnapshot.localGuid);
    for (const std::string& name : files) {
        CloudSyncData::CloudSyncFile file;
        file.key = name;
        file.guid = "";
        file.revision = 0;
        // Read gives none for a missing file, which goes up as empty data. A read that throws is
        // left to DoSynchronize, which then refuses the request instead of sending it.
        std::optional<std::vector<uint8_t>> bytes = syncFileIO->Read(name);
        file.data = bytes ? Base64::Encode(*bytes) : std::string();
        payload.files.push_back(std::move(file));
    }
    return payload;
}

std::shared_ptr<QZSnapshotCloudSync::CloudSyncRequest> QZSnapshotCloudSync::CreateRequest() {
    if (isInConflict()) conflict->isResolved = true;  // a new request supersedes it
    if (haveLocalChanges()) {
        engine::Log::Info("cloud sync update");
        // Local data without a GUID of its own could never be matched by the backend's answer, and would
        // be uploaded again and again.
        if (!activeSnapshot.localGuid) UpdateSnapshot();
        auto upload = std::make_shared<Backend::UpdateCloudSyncDataRequest>();
        upload->AddData(GetSnapshotForSync(ConflictResolverBase::SyncedFiles()));
        // An accepted number of 4 makes this upload number 5; when the answer brings back the same
        // GUID, the answer's number becomes the accepted one.
        upload->SetVersionInfo(activeSnapshot.serverSnapAcceptedVersion + 1, activeSnapshot.localGuid);
        return upload;
    }
    engine::Log::Info("cloud sync get");
    auto download = std::make_shared<Backend::GetCloudSyncDataRequest>();
    download->SetVersionInfo(activeSnapshot.serverSnapAcceptedVersion, activeSnapshot.localGuid);
    return download;
}

void QZSnapshotCloudSync::DoSynchronize(OnComplete onComplete) {
    std::shared_ptr<CloudSyncRequest> request;
    std::string notSent;
    if (!ConflictResolverBase::instance()) {
        // Without the list of files nothing can be sent or taken.
        notSent = "no resolver names the files to sync";
    } else {
        try {
            request = CreateRequest();
        } catch (const std::exception& e) {
            notSent = e.what();  // a synced file could not be read: uploading it empty would lose it
        }
    }
    if (!request) {
        engine::Log::Error("Cloud sync not sent: " + notSent);
        request = std::make_shared<Backend::GetCloudSyncDataRequest>();
        request->Refuse(notSent);
    }
    // Set before the request goes out, because the completion may run within this call, as it does
    // for a refused request. Set afterwards, it would never be cleared and later requests would
    // only queue up.
    inProgressRequest = request;
    auto finished = [self = engine::Ref<QZSnapshotCloudSync>(this), request,
                     onComplete = std::move(onComplete)](ServerRequest& done) {
        QZSnapshotCloudSync* sync = self.get();
        if (!sync) return;
        if (request->status == RequestStatus::Success && !request->response()) request->Refuse(kNoData);
        // Both fields change before onComplete runs: HandleSyncRequestResult recognises its
        // request by lastFinishedRequest, and a SynchronizeNow called from there would queue
        // behind a finished request if inProgressRequest were still set.
        sync->lastFinishedRequest = request;
        sync->inProgressRequest.reset();
        if (onComplete) onComplete(done);
    };
    Backend* backend = Backend::instance();
    if (request->status != RequestStatus::NotSent || !backend)
        finished(*request);
    else
        backend->GetCSData(request, std::move(finished));
}

void QZSnapshotCloudSync::HandleSyncRequestResult(ServerRequest& request) {
    engine::Log::Info("on cloud sync finished");
    // Only this sync's own requests are handled: the conflict keeps the request.
    std::shared_ptr<CloudSyncRequest> sent;
    if (lastFinishedRequest.get() == &request)
        sent = std::dynamic_pointer_cast<CloudSyncRequest>(lastFinishedRequest);
    const CloudSyncData* server = sent && sent->status == RequestStatus::Success ? sent->response() : nullptr;
    if (!server) {
        if (sent && sent->status == RequestStatus::Success) sent->Refuse(kNoData);
        StartPendingSync();
        return;
    }
    SnapshotSyncInfo& state = activeSnapshot;
    const int32_t sentNumber = sent->snapshotId;
    const std::optional<std::string>& sentGuid = sent->snapshotGUID;
    engine::Log::Info(std::to_string(state.serverSnapAcceptedVersion) + " " + std::to_string(sentNumber) +
                      " " + std::to_string(server->snapshotId) + " server GUID " + server->snapshotGUID);

    const bool download = dynamic_cast<Backend::GetCloudSyncDataRequest*>(sent.get()) != nullptr;
    std::string refused;
    // A download that sent number 4 takes server snapshot 7 only if localGuid is still the one it
    // sent. A write made meanwhile changes localGuid; the answer then goes on to the GUID
    // comparison, and the new data is not overwritten unasked.
    if (server->snapshotId > sentNumber && download && sentGuid == state.localGuid) {
        engine::Log::Info("shouldTakeNewServerVesion");
        if (!ResolveConflictTakeTheirs(*server)) refused = "the server's snapshot could not be taken";
    } else if (server->snapshotGUID == sentGuid || server->snapshotGUID.empty()) {
        engine::Log::Info("not in conflict");
        // Only the server's side is recorded. If upload 5 carried GUID A and a write has since
        // made localGuid B, the accepted GUID becomes A, haveLocalChanges stays true and a later
        // upload sends B as number 6.
        TakeSnapshotOf(*server, false);
    } else {
        engine::Log::Info("is in conflict");
        // The player may choose this answer's files, so they must be ones this device can write.
        const std::vector<std::string> files = ConflictResolverBase::SyncedFiles();
        refused = CloudSyncFileCheck::WhyRefused(*server, &files);
        if (refused.empty()) SetConflictedState(sent);
    }
    if (!refused.empty()) {
        engine::Log::Error("Cloud sync answer not used: " + refused);
        sent->Refuse(refused);
        StartPendingSync();
        return;
    }
    engine::Log::Info(std::to_string(state.serverSnapAcceptedVersion) + " " + std::to_string(sentNumber) +
                      " " + std::to_string(server->snapshotId));
    // The queue goes first, because building the next request resolves the conflict. The player is
    // asked only if the conflict is still open after that.
    StartPendingSync();
    if (isInConflict() && !isSynchronizationInProgress()) {
        std::shared_ptr<CloudSyncConflict> open = conflict;  // a handler may start a request that replaces it
        onConflict.Invoke(*open);
    }
}

void QZSnapshotCloudSync::SetConflictedState(std::shared_ptr<CloudSyncRequest> request) {
    if (conflict) conflict->isResolved = true;
    conflict = std::make_shared<CloudSyncConflict>(std::move(request));
}

void QZSnapshotCloudSync::StartPendingSync() {
    if (pendingSyncRequests.empty()) return;
    // Taken off the queue before it runs, because a request that finishes at once can lead back
    // here through HandleSyncRequestResult. Each pass removes one entry, so a row of failing
    // requests ends with the queue.
    PendingSynchronizeNowRequests next = std::move(pendingSyncRequests.front());
    pendingSyncRequests.pop_front();
    DoSynchronize(std::move(next.onComplete));
}

void QZSnapshotCloudSync::TakeSnapshotOf(const CloudSyncData& serverData, bool andLocal) {
    activeSnapshot.serverSnapAcceptedVersion = serverData.snapshotId;
    activeSnapshot.serverAcceptedGuid = serverData.snapshotGUID;
    if (andLocal) activeSnapshot.localGuid = serverData.snapshotGUID;
    SaveActiveSnapshot();
}

bool QZSnapshotCloudSync::ResolveConflictTakeTheirs(const CloudSyncData& serverData) {
    // Every file is checked before the first is written, so a bad answer writes nothing.
    const std::vector<std::string> files = ConflictResolverBase::SyncedFiles();
    if (std::string why = CloudSyncFileCheck::WhyRefused(serverData, &files); !why.empty()) {
        engine::Log::Error("The cloud snapshot was not taken: " + why);
        return false;
    }
    try {
        // Through the stamping layer each file would get a new GUID and save the state again; if a
        // later write then failed, the local data would count as changed.
        for (const CloudSyncData::CloudSyncFile& file : serverData.files)
            QZFileIO::instance().Write(*file.key, *CloudSyncFileCheck::Bytes(file));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The cloud snapshot was not taken: ") + e.what());
        return false;
    }
    // Comes after the last write, so a failed write leaves the agreed state as it was, and before
    // the resolver is told, so a GUID stamped by a save during OnConflict is not overwritten here.
    TakeSnapshotOf(serverData, true);
    if (ConflictResolverBase* resolver = ConflictResolverBase::instance()) resolver->OnConflict();
    BroadcastResolved();
    return true;
}

void QZSnapshotCloudSync::ResolveConflictTakeMine(const CloudSyncData& serverData) {
    TakeSnapshotOf(serverData, true);
    SynchronizeNow(HandleResult());
    BroadcastResolved();
}

float QZSnapshotCloudSync::DelayAfterLastRequest() const {
    const ConfigBase& c = ConfigBase::InstanceOrDefaults();
    if (lastFinishedRequest && lastFinishedRequest->status != RequestStatus::Success)
        return c.cloudSyncTimeDelayWhenRequestFails;
    return c.cloudSyncTimeDelay;
}

// Counting starts with the first frame that sees a local change, and later changes do not restart
// it. Time in other scenes counts too: with a delay of 30 s, a change made 40 s before an allowed
// scene opens goes up at once. Both delays must be above zero, or a request that fails at once
// would repeat the inner loop without yielding a frame.
engine::Routine QZSnapshotCloudSync::TimedSync() {
    float elapsed = 0;
    float delay = DelayAfterLastRequest();
    for (;;) {
        while (haveLocalChanges() && SyncAllowedInScene() && elapsed >= delay) {
            elapsed = 0;
            SynchronizeIfPossible();
            while (isSynchronizationInProgress() || isInConflict()) co_yield engine::NextFrame{};
            elapsed = 0;
            delay = DelayAfterLastRequest();
        }
        co_yield engine::NextFrame{};
        // Real time, so that changes made while the game's time stands still count too.
        elapsed = haveLocalChanges() ? elapsed + engine::Time::UnscaledDeltaTime() : 0;
    }
}

void QZSnapshotCloudSync::CloudSyncConflict::ResolveConflictUsingServerVersion() {
    Resolve([](QZSnapshotCloudSync& sync, const CloudSyncData& server) {
        sync.ResolveConflictTakeTheirs(server);
    });
}

void QZSnapshotCloudSync::CloudSyncConflict::ResolveConflictUsingLocalVersion() {
    Resolve(
        [](QZSnapshotCloudSync& sync, const CloudSyncData& server) { sync.ResolveConflictTakeMine(server); });
}

void QZSnapshotCloudSync::CloudSyncConflict::Resolve(
    const std::function<void(QZSnapshotCloudSync&, const CloudSyncData&)>& take) {
    if (isResolved) return;
    QZSnapshotCloudSync* sync = Active();
    const CloudSyncData* server = conflictRequest ? conflictRequest->response() : nullptr;
    if (sync && server) take(*sync, *server);
    // Closed whatever take achieved, so a second choice does nothing, even when
    // ResolveConflictTakeTheirs could not write the files.
    isResolved = true;
}
