#pragma once
#include <optional>
#include <string>

#include "backend/PidAnswerRequest.h"
#include "backend/records/SocialRecords.h"

// Logs the player in with the social network's access token; the answer's player id becomes the player
// id of this device. Signed; needs no player id.
class QZServerRequestsBackend::FacebookLoginRequest : public PidAnswerRequest<FBLogin> {
public:
    // Reads the access token once: the social network's when the configuration allows social login.
    FacebookLoginRequest();

    std::string app;
    std::string accessToken;
    std::string installId;

    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
};
