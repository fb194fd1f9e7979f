#pragma once
#include <any>
#include <map>
#include <optional>
#include <string>

#include "backend/RequestCaches.h"
#include "engine/core/Clock.h"
#include "foundation/Singleton.h"

// Answers kept in memory for a while: response bytes, request objects, textures.
class QZRequestCache : public Singleton<QZRequestCache> {
public:
    using TimeSpan = engine::Clock::Duration;

    struct CachedRequest {
        engine::Clock::TimePoint expireTime;
        std::any cachedObject;
        // Live up to and including the expiry instant.
        bool isExpired() const { return engine::Clock::LocalNow() > expireTime; }
    };

    static constexpr TimeSpan InfiniteTimeToLive() { return RequestCaches::InfiniteTimeToLive(); }

    // An empty object is ignored; otherwise replaces the key's entry.
    void Put(const std::string& key, std::any object, TimeSpan timeToLive);

    // The live object of the key when it is a T. An expired entry is dropped; one of another type stays.
    template <class T>
    std::optional<T> Get(const std::string& key) {
        CachedRequest* entry = Find(key);
        if (!entry) return std::nullopt;
        if (const T* object = std::any_cast<T>(&entry->cachedObject)) return *object;
        return std::nullopt;
    }

    std::map<std::string, CachedRequest> cache;

private:
    // The live entry of the key, with the lookup's logs; removes an expired one.
    CachedRequest* Find(const std::string& key);
};
