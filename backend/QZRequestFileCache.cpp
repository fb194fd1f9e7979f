/*
 * Keeps Base64 text of response bytes, each with an expiry tick, in one record list that is
 * mirrored to a file. Lookups scan the list from the front, and additions, updates and removals
 * all end in Save, which writes the whole record again. Entry pointers aim into the list's
 * storage, so they hold only until the list grows or shrinks.
 */
#include "backend/QZRequestFileCache.h"

#include <algorithm>
#include <chrono>

#include "backend/CacheLog.h"
#include "foundation/QZDebug.h"
#include "savedata/records/Base64.h"
#include "savedata/ProtoIO.h"

void QZRequestFileCache::Init() {
    std::optional<RequestCache> loaded;
    if (ProtoIO::LoadFromFile(filename, loaded)) {
        cache = std::move(*loaded);
        return;
    }
    // The list is created even though it is empty, so the record written here has a list to load
    // next time.
    cache = RequestCache{};
    cache.requests.emplace();
    Save();
}

void QZRequestFileCache::Put(const std::string& key, const std::string& bytes, TimeSpan timeToLive) {
    QZDebug::DebugLog("CACHE FILE-PUT: " + key);
    RequestCache::Request* entry = GetRequest(key);
    if (!entry) {
        // A loaded record may carry no list at all, and appending needs one.
        if (!cache.requests) cache.requests.emplace();
        entry = &cache.requests->emplace_back();
    }
    entry->key = key;
    entry->bytesString = Base64::Encode(bytes);
    entry->ticksToExpire = CacheLog::ExpiryTicksAfter(timeToLive);
    Save();
}

std::optional<std::string> QZRequestFileCache::GetBytes(const std::string& key) {
    QZDebug::DebugLog("CACHE FILE-GET: " + key);
    RequestCache::Request* entry = GetRequest(key);
    if (!entry) return std::nullopt;
    bool expired = IsExpired(*entry);
    QZDebug::DebugLog(CacheLog::HitLine(key, expired));
    if (expired) {
        // The entry pointer is dead after this call, which is why the log line above comes first.
        Remove(entry);
        return std::nullopt;
    }
    std::optional<std::string> bytes = Base64::Decode(entry->bytesString.value_or(""));
    if (!bytes) {
        // A damaged file: the entry can never answer, so it goes like an expired one.
        QZDebug::DebugLogError("CACHE FILE-GET: damaged entry removed: " + key);
        // Decode has already returned its own result, so removing the entry cannot disturb the
        // value returned below, which is none here.
        Remove(entry);
    }
    return bytes;
}

RequestCache::Request* QZRequestFileCache::GetRequest(const std::string& key) {
    if (!cache.requests) return nullptr;
    for (RequestCache::Request& entry : *cache.requests)
        if (entry.key == key) return &entry;
    return nullptr;
}

QZRequestFileCache::TimeSpan QZRequestFileCache::GetTimeToLive(const std::string& key) {
    const RequestCache::Request* entry = GetRequest(key);
    if (!entry) return TimeSpan::zero();
    // Held within what a span of nanoseconds can take (about 29,000 years), whatever the file says.
    constexpr int64_t kLimit = 90'000'000'000'000'000;
    int64_t now = engine::Clock::LocalNowTicks();
    // One tick is 100 ns, so the limit of 9e16 ticks makes 9e18 ns, just under the 64-bit maximum
    // of about 9.22e18. Without the clamp a damaged expiry could overflow the subtraction or the
    // conversion.
    int64_t expiry = std::clamp(entry->ticksToExpire, now - kLimit, now + kLimit);
    std::chrono::duration<int64_t, std::ratio<1, 10'000'000>> left(expiry - now);
    return std::chrono::duration_cast<TimeSpan>(left);
}

bool QZRequestFileCache::IsExpired(const RequestCache::Request& entry) {
    return engine::Clock::LocalNowTicks() >= entry.ticksToExpire;
}

int QZRequestFileCache::Count() const {
    return cache.requests ? static_cast<int>(cache.requests->size()) : 0;
}

void QZRequestFileCache::Save() {
    // A failed write leaves the memory state as it is; the next change writes again.
    if (!ProtoIO::SaveToFile(filename, cache))
        QZDebug::DebugLogError("CACHE FILE: could not write " + filename);
}

void QZRequestFileCache::Remove(const RequestCache::Request* entry) {
    auto& list = *cache.requests;
    // The pointer must come from this very list, because its distance from the start is the index:
    // the third entry gives 2.
    list.erase(list.begin() + (entry - list.data()));
    Save();
}

void QZRequestFileCache::Remove(const std::string& key) {
    if (const RequestCache::Request* entry = GetRequest(key)) Remove(entry);
}
