#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/APIConfig.h"
#include "backend/records/GameServicesRecords.h"
#include "backend/GameServicesRequest.h"

class QZGameServices;

namespace OrvaneGames::GameServices {

// One call of the authentication API: a GET or a JSON POST to a method resolved against the base address,
// signed when `requestSign` is set and, with `getNonceFromServer`, sent only after a fresh nonce came from
// "auth/nonce". Unlike the backend's requests it gives up on its own after `timeoutSec` of real time.
class APIRequest : public IRequest {
public:
    explicit APIRequest(APIConfig config) : apiConfig(std::move(config)) {}

    RequestStatus status = RequestStatus::NotSent;
    int64_t responseCode = 0;
    std::string error;
    std::optional<std::string> responseObj;
    APIConfig apiConfig;
    const IRequestSign* requestSign = nullptr;
    std::optional<std::string> nonce;
    std::optional<WebRequest> webReq;
    bool getNonceFromServer = false;
    float timeoutSec = 15;

    void Get(const std::string& method);
    void PostJson(const std::string& method, const nlohmann::json& object);
    std::string GetURI(const std::string& method) const;
    APIRequest& Sign(const IRequestSign* sign);
    APIRequest& SetNonce(const std::string& value);
    void Run(QZGameServices& runner);

    engine::Routine DoQuery() override;
    // The prepared web request, signed and with the nonce header.
    virtual WebRequest CreateQuery();
    virtual void ParseQueryResponse(engine::net::HttpTransfer& transfer);
    virtual void ParseResponse(const std::string& bytes);

    template <class T>
    bool TryGetJSONResponse(T& value) const {
        if (!responseObj) return false;
        try {
            value = nlohmann::json::parse(*responseObj).get<T>();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    // The answer's "message", or "" when it has none.
    std::string ErrorResponse() const;

    bool isComplete() const { return status != RequestStatus::NotSent; }
    bool isRunning() const { return status == RequestStatus::NotSent; }
};

template <class T>
class APIRequestJSON : public APIRequest {
public:
    using APIRequest::APIRequest;
    // The body read as a T; none when it does not parse.
    std::optional<T> response() const {
        T value;
        if (!TryGetJSONResponse(value)) return std::nullopt;
        return value;
    }
};

// The three calls, prepared but not run.
class API {
public:
    static std::shared_ptr<APIRequestJSON<NonceResponse>> NonceRequest(const APIConfig& config);
    static std::shared_ptr<APIRequestJSON<LoginResponse>> LoginDeviceId(const APIConfig& config,
                                                                        const std::string& deviceId);
    static std::shared_ptr<APIRequestJSON<TokenResponse>> LoginRefresh(
        const APIConfig& config, const std::optional<std::string>& nonce, const std::string& refreshToken);
};

}  // namespace OrvaneGames::GameServices
