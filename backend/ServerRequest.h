#pragma once
#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/QZServerRequestsBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpTransfer.h"

// One call to the backend: its URL, its transfer, its parsing and its caching, and the routine that runs its
// whole life (network check, cache, transfer, time-out, parse, store). The routine never calls a callback
// and never retries; it leaves `status` NotSent until it ends.
class QZServerRequestsBackend::ServerRequest {
public:
    enum class RequestStatus { Success = 0, Error = 1, NotSent = 2 };
    using OnComplete = std::function<void(ServerRequest&)>;
    using TimeSpan = engine::Clock::Duration;

    static constexpr const char* kNotConnected = "Not Connected to internet! Please connect and try again";

    ServerRequest() = default;
    virtual ~ServerRequest() = default;
    ServerRequest(const ServerRequest&) = delete;
    ServerRequest& operator=(const ServerRequest&) = delete;

    // Only the image request limiter and CallOnComplete call it; the entry points take their own callback.
    OnComplete onComplete;
    int32_t groupId = 0;
    float timeoutSec = 15;
    CacheGetStrategy cacheGetStrategy = CacheGetStrategy::GetFromCache;
    CacheStategy cache = CacheStategy::DontCache;
    TimeSpan cacheTimeToLive = std::chrono::hours(6);
    RequestStatus status = RequestStatus::NotSent;
    // The parsed answer: a text, a record or a texture (std::shared_ptr<engine::Texture>); empty for none.
    std::any responseObj;

    const std::optional<std::string>& errorMessage() const { return errorMessage_; }

    virtual const std::any& GetResponse() { return responseObj; }
    // Made afresh for every lookup and transfer, so each carries the time of its making.
    virtual std::string GetUrl() { return {}; }
    // Starts the transfer of GetUrl(); none in the base.
    virtual std::unique_ptr<engine::net::HttpTransfer> CreateQuery() { return nullptr; }
    virtual void ParseQueryResponse(engine::net::HttpTransfer& transfer);
    // The body as text.
    virtual void ParseResponse(const std::string& bytes);
    virtual std::string GetCacheKey(const std::string& url) { return RemoveChangingParams(url); }
    virtual bool TryGetFromMemoryCache(const std::string& url);
    virtual bool TryGetFromFileCache(const std::string& url);
    virtual void CacheResults(engine::net::HttpTransfer& transfer);
    virtual void CacheToFile(engine::net::HttpTransfer& transfer);
    // Looks in the cache that `cache` names; a hit sets Success and the response.
    virtual bool TryGetFromCache();
    // Whether a successful answer with no body is an answer. For most calls an empty body carries
    // nothing; where zero bytes are a valid answer (a record at its defaults) the request says so.
    virtual bool EmptyBodyIsAnAnswer() const { return false; }
    virtual engine::Routine RequestCoroutine();

    void CallOnComplete();
    // The response when it is a T, else null.
    template <class T>
    T* GetResponse() {
        return std::any_cast<T>(&responseObj);
    }

    // The member's name ("Success", "DontCache"); a value outside the members is named by its number.
    static std::string NameOf(RequestStatus value);
    static std::string NameOf(CacheStategy value);

    // The cache key of a URL: without the values of "timestamp" and "sig", which change with every call.
    static std::string RemoveChangingParams(const std::string& url);
    // Drops the value of the first query parameter `name`: the text after the name up to the next "&"
    // (or the end), so "=" goes too. An address without such a parameter is kept whole.
    static std::string StripParamFromUrl(const std::string& url, const std::string& name);

protected:
    // The two transfers request classes make: a GET, and a POST of UTF-8 text with "Content-Type:
    // text/plain".
    static std::unique_ptr<engine::net::HttpTransfer> StartGet(const std::string& url);
    static std::unique_ptr<engine::net::HttpTransfer> StartTextPost(const std::string& url,
                                                                    const std::string& body);

    std::optional<std::string> errorMessage_;

private:
    // Runs one of the request's own operations; an exception ends the request with an error.
    template <class F>
    bool Guarded(F&& step);
    void Fail(const std::string& why);
    bool TryGetBytes(CacheStategy where, const std::string& url);
    void Finish(engine::net::HttpTransfer* transfer, bool timedOut);
};

// Requests that carry the backend player id; the routines that fetch the id hand it over.
class QZServerRequestsBackend::PidSetRequest {
public:
    virtual ~PidSetRequest() = default;
    virtual void SetPid(const std::string& pid) = 0;
};

// Requests that carry a single-use nonce, fetched just before they are sent.
class QZServerRequestsBackend::NonceSetRequest {
public:
    virtual ~NonceSetRequest() = default;
    virtual void SetNonce(const std::string& nonce) = 0;
};
