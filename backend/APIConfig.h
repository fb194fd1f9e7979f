#pragma once
#include <string>

// Address and keys of the game-services login API. The keys are deployment secrets: they come from the
// deployment's secrets file, never from a built-in asset.
class APIConfig {
public:
    std::string baseURL;
    std::string publicKey;
    std::string privateKey;
};
