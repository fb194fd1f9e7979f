#pragma once
#include <exception>
#include <optional>
#include <string>

#include "backend/QZServerConstants.h"
#include "backend/ServerRequest.h"
#include "foundation/QZDebug.h"
#include "savedata/ProtoIO.h"

// The generic bases of the request classes. T is the response record; S the record serializer (the game's
// registry unless given).

namespace backend_detail {

// Sets `response` to the record that `decode` gives, or to none with "failed to load" in the log.
template <class T, class Decode>
void ParseRecord(std::any& response, Decode&& decode) {
    std::optional<T> record;
    bool loaded = false;
    try {
        loaded = decode(record);
    } catch (const std::exception&) {
        loaded = false;
    }
    if (loaded && record) {
        response = std::move(*record);
    } else {
        QZDebug::Log("failed to load");
        response.reset();
    }
}

}  // namespace backend_detail

// An answer that is one protobuf record. Each request class starts its own transfer.
template <class T, class S>
class QZServerRequestsBackend::ProtoRequest : public ServerRequest {
public:
    void ParseResponse(const std::string& bytes) override {
        backend_detail::ParseRecord<T>(responseObj, [&](std::optional<T>& record) {
            return ProtoIO::LoadFromByteStream<T, S>(bytes, record);
        });
    }
    // Null when there is no response (also after a Success whose answer did not decode).
    T* response() { return GetResponse<T>(); }
    void SetResponse(T value) { responseObj = std::move(value); }
};

// A record request that names the player; the routines that fetch the id call SetPid before it is sent.
template <class T, class S>
class QZServerRequestsBackend::ProtoRequestPid : public ProtoRequest<T, S>, public PidSetRequest {
public:
    // Each request class keeps the id in its own field.
    void SetPid(const std::string&) override {}
};

// An answer that is Base64 text of one record, fetched from a given URL.
template <class T, class S>
class QZServerRequestsBackend::ProtoBase64DataRequest : public ServerRequest {
public:
    explicit ProtoBase64DataRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    std::string GetUrl() override { return url_; }
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(GetUrl()); }
    void ParseResponse(const std::string& bytes) override {
        backend_detail::ParseRecord<T>(responseObj, [&](std::optional<T>& record) {
            return ProtoIO::LoadFromBase64String<T, S>(bytes, record);
        });
    }

private:
    std::string url_;
};

// The data of a leaderboard entry's replay, as Base64 text of a record: at a URL of its own, or in the
// replay storage under the application's name, the event and the replay.
template <class T, class S>
class QZServerRequestsBackend::LeaderboardDataRequest : public ProtoBase64DataRequest<T, S> {
public:
    // No replay storage exists for this game; the reserved name makes sure no stranger's host is asked.
    static constexpr const char* kReplayStorageUrl = "https://replays.invalid/";

    explicit LeaderboardDataRequest(std::string url) : ProtoBase64DataRequest<T, S>(std::move(url)) {}
    LeaderboardDataRequest(std::string eventId, const std::string& replayId)
        : ProtoBase64DataRequest<T, S>(replayId.rfind("http", 0) == 0 ? BlanksAsPlus(replayId) : ""),
          stored_(replayId.rfind("http", 0) != 0),
          eventId_(std::move(eventId)),
          replayId_(replayId) {}

    // The storage address needs the configuration, so it is made when asked for.
    std::string url() const {
        if (!stored_) return ProtoBase64DataRequest<T, S>::url();
        return std::string(kReplayStorageUrl) + "event_replays/" +
               BlanksAsPlus(QZServerConstants::Required().appName) + "/event_id_" + eventId_ + "/" +
               replayId_;
    }
    std::string GetUrl() override { return url(); }

private:
    static std::string BlanksAsPlus(std::string text) {
        for (char& c : text)
            if (c == ' ') c = '+';
        return text;
    }

    bool stored_ = false;
    std::string eventId_;
    std::string replayId_;
};
