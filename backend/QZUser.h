#pragma once
#include <functional>
#include <optional>
#include <string>

#include "backend/records/BackendStorageRecords.h"
#include "backend/LoginRequest.h"
#include "engine/core/Clock.h"

// The login with the match service: the device identity and the tokens, kept in protected storage.
class QZUser {
public:
    using OnLoginDone = std::function<void(QZUser&)>;

    static constexpr const char* kDefaultFilename = "l.byte";

    // A login object of its own over `filename` (the split-screen test screen uses "testUser.byte").
    explicit QZUser(std::string filename);
    // The default login object over "l.byte", made on first use.
    static QZUser& instance();

    std::string filename;
    QZUserLogin model;
    std::optional<engine::Clock::TimePoint> lastRelogginTime;

    const std::string& userId() const;
    const std::string& userAccessToken() const;
    bool isLoggedIn() const;
    // Made once per file, and saved before it is handed out.
    const std::string& deviceId();

    void Load();
    void Save();
    void Logout();
    // Refresh with the stored token first, else (or when it fails) the device login; then updates and
    // saves the record and calls onComplete.
    void ReloginUser(OnLoginDone onComplete);
    void OnLoginRequestDone(OrvaneGames::GameServices::LoginRequest& request, const OnLoginDone& onComplete);
};
