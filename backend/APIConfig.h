#pragma once
#include <string>

#include "backend/GameServicesRequest.h"
#include "foundation/ServicesApiSettings.h"

// Address and keys of the game-services login API, and the signature they give a request. Made from the
// configuration's settings (ConfigBase::servicesApiConfig).
class APIConfig : public ServicesApiSettings, public OrvaneGames::GameServices::IRequestSign {
public:
    APIConfig() = default;
    APIConfig(const ServicesApiSettings& settings) : ServicesApiSettings(settings) {}  // NOLINT: implicit

    // "Authorization: QZA <publicKey>".
    void Sign(OrvaneGames::GameServices::WebRequest* webRequest) const override;
};
