/*
 * Logs in to the match service as a routine that runs over several frames. It starts a child
 * request on the same runner, yields until that has finished, and goes on to the device login if
 * the refresh gave no token. The outcome is stored in the response and status before the
 * completion callback is called, so the callback can read both.
 */
#include "backend/LoginRequest.h"

#include <algorithm>
#include <cctype>

#include "backend/APIRequest.h"
#include "backend/QZGameServices.h"
#include "foundation/QZDebug.h"

namespace OrvaneGames::GameServices {

// The unsigned char matters: std::isspace is undefined for negative values, which plain char can
// hold for non-ASCII bytes.
bool HasText(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return !std::isspace(c); });
}

bool LoginRequest::LoginArgs::hasRefreshToken() const {
    return HasText(refreshToken);
}

void LoginRequest::Run() {
    // shared_from_this needs the request to be owned by a shared_ptr already.
    if (QZGameServices* runner = args.gs.get()) runner->Run(shared_from_this());
}

engine::Routine LoginRequest::DoQuery() {
    response_.reset();
    status = RequestStatus::NotSent;
    QZGameServices* runner = args.gs.get();
    if (runner && args.hasRefreshToken()) {
        auto refresh = API::LoginRefresh(args.config, std::nullopt, args.refreshToken);
        refresh->Run(*runner);
        while (refresh->isRunning()) co_yield engine::NextFrame{};
        std::optional<TokenResponse> token =
            refresh->status == RequestStatus::Success ? refresh->response() : std::nullopt;
        if (token) {
            // The refresh token that was sent is carried over into the response.
            response_ = ResponseArgs{token->access_token, args.refreshToken, token->user_id,
                                     AuthMethod::RefreshToken};
            status = RequestStatus::Success;
        } else {
            QZDebug::DebugLog("Game services: refresh failed (HTTP " + std::to_string(refresh->responseCode) +
                              "), device login follows");
        }
    }
    // Looked up again because frames may have passed during the refresh, and the runner may be
    // gone.
    runner = args.gs.get();
    if (status != RequestStatus::Success && runner) {
        auto device = API::LoginDeviceId(args.config, args.deviceId);
        device->Run(*runner);
        while (device->isRunning()) co_yield engine::NextFrame{};
        std::optional<LoginResponse> login =
            device->status == RequestStatus::Success ? device->response() : std::nullopt;
        if (login) {
            response_ =
                ResponseArgs{login->access_token, login->refresh_token, login->user_id, AuthMethod::DeviceId};
            status = RequestStatus::Success;
        } else {
            QZDebug::DebugLogError("Game services: device login failed (HTTP " +
                                   std::to_string(device->responseCode) + ")");
        }
    }
    // isRunning() reads NotSent as still running, so the status must leave it on every path, even
    // without a runner.
    if (status != RequestStatus::Success) status = RequestStatus::Error;
    args.CallOnComplete(*this);
}

}  // namespace OrvaneGames::GameServices
