#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/ProtoRequest.h"
#include "backend/records/ResponseRecords.h"

// The calls about shared replays and player-made challenges. All are signed; the four that change a
// count take a fresh nonce (ExecuteRequestWithNonce or ExecuteRequestAllInterfacesRequest set it). An
// absent value is left out of the URL.

// "likereplay". Its player id is what the caller puts in `playerId`: the id step does not set it.
class QZServerRequestsBackend::LikeReplayRequest : public ProtoRequestPid<StatusMessage>,
                                                   public NonceSetRequest {
public:
    LikeReplayRequest();

    std::string appName;
    std::optional<std::string> eventId;
    std::optional<std::string> playerId;
    std::optional<std::string> nonce;

    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
    void SetNonce(const std::string& text) override { nonce = text; }
};

// "setlikelevel".
class QZServerRequestsBackend::LikeUserChallengeRequest : public ProtoRequest<StatusMessage>,
                                                          public NonceSetRequest {
public:
    std::optional<std::string> challengeId;
    std::optional<std::string> nonce;

    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
    void SetNonce(const std::string& text) override { nonce = text; }
};

// "setratinglevel".
class QZServerRequestsBackend::RateUserChallengeRequest : public ProtoRequest<StatusMessage>,
                                                          public NonceSetRequest {
public:
    std::optional<std::string> challengeId;
    int32_t rating = 0;
    std::optional<std::string> nonce;

    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
    void SetNonce(const std::string& text) override { nonce = text; }
};

// "incDownloadCount".
class QZServerRequestsBackend::UserChallengeIncrementDownloadRequest : public ProtoRequest<StatusMessage>,
                                                                       public NonceSetRequest {
public:
    std::optional<std::string> challengeId;
    std::optional<std::string> nonce;

    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
    void SetNonce(const std::string& text) override { nonce = text; }
};

// "createchallengereport": the challenge, the reporter and the message go in the signed URL; the body is
// the one form field "post" = "post", which the signature covers too. The answer is plain text.
class QZServerRequestsBackend::ReportChallenge : public ServerRequest, public PidSetRequest {
public:
    static constexpr const char* kFormBody = "post=post";

    std::optional<std::string> challengeId;
    std::optional<std::string> playerId;
    std::optional<std::string> message;

    void SetPid(const std::string& id) override { playerId = id; }
    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override;
    // The body's text, empty for none.
    std::string Text();
};
