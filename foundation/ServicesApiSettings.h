#pragma once
#include <string>

// Address and keys of the game-services login API as the configuration holds them; the backend signs its
// requests with them (APIConfig). The keys are deployment secrets: they come from the deployment's
// secrets file, never from a built-in asset.
struct ServicesApiSettings {
    std::string baseURL;
    std::string publicKey;
    std::string privateKey;
};
