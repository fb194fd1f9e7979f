/*
 * Prepares calls to the authentication API and runs them as coroutines that yield once a frame
 * while they wait. Get or PostJson stores the web request, DoQuery optionally fetches a nonce
 * through a nested request, CreateQuery adds the signature and nonce headers, and the answer ends
 * up in status, responseCode, error and responseObj. The status stays NotSent until the outcome is
 * known, which is what isRunning reports.
 */
#include "backend/APIRequest.h"

#include "backend/QZGameServices.h"
#include "backend/RequestClock.h"
#include "engine/net/Uri.h"
#include "foundation/QZDebug.h"

namespace OrvaneGames::GameServices {

void APIRequest::Get(const std::string& method) {
    WebRequest request;
    request.url = GetURI(method);
    webReq = std::move(request);
}

void APIRequest::PostJson(const std::string& method, const nlohmann::json& object) {
    WebRequest request;
    request.url = GetURI(method);
    request.post = true;
    request.body = object.dump();
    webReq = std::move(request);
}

std::string APIRequest::GetURI(const std::string& method) const {
    return engine::net::Uri::Resolve(apiConfig.baseURL, method);
}

// The signer is kept as a plain pointer and not owned, so it must live until CreateQuery has run.
APIRequest& APIRequest::Sign(const IRequestSign* sign) {
    requestSign = sign;
    return *this;
}

APIRequest& APIRequest::SetNonce(const std::string& value) {
    nonce = value;
    return *this;
}

// shared_from_this needs the request to be held by a shared_ptr already, as the API factory
// methods do; the runner is handed a share of it.
void APIRequest::Run(QZGameServices& runner) {
    runner.Run(shared_from_this());
}

// Works on a copy, so webReq itself stays unsigned and headers do not pile up on it.
WebRequest APIRequest::CreateQuery() {
    WebRequest request = webReq.value_or(WebRequest{});
    if (requestSign) requestSign->Sign(&request);
    if (nonce && !nonce->empty()) request.headers.push_back({"NonceSecurity", *nonce});
    return request;
}

void APIRequest::ParseQueryResponse(engine::net::HttpTransfer& transfer) {
    if (!transfer.Body().empty()) ParseResponse(transfer.Body());
}

void APIRequest::ParseResponse(const std::string& bytes) {
    responseObj = bytes;
}

std::string APIRequest::ErrorResponse() const {
    GenericResponse generic;
    return TryGetJSONResponse(generic) ? generic.message : std::string();
}

engine::Routine APIRequest::DoQuery() {
    responseObj.reset();
    status = RequestStatus::NotSent;
    if (getNonceFromServer) {
        auto nonceRequest = API::NonceRequest(apiConfig);
        nonceRequest->timeoutSec = timeoutSec;
        // The nested request is stepped by hand, one step a frame. It has its own timeout count,
        // so with 15 seconds each the whole call can take about 30.
        engine::Routine fetch = nonceRequest->DoQuery();
        while (fetch.MoveNext()) co_yield engine::NextFrame{};
        std::optional<NonceResponse> answer =
            nonceRequest->status == RequestStatus::Success ? nonceRequest->response() : std::nullopt;
        if (!answer || answer->nonce.empty()) {
            // Without a nonce the server would refuse the call, so it is not sent.
            QZDebug::DebugLogError("Game services: no nonce, request not sent (HTTP " +
                                   std::to_string(nonceRequest->responseCode) + ")");
            error = nonceRequest->error.empty() ? "No nonce" : nonceRequest->error;
            status = RequestStatus::Error;
            co_return;
        }
        nonce = answer->nonce;
    }
    std::unique_ptr<engine::net::HttpTransfer> transfer = engine::net::HttpTransfer::Start(CreateQuery());
    float elapsed = 0;
    while (!transfer->IsDone()) {
        co_yield engine::NextFrame{};
        elapsed += RequestClock::FrameDelta();
        if (elapsed >= timeoutSec) {
            // Dropping the transfer abandons the call. webReq goes too, so Get or PostJson must
            // prepare the request again before another run.
            transfer.reset();
            webReq.reset();
            error = "Timed out";
            status = RequestStatus::Error;
            co_return;
        }
    }
    // An error status is a failed call too: its body is the server's message, not the answer asked for.
    bool failed = !transfer->Error().empty() || transfer->Body().empty() || transfer->Status() >= 400;
    status = failed ? RequestStatus::Error : RequestStatus::Success;
    // The body is kept for failed calls too, since ErrorResponse reads the server's message from
    // it. There is no yield between setting the status and the end, so the runner can't resume
    // others on a half-filled result.
    ParseQueryResponse(*transfer);
    responseCode = transfer->Status();
    error = transfer->Error();
    if (error.empty() && responseCode >= 400) error = "HTTP error " + std::to_string(responseCode);
    webReq.reset();
}

std::shared_ptr<APIRequestJSON<NonceResponse>> API::NonceRequest(const APIConfig& config) {
    auto request = std::make_shared<APIRequestJSON<NonceResponse>>(config);
    request->Get("auth/nonce");
    return request;
}

std::shared_ptr<APIRequestJSON<LoginResponse>> API::LoginDeviceId(const APIConfig& config,
                                                                  const std::string& deviceId) {
    auto request = std::make_shared<APIRequestJSON<LoginResponse>>(config);
    // Points at the request's own copy of the configuration, which lives as long as the request. A
    // copy of the request would still point into the original.
    request->requestSign = &request->apiConfig;
    request->getNonceFromServer = true;
    request->PostJson("auth/deviceid", DeviceIdLoginRequest{deviceId});
    return request;
}

std::shared_ptr<APIRequestJSON<TokenResponse>> API::LoginRefresh(const APIConfig& config,
                                                                 const std::optional<std::string>& nonce,
                                                                 const std::string& refreshToken) {
    auto request = std::make_shared<APIRequestJSON<TokenResponse>>(config);
    request->requestSign = &request->apiConfig;
    request->getNonceFromServer = true;
    // The nonce in the body is the caller's, or "" for none; the one DoQuery fetches goes only
    // into the header.
    request->PostJson("auth/refresh", RefreshTokenLoginRequest{nonce.value_or(""), refreshToken});
    return request;
}

}  // namespace OrvaneGames::GameServices
