#pragma once
#include <functional>
#include <optional>
#include <string>

#include "backend/APIConfig.h"
#include "backend/records/GameServicesRecords.h"
#include "backend/GameServicesRequest.h"
#include "engine/core/Ref.h"

class QZGameServices;

namespace OrvaneGames::GameServices {

// A login with the match service: a refresh with the stored refresh token first, and the device login
// when there is none or the refresh fails.
class LoginRequest : public IRequest {
public:
    struct LoginArgs {
        engine::Ref<QZGameServices> gs;
        APIConfig config;
        std::string refreshToken;
        std::string deviceId;
        std::function<void(LoginRequest&)> onComplete;

        bool hasRefreshToken() const;
        void CallOnComplete(LoginRequest& request) const {
            if (onComplete) onComplete(request);
        }
    };
    struct ResponseArgs {
        std::string accessToken;
        std::string refreshToken;
        std::string userId;
        AuthMethod authMethod = AuthMethod::DeviceId;
    };

    explicit LoginRequest(LoginArgs loginArgs) : args(std::move(loginArgs)) {}

    RequestStatus status = RequestStatus::NotSent;
    LoginArgs args;
    const std::optional<ResponseArgs>& response() const { return response_; }

    bool isComplete() const { return status != RequestStatus::NotSent; }
    bool isRunning() const { return status == RequestStatus::NotSent; }

    // Hands the login to the runner `args.gs`.
    void Run();
    engine::Routine DoQuery() override;

private:
    std::optional<ResponseArgs> response_;
};

// True when the text has a character other than white space.
bool HasText(const std::string& text);

}  // namespace OrvaneGames::GameServices
