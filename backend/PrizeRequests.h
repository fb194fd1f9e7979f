#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "backend/records/LeaderboardRecords.h"
#include "backend/ProtoRequest.h"
#include "backend/records/ResponseRecords.h"
#include "backend/records/SocialRecords.h"

// The prizes of finished competitions and their acknowledgement, and the player's social profile. Signed;
// each needs the player id and is never cached.

// The prizes as plain leaderboards, "comp/getPrizes" with leadType "nonsegmented".
class QZServerRequestsBackend::GetPrizesRequest : public ProtoRequestPid<Lead> {
public:
    GetPrizesRequest(int32_t sR, std::string country);

    std::string app;
    std::string pid;
    int32_t sR = 0;
    std::string country;
    std::string distAroundPlayer = "true";
    int32_t topEntries = 5;
    std::string leadTotalEntries = "true";
    std::string leadType = "nonsegmented";

    void SetPid(const std::string& id) override { pid = id; }
    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
};

// The same path as rank ranges: leadType "segmented", and the rows per range.
class QZServerRequestsBackend::GetPrizesRequestCombinationLead : public ProtoRequestPid<CombinationLeads> {
public:
    GetPrizesRequestCombinationLead(int32_t sR, std::string country);

    std::string app;
    std::string pid;
    int32_t sR = 0;
    std::string country;
    std::string distAroundPlayer = "true";
    int32_t topEntries = 5;
    std::string leadTotalEntries = "true";
    std::string leadType = "segmented";

    void SetPid(const std::string& id) override { pid = id; }
    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
};

// Tells the backend that the player's prizes were stored, "comp/ackPrizes".
class QZServerRequestsBackend::AckPrizesRequest : public ProtoRequestPid<StatusMessage> {
public:
    AckPrizesRequest();

    std::string app;
    std::string pid;

    void SetPid(const std::string& id) override { pid = id; }
    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
};

// The player's social profile, "facebook/getPlayerProfile".
class QZServerRequestsBackend::PlayerProfileRequest : public ProtoRequestPid<FBPlayerProfile> {
public:
    PlayerProfileRequest();

    std::string app;
    std::string pid;

    void SetPid(const std::string& id) override { pid = id; }
    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
};
