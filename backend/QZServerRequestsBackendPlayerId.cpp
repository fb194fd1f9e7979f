// The backend player id, the nonce of the calls that change data on the backend, and the layer's stored
// state.
#include <memory>

#include "backend/records/BackendStorageRecords.h"
#include "backend/FacebookLoginRequest.h"
#include "backend/IdRequest.h"
#include "backend/NonceRequest.h"
#include "backend/QZServerRequestsBackend.h"
#include "backend/ServerRequest.h"
#include "foundation/ConfigBase.h"
#include "foundation/QZDebug.h"
#include "savedata/SaveFile.h"

using ServerRequest = QZServerRequestsBackend::ServerRequest;
using RequestStatus = ServerRequest::RequestStatus;

QZServerRequestsBackend::QZServerRequestsBackend()
    : storage(std::make_unique<RequestsBackendStorage>()),
      storageFile_(std::make_unique<SaveFile>(storageFilename)) {}

QZServerRequestsBackend::~QZServerRequestsBackend() = default;

void QZServerRequestsBackend::Init() {
    ComponentInit::Init();
    storageFile_ = std::make_unique<SaveFile>(storageFilename);
    *storage = storageFile_->LoadOrCreate<RequestsBackendStorage>();
}

void QZServerRequestsBackend::Save() {
    // This file is the device's own and is never synced.
    storageFile_->SaveLocal(*storage);
}

std::string QZServerRequestsBackend::cachedPlayerId() const {
    if (!memoryCachedPlayerId.empty()) return memoryCachedPlayerId;
    return storage->lastKnownPid.value_or("");
}

void QZServerRequestsBackend::SetCachedPlayerId(const std::string& pid) {
    memoryCachedPlayerId = pid;
    storage->lastKnownPid = pid;
    Save();
}

void QZServerRequestsBackend::ExecuteGetPlayerId(OnComplete onComplete) {
    if (StartRoutine(GetPlayerId(onComplete)) || !onComplete) return;
    // An inactive component runs nothing; the caller still hears, with an id request never sent.
    IdRequest unsent;
    onComplete(unsent);
}

engine::Routine QZServerRequestsBackend::GetPlayerId(OnComplete onComplete) {
    auto idRequest = std::make_shared<IdRequest>();
    const ConfigBase* config = ConfigBase::TryInstance();
    if (config && config->isFakePlayerIdOn()) {
        // A development aid, never on in a build we ship; the fixed id is not stored.
        QZDebug::Log("USING FAKE ID:" + config->playerId);
        memoryCachedPlayerId = config->playerId;
    }
    if (!memoryCachedPlayerId.empty()) {
        idRequest->AnswerWith(memoryCachedPlayerId);
        if (onComplete) onComplete(*idRequest);
        co_return;
    }
    // Stepped here rather than handed to the routine runner, so that this routine works however it is
    // driven.
    engine::Routine run = idRequest->RequestCoroutine();
    while (run.MoveNext()) co_yield engine::NextFrame{};
    if (idRequest->status == RequestStatus::Success) {
        const std::string pid = idRequest->GetPid().value_or("");
        QZDebug::Log("Player Id receieved " + pid);
        // Another routine may have had its answer first; the first one stays.
        if (memoryCachedPlayerId.empty()) SetCachedPlayerId(pid);
    } else if (!storage->lastKnownPid.value_or("").empty()) {
        idRequest->AnswerWith(cachedPlayerId());
    }
    if (onComplete) onComplete(*idRequest);
}

engine::Routine QZServerRequestsBackend::GetFacebookLogin(OnComplete onComplete) {
    QZDebug::Log("GetFacebookLogin");
    auto login = std::make_shared<FacebookLoginRequest>();
    co_yield login->RequestCoroutine();
    if (login->status != RequestStatus::Success) {
        QZDebug::Log("ERROR " + login->errorMessage().value_or(""));
    } else {
        QZDebug::Log("Caching player id");
        SetCachedPlayerId(login->GetPid().value_or(""));
    }
    if (onComplete) onComplete(*login);
}

void QZServerRequestsBackend::LogUpdateUser() {
    QZDebug::Log("UpdateUser");
}

engine::Routine QZServerRequestsBackend::DoWithPidAndNonce(Request request, NonceField setNonce,
                                                           OnComplete onComplete, PidAndNonceCall call) {
    std::optional<std::string> pid;
    co_yield GetPlayerId([&](ServerRequest& idRequest) { pid = PidOf(idRequest); });
    // The nonce is fetched even without an id: the order id, nonce, call is fixed.
    std::optional<std::string> nonce;
    bool hasNonce = false;
    co_yield FetchNonce([&](const std::string& text) { nonce = text; }, hasNonce,
                        call == PidAndNonceCall::CloudSync);
    if (pid && nonce) {
        dynamic_cast<PidSetRequest&>(*request).SetPid(*pid);
        setNonce(*nonce);
        co_yield request->RequestCoroutine();
    }
    if (call == PidAndNonceCall::Update)
        QZDebug::Log("Update success " + ServerRequest::NameOf(request->status));
    if (onComplete) onComplete(*request);
}

std::optional<std::string> QZServerRequestsBackend::PidOf(ServerRequest& idRequest) {
    auto* id = dynamic_cast<IdRequest*>(&idRequest);
    if (!id || idRequest.status != RequestStatus::Success) return std::nullopt;
    return id->GetPid();
}

bool QZServerRequestsBackend::SetPidFrom(ServerRequest& idRequest, ServerRequest& request) {
    std::optional<std::string> pid = PidOf(idRequest);
    if (!pid) return false;
    if (auto* takesPid = dynamic_cast<PidSetRequest*>(&request)) takesPid->SetPid(*pid);
    return true;
}
