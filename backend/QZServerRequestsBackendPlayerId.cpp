#include "backend/QZServerRequestsBackend.h"

#include <memory>

#include "backend/ServerRequest.h"

using ServerRequest = QZServerRequestsBackend::ServerRequest;

// The backend player id has no source yet: the id request is never sent and every caller hears that it
// failed, so calls that need the id stay unsent.
engine::Routine QZServerRequestsBackend::GetPlayerId(OnComplete onComplete) {
    auto idRequest = std::make_shared<ServerRequest>();
    idRequest->status = ServerRequest::RequestStatus::Error;
    if (onComplete) onComplete(*idRequest);
    co_return;
}

void QZServerRequestsBackend::ExecuteGetPlayerId(OnComplete onComplete) {
    StartRoutine(GetPlayerId(std::move(onComplete)));
}

bool QZServerRequestsBackend::SetPidFrom(ServerRequest& idRequest, ServerRequest&) {
    return idRequest.status == ServerRequest::RequestStatus::Success;
}
