/*
 * Builds the signed URLs of the cloud-save download and upload and starts both through the same
 * routine, DoSyncCsData. An upload is filled with AddData and SetVersionInfo before it is started.
 * The player id and the nonce have to be set before GetUrl runs, because it copies both into the
 * URL it signs.
 */
#include "backend/CloudSyncRequest.h"

#include "backend/UrlBuilder.h"
#include "engine/core/Log.h"
#include "foundation/ConfigBase.h"

using Backend = QZServerRequestsBackend;
using CloudSyncRequest = Backend::CloudSyncRequest;

void CloudSyncRequest::SetVersionInfo(int32_t id, std::optional<std::string> guid) {
    snapshotId = id;
    snapshotGUID = std::move(guid);
}

void CloudSyncRequest::Refuse(const std::string& why) {
    // An answer already parsed stays in the request, so callers have to look at the status before
    // they use the response.
    status = RequestStatus::Error;
    errorMessage_ = why;
}

std::string CloudSyncRequest::AppName() {
    return QZServerConstants::AppNameOrEmpty();
}

std::string Backend::GetCloudSyncDataRequest::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.getCloudSyncUrlPath);
    builder.addParams("app", app).addParams("pid", pid).addParams("nonce", nonce);
    const ConfigBase* config = ConfigBase::TryInstance();
    // Without a configuration, or with another sync type, the parameter is left out, not sent as
    // "false".
    if (config && config->cloudSyncType == ConfigBase::QZFileIOCloudSyncTypes::QZSnapshotCloudSync)
        builder.addParams("addSnapshotInfo", "true");
    return builder.SignWith(constants);
}

void Backend::UpdateCloudSyncDataRequest::AddData(const CloudSyncData* payload) {
    data = ProtoIO::SerializeToByte64(payload);
}

std::optional<CloudSyncData> Backend::UpdateCloudSyncDataRequest::GetRequestData() {
    std::optional<CloudSyncData> sent;
    if (!ProtoIO::LoadFromBase64String<CloudSyncData>(data, sent)) return CloudSyncData{};
    return sent;
}

std::string Backend::UpdateCloudSyncDataRequest::GetUrl() {
    const QZServerConstants& constants = QZServerConstants::Required();
    UrlBuilder builder(constants.urlBase + constants.updateCloudSyncUrlPath);
    builder.addParams("app", app).addParams("pid", pid).addParams("nonce", nonce);
    // The default -1 leaves out both parameters, while 0 is a real snapshot number and is sent.
    if (snapshotId >= 0) builder.addParams("snapshotId", snapshotId).addParams("snapshotGUID", snapshotGUID);
    // The body has to reach the builder before SignWith, or the signature would not cover the text
    // that CreateQuery posts.
    builder.addData(data);
    return builder.SignWith(constants);
}

engine::RoutineHandle Backend::GetCSData(std::shared_ptr<CloudSyncRequest> request, OnComplete onComplete) {
    return Run(DoSyncCsData(request, onComplete), request, onComplete);
}

void Backend::UpdateCSData(std::shared_ptr<UpdateCloudSyncDataRequest> request, OnComplete onComplete) {
    engine::Log::Info("UpdateCSData");
    Run(DoSyncCsData(request, onComplete), request, onComplete);
}
