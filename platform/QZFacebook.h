#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

// Bridge to the social-network plugin, on the persistent object "QZFacebook". Off Android it reports not
// available and does nothing.
class QZFacebook : public engine::Component {
public:
    static constexpr const char* kObjectName = "QZFacebook";
    using OnConnectStatusChanged = engine::Delegate<void(bool)>;

    // Finds the object "QZFacebook" or makes it; adds and initialises the Android bridge when the object
    // has no bridge yet. Null once the application is quitting.
    static QZFacebook* instance();

    virtual void Init() {}
    virtual void showShareDialog(const std::string& applicationName, const std::string& title,
                                 const std::string& subtitle, const std::string& description,
                                 const std::string& link);
    virtual bool IsAvailable() { return false; }
    virtual bool IsConnected() { return false; }
    // Off the device: the configuration's test token.
    virtual std::string GetAccessToken();

    OnConnectStatusChanged onStatusChanged;
};

class QZFacebookAndroid : public QZFacebook {
public:
    bool IsAvailable() override;
};
