#pragma once
#include <string>

#include "backend/GameServicesRequest.h"

// Address and keys of the game-services login API. The keys are deployment secrets: they come from the
// deployment's secrets file, never from a built-in asset.
class APIConfig : public OrvaneGames::GameServices::IRequestSign {
public:
    std::string baseURL;
    std::string publicKey;
    std::string privateKey;

    // "Authorization: QZA <publicKey>".
    void Sign(OrvaneGames::GameServices::WebRequest* webRequest) const override;
};
