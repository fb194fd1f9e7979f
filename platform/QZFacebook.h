#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "platform/AndroidPlugin.h"

// Bridge to the social-network plugin, on the persistent object "QZFacebook". The base answers as every
// platform but Android does: not available, not connected, the configuration's test access token, and
// nothing else happens. The plugin reports a login or a logout as a message to that object.
class QZFacebook : public engine::Component {
public:
    static constexpr const char* kObjectName = "QZFacebook";
    using OnConnectStatusChanged = engine::Delegate<void(bool)>;

    struct FriendRequestData {
        std::string message;
        std::string userIds;
        std::string actionType;
        std::string objectId;
    };

    // The plugin's answer to a login, read by name; absent members stay at their defaults.
    struct FBLoginResponse {
        bool opened = false;
        bool cancelled = false;
        std::optional<std::string> error;
        std::string access_token;
        std::string user_id;
        std::string permissions;
        std::string declined_permissions;
        std::string graph_domain;

        // An error that says something (not absent, empty or blank).
        bool isError() const;
        // Connected only when it opened a session, was not cancelled and carries no error.
        bool isConnected() const { return !isError() && opened && !cancelled; }
        // None for a text that is not a JSON object.
        static std::optional<FBLoginResponse> FromJson(const std::string& json);
    };

    // Finds the object "QZFacebook" or makes it; adds and initialises the Android bridge (or, off Android
    // with the configuration's socialLoginStandIn, the stand-in) when the object has no bridge yet. Null
    // once the application is quitting.
    static QZFacebook* instance();

    virtual void Init() {}
    virtual void showShareDialog(const std::string& applicationName, const std::string& title,
                                 const std::string& subtitle, const std::string& description,
                                 const std::string& link);
    virtual bool IsAvailable() { return false; }
    virtual bool IsConnected() { return false; }
    // Off the device: the configuration's test token.
    virtual std::string GetAccessToken();
    virtual void OnTryConnect() {}
    virtual void OnTryDisconnect() {}
    virtual void OnClickRequestButton(const FriendRequestData& requestData);

    // The plugin's reports (their text is ignored): each logs and raises onStatusChanged.
    void OnPlayerConnectSuccess(const std::string& message);
    void OnPlayerDisconnectSuccess(const std::string& message);

    OnConnectStatusChanged onStatusChanged;

protected:
    void OnMessage(const std::string& method, const std::string& argument) override;
    // A login answer: connected runs OnPlayerConnectSuccess; a cancelled or unopened login reports not
    // connected; an error ends the login without a report.
    void OnLoginAnswer(const std::string& json);
};

// Forwards every operation to the plugin's three objects, only while running on Android.
class QZFacebookAndroid : public QZFacebook {
public:
    void Init() override;
    void showShareDialog(const std::string& applicationName, const std::string& title,
                         const std::string& subtitle, const std::string& description,
                         const std::string& link) override;
    bool IsAvailable() override;
    bool IsConnected() override;
    std::string GetAccessToken() override;
    void OnTryConnect() override;
    void OnTryDisconnect() override;
    void OnClickRequestButton(const FriendRequestData& requestData) override;

    engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
    std::unique_ptr<AndroidPlugin> qzFacebookInstance;
    std::unique_ptr<AndroidPlugin> connectInstance;
    std::unique_ptr<AndroidPlugin> requestInstance;

private:
    bool OnAndroid() const { return AndroidBridge::RunningPlatform() == platform; }
};
