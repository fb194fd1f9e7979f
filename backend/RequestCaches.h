#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "backend/QZServerRequestsBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Texture.h"

// Where requests keep their answers: the memory cache (GetFromCache) and the file cache (CacheToFile) of
// response bytes, and the image cache of textures. Requests reach the caches only through this; by default
// it is the game's caches (QZRequestCache, QZRequestFileCache, QZImageRequestCache).
class RequestCaches {
public:
    using CacheStategy = QZServerRequestsBackend::CacheStategy;
    using TimeSpan = engine::Clock::Duration;

    // Kept for good: 100,000 days.
    static constexpr TimeSpan InfiniteTimeToLive() { return std::chrono::hours(24 * 100000); }

    virtual ~RequestCaches() = default;

    virtual std::optional<std::string> GetBytes(CacheStategy where, const std::string& key) = 0;
    virtual void PutBytes(CacheStategy where, const std::string& key, const std::string& bytes,
                          TimeSpan timeToLive) = 0;
    virtual std::shared_ptr<engine::Texture> GetImage(const std::string& key) = 0;
    // With useFile the image is kept across restarts too.
    virtual void PutImage(const std::string& key, std::shared_ptr<engine::Texture> texture,
                          TimeSpan timeToLive, bool useFile) = 0;

    static RequestCaches& Current();
    // Tests: uses `caches` until the engine is reset (null: back to the default).
    static void SetForTests(std::unique_ptr<RequestCaches> caches);
};
