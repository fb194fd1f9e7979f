/*
 * Keeps one match service login record in memory and in a protected file. The constructor loads
 * the record, and the methods here that change it write it back whole through Save. ReloginUser
 * sends the stored refresh token and device id in a LoginRequest; OnLoginRequestDone then copies
 * the outcome into the record, saves it and tells the caller. Being logged in is not stored as a
 * flag but follows from the access token and user id both having text.
 */
#include "backend/QZUser.h"

#include <memory>

#include "backend/ProtectedStorage.h"
#include "backend/QZGameServices.h"
#include "engine/core/ResetSlot.h"
#include "foundation/ConfigBase.h"
#include "foundation/QZDebug.h"
#include "foundation/QZUID.h"
#include "savedata/ProtoIO.h"
#include "savedata/records/ProtoSerializer.h"

using OrvaneGames::GameServices::HasText;
using OrvaneGames::GameServices::LoginRequest;
// Named apart from the request layer's RequestStatus, which the backend's other files use: a batch of the
// unity build that held both would give one name two types.
using LoginStatus = OrvaneGames::GameServices::RequestStatus;

namespace {
// The getters return references, so an absent field needs an object that outlives the call.
const std::string kEmpty;
}

QZUser::QZUser(std::string name) : filename(std::move(name)) {
    Load();
}

QZUser& QZUser::instance() {
    static auto* slot = engine::NewResetSlot<std::unique_ptr<QZUser>>();
    if (!*slot) *slot = std::make_unique<QZUser>(kDefaultFilename);
    return **slot;
}

const std::string& QZUser::userId() const {
    return model.userId ? *model.userId : kEmpty;
}

const std::string& QZUser::userAccessToken() const {
    return model.accessToken ? *model.accessToken : kEmpty;
}

bool QZUser::isLoggedIn() const {
    return HasText(userAccessToken()) && HasText(userId());
}

const std::string& QZUser::deviceId() {
    // An absent id and an empty one are treated alike.
    if (!HasText(model.deviceId.value_or(""))) {
        model.deviceId = QZUID::NewGuid();
        Save();
    }
    return *model.deviceId;
}

void QZUser::Load() {
    std::string bytes;
    ProtectedStorage::ReadStatus status = ProtectedStorage::Read(filename, bytes);
    std::optional<QZUserLogin> loaded;
    if (status == ProtectedStorage::ReadStatus::Protected ||
        status == ProtectedStorage::ReadStatus::Unprotected)
        ProtoIO::LoadFromByteStream(bytes, loaded);
    // A failed read or decode gives a blank record but writes nothing, so the file stays as it was
    // until the next Save.
    model = loaded ? std::move(*loaded) : QZUserLogin{};
    // What an earlier version stored in the clear is stored protected from now on.
    if (loaded && status == ProtectedStorage::ReadStatus::Unprotected) Save();
}

void QZUser::Save() {
    std::optional<std::string> bytes = ProtoSerializer().Encode(model);
    if (!bytes) {
        QZDebug::DebugLogError("The login of " + filename + " could not be encoded");
        return;
    }
    ProtectedStorage::Write(filename, *bytes);
}

void QZUser::Logout() {
    // Clearing the access token alone makes isLoggedIn false; the refresh token and device id stay
    // for the next ReloginUser.
    model.accessToken = "";
    Save();
}

void QZUser::ReloginUser(OnLoginDone onComplete) {
    LoginRequest::LoginArgs args;
    args.gs = QZGameServices::instance();
    args.config = ConfigBase::InstanceOrDefaults().servicesApiConfig;
    args.deviceId = deviceId();
    args.refreshToken = model.refreshToken.value_or("");
    // The callback holds a bare `this`, so this object has to outlive the request.
    args.onComplete = [this, onComplete = std::move(onComplete)](LoginRequest& request) {
        OnLoginRequestDone(request, onComplete);
    };
    auto request = std::make_shared<LoginRequest>(std::move(args));
    // `args` has been moved from, so the runner is checked in the request's own copy.
    if (!request->args.gs) {
        // No runner (the application is quitting): the login fails at once.
        request->status = LoginStatus::Error;
        request->args.CallOnComplete(*request);
        return;
    }
    request->Run();
}

void QZUser::OnLoginRequestDone(LoginRequest& request, const OnLoginDone& onComplete) {
    if (request.response() && request.status != LoginStatus::Error) {
        lastRelogginTime = engine::Clock::LocalNow();
        model.accessToken = request.response()->accessToken;
        model.refreshToken = request.response()->refreshToken;
        model.userId = request.response()->userId;
    } else {
        // The refresh token is kept, and lastRelogginTime still tells when the last login
        // succeeded.
        model.accessToken = "";
        model.userId = "";
    }
    Save();
    QZDebug::DebugLog(std::string("Match service login ") + (isLoggedIn() ? "succeeded" : "failed"));
    if (onComplete) onComplete(*this);
}
