#pragma once
#include <optional>
#include <string>

#include "backend/PidAnswerRequest.h"
#include "backend/records/ResponseRecords.h"

// Asks the backend for the player id of this installation and the player's social ids. Signed.
class QZServerRequestsBackend::IdRequest : public PidAnswerRequest<Pid> {
public:
    IdRequest();

    // Sent only when not "": nothing sets another value.
    std::string fbId;
    std::string gId;
    std::string installId;
    std::string app;
    // The profile's social id with the configured suffix: the Facebook id, else the Apple id; else none.
    std::optional<std::string> fbIdForApp;

    const std::optional<std::string>& facebookId() const { return fbIdForApp; }
    void SetFacebookId(std::optional<std::string> id) { fbIdForApp = std::move(id); }

    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
    // Answers with `pid` without asking the backend (an id already known).
    void AnswerWith(const std::string& pid);
};
