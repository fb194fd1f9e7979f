#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/ProtoRequest.h"
#include "savedata/records/CloudSyncData.h"

// The two cloud-save calls. Each answers with the backend's current CloudSyncData (its files and its
// snapshot's number and GUID) and is sent with the player id and a fresh nonce (DoSyncCsData). The version
// info is what the snapshot sync compares the answer with; only the upload sends it. Never cached.
class QZServerRequestsBackend::CloudSyncRequest : public ProtoRequestPid<CloudSyncData> {
public:
    // Set by the nonce step just before the call is sent.
    std::string nonce;
    int32_t snapshotId = -1;
    // An absent GUID (local data that has none yet) differs from an empty one.
    std::optional<std::string> snapshotGUID = "";

    void SetVersionInfo(int32_t id, std::optional<std::string> guid);
    // The payload the request carries; none in the base.
    virtual std::optional<CloudSyncData> GetRequestData() { return std::nullopt; }
    // Marks a finished request failed: its answer could not be used.
    void Refuse(const std::string& why);
    // An empty snapshot (number 0, no GUID, no files) encodes to zero bytes.
    bool EmptyBodyIsAnAnswer() const override { return true; }

protected:
    // The backend configuration's application name, "" without a configuration (the request then fails
    // when it makes its URL).
    static std::string AppName();
};

// The download, "cs/get". Under snapshot sync it asks for the snapshot's number and GUID too.
class QZServerRequestsBackend::GetCloudSyncDataRequest : public CloudSyncRequest {
public:
    GetCloudSyncDataRequest() : app(AppName()) {}

    std::string app;
    std::string pid;

    void SetPid(const std::string& id) override { pid = id; }
    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
};

// The upload, "cs/update": the payload as Base64 text in a "text/plain" body, which the signature covers.
// The version info is sent when its number is 0 or more.
class QZServerRequestsBackend::UpdateCloudSyncDataRequest : public CloudSyncRequest {
public:
    UpdateCloudSyncDataRequest() : app(AppName()) {}

    std::string app;
    std::string pid;
    std::string data;

    void SetPid(const std::string& id) override { pid = id; }
    // `data` = the Base64 text of the encoded payload; "" for none.
    void AddData(const CloudSyncData* payload);
    void AddData(const CloudSyncData& payload) { AddData(&payload); }
    // What `data` holds, or an empty payload when it does not decode.
    std::optional<CloudSyncData> GetRequestData() override;
    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override {
        return StartTextPost(GetUrl(), data);
    }
};
