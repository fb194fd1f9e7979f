#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "platform/QZFacebook.h"

// The social login off the device, for trying the login flow on a development machine: it reports itself
// available and answers a login, a frame later and through the plugin callback manager, as the plugin
// would: connected with the configuration's test access token, or not connected without one. Used only
// when the configuration's socialLoginStandIn is set and the game does not run on Android.
class QZFacebookStandIn : public QZFacebook {
public:
    bool IsAvailable() override { return true; }
    bool IsConnected() override;
    void OnTryConnect() override;

private:
    engine::Routine AnswerLogin(std::string callbackId);
};
