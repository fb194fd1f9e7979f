#pragma once
#include "backend/QZServerRequestsBackend.h"
#include "engine/core/Component.h"

// The social-network login flow. Once the platform reports the player connected, the backend's social
// login ties the backend player to the social account; its success lets the saves sync with the cloud
// and starts the first sync behind the menu's start-up panel.
class FacebookLogin : public engine::Component {
public:
    // The platform login's report.
    void FacebookStatusChanged(bool connected);
    // The end of the backend's social login.
    void AuthenticateToQZServer(QZServerRequestsBackend::ServerRequest& request);

private:
    void SyncWithCloudIfAvailable();
};
