#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/QZServerRequestsBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "savedata/records/CloudSyncData.h"
#include "savedata/records/CloudSyncInfo.h"
#include "savedata/QZCloudSyncFileIO.h"
#include "savedata/QZCloudSyncServerCopy.h"
#include "savedata/QZFileIOCloudSync.h"

// The cloud-sync variant of type 1: every write through its layer stamps the file with a new GUID; some
// time after a write it uploads the files changed since the server last confirmed them ("cs/update"), or
// with nothing changed asks for the server's files ("cs/get"). It records the server's copy of each file
// and which ones the server changed behind this device's back, but never writes server data into the
// local files. The bookkeeping lives in "cloudSyncInfo.bytes", written through the plain storage.
class QZCloudSyncFileIOSync : public QZFileIOCloudSync,
                              public QZCloudSyncFileIO::Owner,
                              public QZCloudSyncServerCopy {
public:
    using ServerRequest = QZServerRequestsBackend::ServerRequest;
    using CloudSyncFileInfo = CloudSyncInfo::CloudSyncFileInfo;
    using OnNewCloudData = engine::Delegate<void(QZCloudSyncFileIOSync&)>;

    // Raised after every finished request, whatever its outcome.
    OnNewCloudData onNewCloudData;
    std::string cloudSyncInfoFileName = "cloudSyncInfo.bytes";
    CloudSyncInfo cloudSyncInfo;
    std::unique_ptr<QZCloudSyncFileIO> syncFileIO;
    // A delayed sync is scheduled or running.
    bool isInSync = false;
    // The start of the current counting minute, on the local clock.
    engine::Clock::TimePoint cloudSyncStartTime = engine::Clock::LocalNow();
    int32_t syncCountForMinute = 0;

    QZCloudSyncFileIOSync();
    ~QZCloudSyncFileIOSync() override;

    // Loads the bookkeeping (an empty one, saved at once, when it can't be loaded), gives every synced file
    // without an entry a GUID, so that it counts as changed until the server confirms it, and schedules a
    // sync.
    void Init() override;
    QZFileIO& GetDefaultFileIO() override;
    QZFileIO* GetCloudFileIO() override { return nullptr; }
    bool IsInConflict(const std::string& name) override;
    // Sends one request now: the staged files, else a download.
    void synchronize() override;

    void SetGuid(const std::string& name, const std::string& guid) override;
    // A sync after ConfigBase::cloudSyncTimeDelay of game time, unless one is scheduled already; past
    // ConfigBase::maxSyncFrequency syncs in a minute, at the end of that minute.
    void SyncWithDelay();
    CloudSyncFileInfo* GetCloudSyncFileInfo(const std::string& name);
    void SaveCloudSyncInfo();
    bool HasStagedChanges() const;
    // The upload payload: every entry with staged changes, with its local GUID and the next revision.
    CloudSyncData GetDataListForChangesSinceLastSync();
    // Records the server's copy of every file of a successful answer. A failed request, or an answer whose
    // files are not flat file names with Base64 data, changes nothing.
    void OnCloudSyncFinished(ServerRequest& request);

    std::optional<std::vector<uint8_t>> GetLocalBytes(const std::string& name);
    // "" without an entry or without that copy.
    std::string GetLocalFileGuid(const std::string& name);
    std::string GetServerFileGuid(const std::string& name);
    std::string GetPreviousServerFileGuid(const std::string& name);
    // The decoded data of the server's (previous) copy; none without an entry or without that copy.
    std::optional<std::vector<uint8_t>> GetServerBytes(const std::string& name) override;
    std::optional<std::vector<uint8_t>> GetPreviousServerBytes(const std::string& name);
    void MarkResolved(const std::string& name);

protected:
    // A resume schedules a sync.
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine DelayedSync();
};
