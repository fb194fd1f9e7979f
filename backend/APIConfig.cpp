/*
 * Appends the public key's Authorization header; a null request is ignored.
 */
#include "backend/APIConfig.h"

void APIConfig::Sign(OrvaneGames::GameServices::WebRequest* webRequest) const {
    if (webRequest) webRequest->headers.push_back({"Authorization", "QZA " + publicKey});
}
