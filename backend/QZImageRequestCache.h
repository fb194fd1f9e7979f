#pragma once
#include <map>
#include <memory>
#include <string>

#include "backend/QZRequestFileCache.h"
#include "backend/RequestCaches.h"
#include "engine/core/Clock.h"
#include "engine/core/Texture.h"
#include "foundation/Singleton.h"

// Textures kept in memory and, when asked, as PNG in a file cache of their own ("imageCache.bytes").
class QZImageRequestCache : public SingletonInit<QZImageRequestCache> {
public:
    using TimeSpan = engine::Clock::Duration;
    using TexturePtr = std::shared_ptr<engine::Texture>;

    static constexpr const char* kFilename = "imageCache.bytes";

    struct CachedRequest {
        engine::Clock::TimePoint expireTime;
        TexturePtr cachedImage;
        bool isExpired() const { return engine::Clock::LocalNow() > expireTime; }
    };

    static constexpr TimeSpan InfiniteTimeToLive() { return RequestCaches::InfiniteTimeToLive(); }

    void Init() override;

    // A null texture is ignored. With useFile the PNG encoding goes to the file too.
    void Put(const std::string& key, TexturePtr texture, TimeSpan timeToLive, bool useFile);
    // From memory, else from the file (keeping the file entry's remaining time); null for none.
    TexturePtr Get(const std::string& key);
    // Empties the memory; the file stays.
    void ClearCache();

    std::unique_ptr<QZRequestFileCache> fileCache;
    std::map<std::string, CachedRequest> cache;
};
