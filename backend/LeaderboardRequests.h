#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/LeaderboardRecords.h"
#include "backend/records/PositionRecords.h"
#include "backend/ProtoRequest.h"
#include "backend/records/ResponseRecords.h"

// The calls that read and write the competition leaderboards. Each builds its URL afresh and signs it
// unless it says otherwise; none is cached unless the caller (or the class) says so.

// The plain leaderboards of a competition around the player, "comp/lead".
class QZServerRequestsBackend::LeaderboardsRequest : public ProtoRequestPid<Lead> {
public:
    LeaderboardsRequest(int32_t sR, std::string country);

    std::string app;
    std::string pid;
    // Below 0: not sent (the running competition; ten rows around the player).
    int32_t comp = -1;
    int32_t e = 10;
    int32_t sR = 0;
    std::string country;
    std::string distAroundPlayer = "true";
    int32_t topEntries = 5;
    std::string leadTotalEntries = "true";
    int32_t version = 0;

    void SetPid(const std::string& id) override { pid = id; }
    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
};

// The same as rank ranges, "comp/segmentedLead"; it also names how many rows each range gives.
class QZServerRequestsBackend::SegmentedLeaderboardsRequest : public ProtoRequestPid<CombinationLeads> {
public:
    SegmentedLeaderboardsRequest(int32_t sR, std::string country);

    std::string app;
    std::string pid;
    int32_t comp = -1;
    int32_t e = 10;
    int32_t sR = 0;
    std::string country;
    std::string distAroundPlayer = "true";
    int32_t topEntries = 5;
    std::string leadTotalEntries = "true";
    int32_t version = 0;

    void SetPid(const std::string& id) override { pid = id; }
    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
};

// The running competition, "comp/active". With the cache kind GetFromCache the request itself is kept in
// the memory cache until the competition ends, and a later one takes its end time and answer from it.
class QZServerRequestsBackend::ActiveCompetitionRequest
    : public ProtoRequest<CompetitionMessage>,
      public std::enable_shared_from_this<ActiveCompetitionRequest> {
public:
    // When the competition ends, in local time; the epoch until an answer came.
    std::chrono::system_clock::time_point endTime{};

    // Negative once the competition is over.
    TimeSpan timeSpanTillEndOfCompetition() const;

    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
    // An answer that does not decode leaves endTime as it was.
    void ParseResponse(const std::string& bytes) override;
    void CacheResults(engine::net::HttpTransfer& transfer) override;
    bool TryGetFromMemoryCache(const std::string& url) override;
};

// The places of chosen players, "comp/getPositions": a POST whose body, the Base64 of a PlayerPositions
// naming the players, is signed with the URL.
class QZServerRequestsBackend::GetPlayerPositionsRequest : public ProtoRequestPid<PlayerPositions> {
public:
    GetPlayerPositionsRequest();

    std::string app;
    std::string pid;
    std::string data;

    // `data` = the Base64 of the encoded record; "" for none.
    void AddData(const PlayerPositions* positions);
    void AddData(const PlayerPositions& positions) { AddData(&positions); }
    // What `data` holds, or an empty record when it does not decode.
    PlayerPositions GetRequestData() const;

    void SetPid(const std::string& id) override { pid = id; }
    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override {
        return StartTextPost(GetUrl(), data);
    }
};

// The score of a finished match, "comp/update"; sent with the player id and a fresh nonce (UpdateUser).
class QZServerRequestsBackend::UpdateRequest : public ProtoRequestPid<StatusMessage> {
public:
    UpdateRequest(int32_t sR, std::optional<std::string> n, std::string c);

    std::string pid;
    std::string app;
    int32_t sR = 0;
    // Sent only when set and not empty.
    std::optional<std::string> n;
    std::string c;
    // Sent only when 0 or more.
    int32_t s = 0;
    std::optional<std::string> imageUrl = "";
    int32_t version = 0;
    std::optional<std::string> nonce;
    int32_t rank2 = 0;
    std::optional<std::string> room;

    void SetScore(int32_t score) { s = score; }
    void SetImageUrl(std::optional<std::string> url) { imageUrl = std::move(url); }

    void SetPid(const std::string& id) override { pid = id; }
    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
};

// Named settings positions of the application, "getposition": the names go as one comma-joined value.
class QZServerRequestsBackend::AppDataPositionsRequest : public ProtoRequestPid<Positions> {
public:
    AppDataPositionsRequest();

    std::string appName;
    std::vector<std::string> positionNames;
    std::string pid;

    void AddName(const std::string& name) { positionNames.push_back(name); }
    void AddNames(const std::vector<std::string>& names);

    void SetPid(const std::string& id) override { pid = id; }
    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
};

// The backend's clock, "client/time": milliseconds since 1970 as decimal text. Unsigned.
class QZServerRequestsBackend::ServerTimeRequest : public ServerRequest {
public:
    std::chrono::system_clock::time_point currentTime{};
    bool isTimeValid = false;

    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
    // The text is the response; only digits that read as a 64-bit number set the time.
    void ParseResponse(const std::string& bytes) override;
};

// The exchange rate of a currency, "ia/exchange". Unsigned and never cached.
class QZServerRequestsBackend::ExchangeCurrencyRequest : public ProtoRequest<CurrencyExchange> {
public:
    // The currency is trimmed of surrounding white space; none stays none.
    ExchangeCurrencyRequest(double amount, std::optional<std::string> currency);

    std::optional<std::string> currency;
    double amount = 0;

    std::string GetUrl() override;
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
};
