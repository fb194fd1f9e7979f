/*
 * Gives requests one way to their cached answers, passing each call on to the memory, file or
 * image cache. Current picks the target anew on every call: a replacement set by SetForTests if
 * there is one, else the game's caches.
 */
#include "backend/RequestCaches.h"

#include "backend/QZImageRequestCache.h"
#include "backend/QZRequestCache.h"
#include "backend/QZRequestFileCache.h"
#include "engine/core/ResetSlot.h"

namespace {

// The game's caches: QZRequestCache, QZRequestFileCache and QZImageRequestCache.
class GameCaches final : public RequestCaches {
public:
    std::optional<std::string> GetBytes(CacheStategy where, const std::string& key) override {
        switch (where) {
            case CacheStategy::GetFromCache:
                return QZRequestCache::instance().Get<std::string>(key);
            case CacheStategy::CacheToFile:
                return QZRequestFileCache::instance().Get<std::string>(key);
            case CacheStategy::DontCache:
                break;
        }
        // DontCache ends here, so the caller sees it as an ordinary miss.
        return std::nullopt;
    }
    void PutBytes(CacheStategy where, const std::string& key, const std::string& bytes,
                  TimeSpan timeToLive) override {
        // With DontCache neither branch runs and the bytes are dropped.
        if (where == CacheStategy::GetFromCache)
            QZRequestCache::instance().Put(key, bytes, timeToLive);
        else if (where == CacheStategy::CacheToFile)
            QZRequestFileCache::instance().Put(key, bytes, timeToLive);
    }
    std::shared_ptr<engine::Texture> GetImage(const std::string& key) override {
        return QZImageRequestCache::instance().Get(key);
    }
    void PutImage(const std::string& key, std::shared_ptr<engine::Texture> texture, TimeSpan timeToLive,
                  bool useFile) override {
        QZImageRequestCache::instance().Put(key, std::move(texture), timeToLive, useFile);
    }
};

std::unique_ptr<RequestCaches>& Installed() {
    static auto* installed = engine::NewResetSlot<std::unique_ptr<RequestCaches>>();
    return *installed;
}

}  // namespace

// Don't hold the returned reference across SetForTests, which destroys the replacement installed
// before.
RequestCaches& RequestCaches::Current() {
    // This object has no state of its own, so a single one can serve for the whole run.
    static GameCaches game;
    auto& installed = Installed();
    return installed ? *installed : game;
}

void RequestCaches::SetForTests(std::unique_ptr<RequestCaches> caches) {
    Installed() = std::move(caches);
}
