/*
 * Runs one backend request from the network check to the stored answer. RequestCoroutine looks in
 * the cache, starts the transfer, polls it once a frame and hands it to Finish, which parses and
 * stores the answer or falls back on the cache. `cache` says where answers are kept,
 * `cacheGetStrategy` whether the lookup comes before the transfer or after its failure. Lookups,
 * the making of the transfer, parsing and storing run through Guarded, so an exception in them
 * becomes an error status. The outcome is left in `status`, `responseObj` and `errorMessage_`.
 */
#include "backend/ServerRequest.h"

#include <exception>

#include "backend/RequestCaches.h"
#include "backend/RequestClock.h"
#include "foundation/QZDebug.h"
#include "platform/QZSupportMenu.h"

using ServerRequest = QZServerRequestsBackend::ServerRequest;
using CacheStategy = QZServerRequestsBackend::CacheStategy;
using CacheGetStrategy = QZServerRequestsBackend::CacheGetStrategy;
using engine::net::HttpTransfer;

namespace {

// What went wrong with a finished transfer: the client's own failure, else an error status of the answer.
std::string TransferError(const HttpTransfer& transfer) {
    // An empty result means no error so far; Finish still weighs the body.
    if (!transfer.Error().empty()) return transfer.Error();
    if (transfer.Status() >= 400) return "HTTP error " + std::to_string(transfer.Status());
    return {};
}

// The name of an enumeration's member numbered 0, 1, 2 ...; a value outside them is named by its number.
template <class E, size_t N>
std::string MemberName(E value, const char* const (&names)[N], const char* type) {
    // The tables passed in rest on the members' numeric order, so a reordered enumeration needs
    // its table reordered too.
    const auto number = static_cast<int>(value);
    if (number >= 0 && static_cast<size_t>(number) < N) return names[number];
    return std::string(type) + " " + std::to_string(number);
}

}  // namespace

void ServerRequest::ParseQueryResponse(HttpTransfer& transfer) {
    ParseResponse(transfer.Body());
}

void ServerRequest::ParseResponse(const std::string& bytes) {
    responseObj = bytes;
}

bool ServerRequest::TryGetFromMemoryCache(const std::string& url) {
    return TryGetBytes(CacheStategy::GetFromCache, url);
}

bool ServerRequest::TryGetFromFileCache(const std::string& url) {
    return TryGetBytes(CacheStategy::CacheToFile, url);
}

bool ServerRequest::TryGetBytes(CacheStategy where, const std::string& url) {
    auto bytes = RequestCaches::Current().GetBytes(where, GetCacheKey(url));
    if (!bytes) return false;
    // Set before parsing, so that if ParseResponse throws, Guarded's Fail can still turn it into
    // Error.
    status = RequestStatus::Success;
    ParseResponse(*bytes);
    return true;
}

void ServerRequest::CacheResults(HttpTransfer& transfer) {
    // The key comes from the URL that was sent, while a lookup builds a new one. The two meet
    // because GetCacheKey drops the values that differ from call to call; an override must keep
    // that property.
    RequestCaches::Current().PutBytes(CacheStategy::GetFromCache, GetCacheKey(transfer.Url()),
                                      transfer.Body(), cacheTimeToLive);
}

void ServerRequest::CacheToFile(HttpTransfer& transfer) {
    RequestCaches::Current().PutBytes(CacheStategy::CacheToFile, GetCacheKey(transfer.Url()), transfer.Body(),
                                      cacheTimeToLive);
}

bool ServerRequest::TryGetFromCache() {
    // Built even for DontCache, so a GetUrl that throws fails the lookup in every mode.
    std::string url = GetUrl();
    switch (cache) {
        case CacheStategy::GetFromCache:
            return TryGetFromMemoryCache(url);
        case CacheStategy::CacheToFile:
            return TryGetFromFileCache(url);
        case CacheStategy::DontCache:
            break;
    }
    return false;
}

engine::Routine ServerRequest::RequestCoroutine() {
    bool hit = false;
    if (!QZSupportMenu::instance().isNetworkConnected()) {
        // Offline every kind of request may answer from its cache.
        if (Guarded([&] { hit = TryGetFromCache(); }) && !hit) {
            // Only a plain miss gets this message; when the lookup threw, Fail has already set its
            // own.
            status = RequestStatus::Error;
            errorMessage_ = kNotConnected;
        }
        co_return;
    }
    if (cacheGetStrategy != CacheGetStrategy::GetFromCacheOnlyIfRequestFails) {
        // A hit ends the routine with Success, an exception with the Error that Fail set. The
        // other strategy leaves the lookup to Finish.
        if (!Guarded([&] { hit = TryGetFromCache(); }) || hit) co_return;
    }
    std::unique_ptr<HttpTransfer> query;
    if (!Guarded([&] { query = CreateQuery(); })) co_return;
    // The base CreateQuery returns null, so a class that does not override it ends here.
    if (!query) {
        Fail("The request made no transfer");
        co_return;
    }
    // Counts only frames spent waiting: a transfer already done at the first test cannot time out,
    // whatever the limit.
    float elapsed = 0;
    bool timedOut = false;
    while (!query->IsDone()) {
        co_yield engine::NextFrame{};
        elapsed += RequestClock::FrameDelta();
        // Before the done test: a transfer that ends in the frame that reaches the limit has timed out.
        if (elapsed >= timeoutSec) {
            timedOut = true;
            // Finish now receives null, which is why each use of `transfer` there stands behind a
            // `timedOut` test.
            query.reset();
            break;
        }
    }
    Finish(query.get(), timedOut);
}

void ServerRequest::Finish(HttpTransfer* transfer, bool timedOut) {
    std::string error = timedOut ? std::string() : TransferError(*transfer);
    // A body that is not empty counts as an answer at any status without an error. An empty one
    // needs both the request's consent and a 2xx status, so an empty 204 passes only where
    // EmptyBodyIsAnAnswer says so.
    const bool answered = !timedOut && error.empty() &&
                          (!transfer->Body().empty() ||
                           (EmptyBodyIsAnAnswer() && transfer->Status() >= 200 && transfer->Status() < 300));
    if (answered) {
        status = RequestStatus::Success;
        // A parse that throws ends the request with Error here; the cache fallback below is not
        // tried.
        if (!Guarded([&] { ParseQueryResponse(*transfer); })) return;
        // An answer that does not decode is reported but never kept, so it can't answer later calls.
        if (!responseObj.has_value()) return;
        Guarded([&] {
            if (cache == CacheStategy::CacheToFile)
                CacheToFile(*transfer);
            else if (cache == CacheStategy::GetFromCache)
                CacheResults(*transfer);
        });
        return;
    }
    // Reached after a time-out, an error or an empty answer. A hit makes the request a Success and
    // leaves no error message.
    if (cacheGetStrategy == CacheGetStrategy::GetFromCacheOnlyIfRequestFails) {
        bool hit = false;
        if (!Guarded([&] { hit = TryGetFromCache(); }) || hit) return;
    }
    // A time-out leaves the message as it was; otherwise the server's own words, else the client's.
    if (!timedOut) {
        // A 503 with a text shows that text, a 503 without one shows "HTTP error 503", and an
        // empty 200 gets the fixed sentence.
        if (!transfer->Body().empty())
            errorMessage_ = transfer->Body();
        else
            errorMessage_ = error.empty() ? "The backend sent an empty answer" : error;
    }
    status = RequestStatus::Error;
}

template <class F>
bool ServerRequest::Guarded(F&& step) {
    // True means only that nothing was thrown, not that the step found anything, hence the
    // separate `hit` flags of the callers.
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        Fail(e.what());
    } catch (...) {
        Fail("The request failed");
    }
    return false;
}

void ServerRequest::Fail(const std::string& why) {
    QZDebug::DebugLogError("Backend request failed: " + why);
    status = RequestStatus::Error;
    errorMessage_ = why;
}

void ServerRequest::CallOnComplete() {
    if (onComplete) onComplete(*this);
}

std::string ServerRequest::NameOf(RequestStatus value) {
    static const char* const names[] = {"Success", "Error", "NotSent"};
    return MemberName(value, names, "RequestStatus");
}

std::string ServerRequest::NameOf(CacheStategy value) {
    static const char* const names[] = {"DontCache", "GetFromCache", "CacheToFile"};
    return MemberName(value, names, "CacheStategy");
}

std::string ServerRequest::RemoveChangingParams(const std::string& url) {
    // "x?timestamp=5&app=a&sig=z" becomes "x?timestamp&app=a&sig": the names stay and only the
    // values go.
    return StripParamFromUrl(StripParamFromUrl(url, "timestamp"), "sig");
}

std::string ServerRequest::StripParamFromUrl(const std::string& url, const std::string& name) {
    // Only a parameter counts: the name right after "?" or "&" and followed by "=". Elsewhere (inside a
    // path or a value) cutting at it would let different addresses share a key.
    if (name.empty()) return url;
    size_t found = url.find(name);
    while (found != std::string::npos) {
        size_t after = found + name.size();
        bool parameter = found > 0 && (url[found - 1] == '?' || url[found - 1] == '&') &&
                         after < url.size() && url[after] == '=';
        // An "&" ahead of the first "?" belongs to the path. In "a&sig=1?sig=2" the first "sig" is
        // passed over and the second one is cut.
        if (parameter && url.find('?') < found) break;
        found = url.find(name, found + 1);
    }
    if (found == std::string::npos) return url;
    size_t start = found + name.size();
    // With no further "&" the value runs to the end of the text.
    size_t end = url.find('&', start);
    std::string key = url;
    key.erase(start, end == std::string::npos ? std::string::npos : end - start);
    return key;
}

std::unique_ptr<HttpTransfer> ServerRequest::StartGet(const std::string& url) {
    return HttpTransfer::Get(url);
}

std::unique_ptr<HttpTransfer> ServerRequest::StartTextPost(const std::string& url, const std::string& body) {
    return HttpTransfer::Post(url, body, {{"Content-Type", "text/plain"}});
}
