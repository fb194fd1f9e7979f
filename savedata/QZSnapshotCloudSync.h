#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/QZServerRequestsBackend.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "savedata/records/CloudSyncData.h"
#include "savedata/QZFileIOCloudSync.h"
#include "savedata/QZSnapshotFileIO.h"
#include "savedata/records/SnapshotSyncInfo.h"

// The cloud-sync variant of type 3: the files on the resolver's list make up one snapshot that goes up and
// comes down whole, named by a number and a GUID that the backend keeps. Every write through its layer gives
// the local data a new GUID; a timed routine uploads the snapshot in the menu scene 30 s after a change
// (120 s after a failed request); a download takes the backend's newer snapshot when nothing changed
// locally; any other disagreement becomes a conflict for the player. One request at a time, the others
// queued in order. The state lives in "snapshotSync.bytes", written through the plain storage.
class QZSnapshotCloudSync : public QZFileIOCloudSync, public QZSnapshotFileIO::Owner {
public:
    using ServerRequest = QZServerRequestsBackend::ServerRequest;
    using CloudSyncRequest = QZServerRequestsBackend::CloudSyncRequest;
    using OnComplete = QZServerRequestsBackend::OnComplete;

    static constexpr const char* MESSAGE_CONFLICT_RESOLVED = "MessageConflictResolved";

    // A finished request whose answer disagreed with the local data. The player's answer resolves it, and
    // so does any request built after it; once resolved, nothing it is asked changes anything.
    class CloudSyncConflict {
    public:
        explicit CloudSyncConflict(std::shared_ptr<CloudSyncRequest> request)
            : conflictRequest(std::move(request)) {}

        std::shared_ptr<CloudSyncRequest> conflictRequest;
        bool isResolved = false;

        void ResolveConflictUsingServerVersion();
        void ResolveConflictUsingLocalVersion();
        void CancelConflict() { isResolved = true; }

    private:
        void Resolve(const std::function<void(QZSnapshotCloudSync&, const CloudSyncData&)>& take);
    };
    struct PendingSynchronizeNowRequests {
        OnComplete onComplete;
    };
    using OnConflict = engine::Delegate<void(CloudSyncConflict&)>;

    // Raised when a conflict is open and no request is in flight after a result was handled.
    OnConflict onConflict;
    std::deque<PendingSynchronizeNowRequests> pendingSyncRequests;
    // The most recently finished request of this sync, whatever its outcome.
    std::shared_ptr<ServerRequest> lastFinishedRequest;
    std::shared_ptr<CloudSyncRequest> inProgressRequest;
    std::shared_ptr<CloudSyncConflict> conflict;
    std::string snapshotSyncFileName = "snapshotSync.bytes";
    SnapshotSyncInfo activeSnapshot;
    std::unique_ptr<QZSnapshotFileIO> syncFileIO;

    QZSnapshotCloudSync();
    ~QZSnapshotCloudSync() override;

    // The running cloud sync when it is this variant; else none.
    static QZSnapshotCloudSync* Active();
    // Timed syncs run only here: in the menu scene, or anywhere when the configuration names none.
    static bool SyncAllowedInScene();

    // Loads the state (a fresh one, saved at once, when it can't be loaded) and starts the timed routine.
    void Init() override;
    // The stamping layer while the player allows cloud sync, else the plain storage.
    QZFileIO& GetDefaultFileIO() override;
    QZFileIO* GetCloudFileIO() override;

    void UpdateSnapshot() override;
    void SaveActiveSnapshot();
    // Runs a request now, or after the ones before it when one is in flight.
    void SynchronizeNow(OnComplete onComplete);
    // HandleSyncRequestResult as a completion, for handing on; nothing once this sync is gone.
    OnComplete HandleResult();
    // A request with HandleSyncRequestResult, unless one is in flight or a conflict is open.
    void SynchronizeIfPossible();
    // The standard completion: takes the server's snapshot, accepts it or opens a conflict, then serves the
    // queue. A failed request, or an answer it can't use, changes nothing.
    void HandleSyncRequestResult(ServerRequest& request);
    // Writes the server's files through the plain storage and takes its snapshot. False, with nothing
    // written or changed, when a file is not one of the synced files or its data is not Base64.
    bool ResolveConflictTakeTheirs(const CloudSyncData& serverData);
    // Takes the server's snapshot as agreed without touching the files, then confirms it with a download.
    void ResolveConflictTakeMine(const CloudSyncData& serverData);
    // The upload payload: each named file in order, its bytes as Base64 ("" for a missing file).
    CloudSyncData GetSnapshotForSync(const std::vector<std::string>& files);

    bool haveLocalChanges() const;
    bool isInConflict() const;
    bool isSynchronizationInProgress() const { return inProgressRequest != nullptr; }

private:
    std::shared_ptr<CloudSyncRequest> CreateRequest();
    void DoSynchronize(OnComplete onComplete);
    void SetConflictedState(std::shared_ptr<CloudSyncRequest> request);
    void StartPendingSync();
    // The server's snapshot becomes the agreed one; with `andLocal` the local data takes its GUID too.
    void TakeSnapshotOf(const CloudSyncData& serverData, bool andLocal);
    engine::Routine TimedSync();
    float DelayAfterLastRequest() const;
};
