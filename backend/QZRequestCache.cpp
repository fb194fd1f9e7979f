/*
 * Holds timed answers in one map and looks them up; nothing here sweeps it, so a stale entry stays
 * until its key is looked up or put again.
 */
#include "backend/QZRequestCache.h"

#include "backend/CacheLog.h"
#include "foundation/QZDebug.h"

void QZRequestCache::Put(const std::string& key, std::any object, TimeSpan timeToLive) {
    if (!object.has_value()) return;
    QZDebug::DebugLog("CACHE MEM-PUT: " + key + " time to live " + CacheLog::TimeSpanText(timeToLive));
    cache[key] = CachedRequest{CacheLog::ExpiryAfter(timeToLive), std::move(object)};
}

QZRequestCache::CachedRequest* QZRequestCache::Find(const std::string& key) {
    QZDebug::DebugLog("CACHE MEM-GET: " + key);
    auto it = cache.find(key);
    if (it == cache.end()) return nullptr;
    bool expired = it->second.isExpired();
    QZDebug::DebugLog(CacheLog::HitLine(key, expired));
    if (expired) {
        cache.erase(it);
        return nullptr;
    }
    // Points into the map, so the typed getter copies the object out before the entry can be
    // erased.
    return &it->second;
}
