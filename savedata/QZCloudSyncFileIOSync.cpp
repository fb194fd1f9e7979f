/*
 * Keeps one bookkeeping entry per synced file and decides from its GUIDs what to exchange with the
 * server. A new local GUID marks a file as staged; SetGuid then saves the entries and schedules
 * DelayedSync, which waits and calls synchronize to send an upload or a download. The answer
 * arrives in OnCloudSyncFinished, which moves each file's server state to the previous one, stores
 * the new one and works out conflicts. isInSync keeps it to one scheduled sync at a time.
 */
#include "savedata/QZCloudSyncFileIOSync.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "backend/CloudSyncRequest.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "foundation/ConfigBase.h"
#include "foundation/QZDebug.h"
#include "savedata/records/Base64.h"
#include "savedata/CloudSyncFileCheck.h"
#include "savedata/ConflictResolverBase.h"
#include "savedata/ProtoIO.h"
#include "savedata/ProtoModelExtensions.h"

using Backend = QZServerRequestsBackend;
using RequestStatus = Backend::ServerRequest::RequestStatus;
using CloudSyncFile = CloudSyncData::CloudSyncFile;

namespace {

// Local "A" against server "A" is not staged; a write that makes the local GUID "B" stages the
// file until the server reports "B". The test has no direction: a copy changed on the server also
// differs and counts as staged.
bool HasStaged(const CloudSyncInfo::CloudSyncFileInfo& entry) {
    return !entry.serverState || entry.localGuid != entry.serverState->guid;
}

// A missing state and a state without a GUID both give "".
std::string GuidOf(const std::optional<CloudSyncFile>& state) {
    return state ? state->guid.value_or("") : std::string();
}

std::optional<std::vector<uint8_t>> BytesOf(const std::optional<CloudSyncFile>& state) {
    return state ? CloudSyncFileCheck::Bytes(*state) : std::nullopt;
}

// A new entry for the file, at the end of the list.
CloudSyncInfo::CloudSyncFileInfo& AddEntry(CloudSyncInfo& info, const std::string& name) {
    // Growing the list may move its entries, so pointers got earlier from GetCloudSyncFileInfo
    // must not be used after this.
    if (!info.files) info.files.emplace();
    CloudSyncInfo::CloudSyncFileInfo& entry = info.files->emplace_back();
    entry.filename = name;
    return entry;
}

}  // namespace

QZCloudSyncFileIOSync::QZCloudSyncFileIOSync() = default;
QZCloudSyncFileIOSync::~QZCloudSyncFileIOSync() = default;

void QZCloudSyncFileIOSync::Init() {
    isInSync = false;
    syncFileIO = std::make_unique<QZCloudSyncFileIO>(*this);
    std::optional<CloudSyncInfo> loaded;
    if (ProtoIO::LoadFromFile(cloudSyncInfoFileName, loaded)) {
        cloudSyncInfo = std::move(*loaded);
    } else {
        cloudSyncInfo = CloudSyncInfo{};
        cloudSyncInfo.files.emplace();
        SaveCloudSyncInfo();
    }
    for (const std::string& name : ConflictResolverBase::SyncedFiles()) {
        QZDebug::DebugLog(name);
        if (GetCloudSyncFileInfo(name)) continue;
        QZDebug::DebugLog("info is null");
        SetGuid(name, engine::Guid::NewGuid());
    }
    // Matters when every synced file already had an entry. Otherwise SetGuid has asked for a sync
    // above, and this call returns at once while that one is pending.
    SyncWithDelay();
}

// Valid only after Init, which makes the layer.
QZFileIO& QZCloudSyncFileIOSync::GetDefaultFileIO() {
    return *syncFileIO;
}

bool QZCloudSyncFileIOSync::IsInConflict(const std::string& name) {
    const CloudSyncFileInfo* entry = GetCloudSyncFileInfo(name);
    return entry && entry->isInConflict;
}

// Returns a pointer into the list, to the first entry of that name. An entry without a filename
// never matches, since an empty optional is unequal to any string.
CloudSyncInfo::CloudSyncFileInfo* QZCloudSyncFileIOSync::GetCloudSyncFileInfo(const std::string& name) {
    if (!cloudSyncInfo.files) return nullptr;
    for (CloudSyncFileInfo& entry : *cloudSyncInfo.files)
        if (entry.filename == name) return &entry;
    return nullptr;
}

void QZCloudSyncFileIOSync::SetGuid(const std::string& name, const std::string& guid) {
    CloudSyncFileInfo* entry = GetCloudSyncFileInfo(name);
    if (!entry) entry = &AddEntry(cloudSyncInfo, name);
    entry->localGuid = guid;
    // Saved before the sync is scheduled, so a restart during the delay still finds the file
    // staged.
    SaveCloudSyncInfo();
    SyncWithDelay();
}

void QZCloudSyncFileIOSync::SaveCloudSyncInfo() {
    if (!ProtoIO::SaveToFile(cloudSyncInfoFileName, cloudSyncInfo))
        engine::Log::Error("Could not save " + cloudSyncInfoFileName);
}

bool QZCloudSyncFileIOSync::HasStagedChanges() const {
    if (!cloudSyncInfo.files) return false;
    return std::any_of(cloudSyncInfo.files->begin(), cloudSyncInfo.files->end(), HasStaged);
}

void QZCloudSyncFileIOSync::SyncWithDelay() {
    if (isInSync) return;
    isInSync = true;
    // Calls turned away above are not counted. With maxSyncFrequency 3, the sync that opens a new
    // minute is reset to 0, the next two get 1 and 2, and the fourth, at 3, has to wait for the
    // minute to end.
    ++syncCountForMinute;
    const engine::Clock::TimePoint now = engine::Clock::LocalNow();
    if (cloudSyncStartTime + std::chrono::minutes(1) < now) {
        syncCountForMinute = 0;
        cloudSyncStartTime = now;
    }
    // If the routine can't start, nothing else would clear the flag and every later sync would be
    // turned away.
    if (!StartRoutine(DelayedSync())) isInSync = false;
}

engine::Routine QZCloudSyncFileIOSync::DelayedSync() {
    QZDebug::DebugLog("Starting sync");
    const ConfigBase& config = ConfigBase::InstanceOrDefaults();
    float delay = config.cloudSyncTimeDelay;
    if (syncCountForMinute >= config.maxSyncFrequency) {
        // If the minute began 40 seconds ago, the delay is 20 seconds. Once the minute is over the
        // difference is negative and becomes 0.
        auto untilMinuteEnds = cloudSyncStartTime + std::chrono::minutes(1) - engine::Clock::LocalNow();
        delay = std::max(0.0f, std::chrono::duration<float>(untilMinuteEnds).count());
    }
    // Game time: the wait stands still while the game's time does.
    for (float waited = 0; waited < delay; waited += engine::Time::DeltaTime()) co_yield engine::NextFrame{};
    synchronize();
    // Cleared without waiting for the server's answer, so a write made in the meantime can
    // schedule the next sync.
    isInSync = false;
}

void QZCloudSyncFileIOSync::synchronize() {
    QZDebug::DebugLog("Sending sync");
    // The resolver is told before the staged files are looked up, so a file it writes through the
    // layer now still goes out with this request.
    if (ConflictResolverBase* resolver = ConflictResolverBase::instance()) resolver->OnBeginSync();
    Backend* backend = Backend::instance();
    if (!backend) return;
    // The answer may come after this component is destroyed. The Ref then gives null and the
    // answer is dropped, where a captured this would dangle.
    auto finished = [self = engine::Ref<QZCloudSyncFileIOSync>(this)](ServerRequest& request) {
        if (QZCloudSyncFileIOSync* sync = self.get()) sync->OnCloudSyncFinished(request);
    };
    if (!HasStagedChanges()) {
        backend->GetCSData(std::make_shared<Backend::GetCloudSyncDataRequest>(), finished);
        return;
    }
    auto upload = std::make_shared<Backend::UpdateCloudSyncDataRequest>();
    try {
        upload->AddData(GetDataListForChangesSinceLastSync());
    } catch (const std::exception& e) {
        // Uploading a file that could not be read as empty would lose it.
        engine::Log::Error(std::string("Cloud sync not sent: ") + e.what());
        // The bookkeeping has not been touched, so the files stay staged for a later sync.
        return;
    }
    backend->UpdateCSData(upload, finished);
}

CloudSyncData QZCloudSyncFileIOSync::GetDataListForChangesSinceLastSync() {
    QZDebug::DebugLog("changes list");
    CloudSyncData payload;
    if (!cloudSyncInfo.files) return payload;
    for (const CloudSyncFileInfo& entry : *cloudSyncInfo.files) {
        if (!HasStaged(entry) || !entry.filename) continue;  // a nameless entry is no file to send
        QZDebug::DebugLog(*entry.filename);
        CloudSyncFile file;
        file.key = entry.filename;
        file.guid = entry.localGuid;
        // With the server at revision 4 the upload carries 5; a file the server has never
        // confirmed starts at 0.
        file.revision = entry.serverState ? entry.serverState->revision + 1 : 0;
        std::optional<std::vector<uint8_t>> bytes = GetLocalBytes(*entry.filename);
        // A synced file that does not exist locally is sent with empty data, the same as an empty
        // file. This happens when Init has given a GUID to a name that was never written.
        file.data = bytes ? Base64::Encode(*bytes) : std::string();
        QZDebug::DebugLog(*file.data);
        payload.files.push_back(std::move(file));
    }
    return payload;
}

void QZCloudSyncFileIOSync::OnCloudSyncFinished(ServerRequest& request) {
    QZDebug::DebugLog("on cloud sync finished");
    auto* sent = dynamic_cast<Backend::CloudSyncRequest*>(&request);
    if (sent && sent->status == RequestStatus::Success) {
        const CloudSyncData* answer = sent->response();
        // The whole answer is checked before any entry is changed, so one bad file refuses all of
        // them and none is half applied.
        std::string refused = answer ? CloudSyncFileCheck::WhyRefused(*answer, nullptr)
                                     : "the backend's answer holds no cloud-sync data";
        if (!refused.empty()) {
            engine::Log::Error("Cloud sync answer not used: " + refused);
            sent->Refuse(refused);
        } else {
            const std::optional<CloudSyncData> uploaded = sent->GetRequestData();
            for (const CloudSyncFile& file : answer->files) {
                CloudSyncFileInfo* entry = GetCloudSyncFileInfo(*file.key);
                if (!entry) {
                    entry = &AddEntry(cloudSyncInfo, *file.key);
                    // Taking the server's GUID as the local one keeps the new entry from counting
                    // as staged; otherwise the next sync would upload a file this device may not
                    // have.
                    entry->localGuid = file.guid;
                }
                const CloudSyncFile* mine =
                    ProtoModelExtensions::GetFile(uploaded ? &*uploaded : nullptr, *file.key);
                // Compared before serverState is replaced below. If "A" was known and "B" arrives,
                // the file is in conflict, unless this request itself uploaded "B". The mark is
                // worked out anew for each answer, so an answer that repeats the known GUID clears
                // it.
                entry->isInConflict = !entry->serverState || entry->serverState->guid != file.guid;
                if (mine && mine->guid == file.guid) entry->isInConflict = false;  // this device's own upload
                entry->previousServerState = std::move(entry->serverState);
                entry->serverState = file;
            }
            // Saved before the resolver runs, so the new server copies are on file whatever it
            // does next. The resolver is called after each accepted answer, even when no file is
            // in conflict.
            SaveCloudSyncInfo();
            if (ConflictResolverBase* resolver = ConflictResolverBase::instance())
                resolver->OnConflict(*this);
        }
    }
    if (onNewCloudData) onNewCloudData.Invoke(*this);
}

std::optional<std::vector<uint8_t>> QZCloudSyncFileIOSync::GetLocalBytes(const std::string& name) {
    return syncFileIO->Read(name);
}

std::string QZCloudSyncFileIOSync::GetLocalFileGuid(const std::string& name) {
    const CloudSyncFileInfo* entry = GetCloudSyncFileInfo(name);
    return entry ? entry->localGuid.value_or("") : std::string();
}

std::string QZCloudSyncFileIOSync::GetServerFileGuid(const std::string& name) {
    const CloudSyncFileInfo* entry = GetCloudSyncFileInfo(name);
    return entry ? GuidOf(entry->serverState) : std::string();
}

std::string QZCloudSyncFileIOSync::GetPreviousServerFileGuid(const std::string& name) {
    const CloudSyncFileInfo* entry = GetCloudSyncFileInfo(name);
    return entry ? GuidOf(entry->previousServerState) : std::string();
}

std::optional<std::vector<uint8_t>> QZCloudSyncFileIOSync::GetServerBytes(const std::string& name) {
    const CloudSyncFileInfo* entry = GetCloudSyncFileInfo(name);
    return entry ? BytesOf(entry->serverState) : std::nullopt;
}

std::optional<std::vector<uint8_t>> QZCloudSyncFileIOSync::GetPreviousServerBytes(const std::string& name) {
    const CloudSyncFileInfo* entry = GetCloudSyncFileInfo(name);
    return entry ? BytesOf(entry->previousServerState) : std::nullopt;
}

// Clears only the mark. The GUIDs stay as they are, so a file whose local GUID differs from the
// server's is still uploaded by the next sync. An unknown name changes and saves nothing.
void QZCloudSyncFileIOSync::MarkResolved(const std::string& name) {
    if (CloudSyncFileInfo* entry = GetCloudSyncFileInfo(name)) {
        entry->isInConflict = false;
        SaveCloudSyncInfo();
    }
}

void QZCloudSyncFileIOSync::OnApplicationPause(bool paused) {
    // With nothing staged this sync ends in a download, which picks up what changed on the server
    // while the game was in the background.
    if (!paused) SyncWithDelay();
}
