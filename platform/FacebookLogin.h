#pragma once
#include "backend/QZServerRequestsBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class QZFacebook;

// The social-network login flow behind a login button. The player confirms, the platform logs in, and
// once it reports the player connected the backend's social login ties the backend player to the social
// account; its success lets the saves sync with the cloud and starts the first sync behind the menu's
// start-up panel. Keeps nothing between clicks.
class FacebookLogin : public engine::Component {
public:
    // The login button: asks the player first, or says that the login is unavailable here.
    void OnClickToLogin();
    // The answer to the question; the dialog closes either way.
    void OnLoginDialogComplete(bool success);
    // The platform login's report.
    void FacebookStatusChanged(bool connected);
    // The end of the backend's social login.
    void AuthenticateToQZServer(QZServerRequestsBackend::ServerRequest& request);

protected:
    // The bridge outlives the screens: a destroyed flow must not hear it any more.
    void OnDestroy() override;

private:
    // In the editor the platform login is skipped.
    void FakeLogin();
    // Subscribed to the bridge's status once, however often the player clicks.
    void LogIn();
    void SyncWithCloudIfAvailable();

    // The bridge whose status this flow is subscribed to.
    engine::Ref<QZFacebook> subscribedTo_;
};
