/*
 * Keeps textures in a memory map with expiry times and, on request, as PNG in a file cache. Put
 * fills the memory first and then the file; Get turns a file entry back into a memory entry before
 * answering. Init has to run before Get or a Put to the file, as both use fileCache.
 */
#include "backend/QZImageRequestCache.h"

#include "backend/CacheLog.h"
#include "engine/core/ImageCodec.h"
#include "foundation/QZDebug.h"

void QZImageRequestCache::Init() {
    fileCache = std::make_unique<QZRequestFileCache>();
    // The name is set before Init so that the file cache starts with this file.
    fileCache->filename = kFilename;
    fileCache->Init();
}

void QZImageRequestCache::Put(const std::string& key, TexturePtr texture, TimeSpan timeToLive, bool useFile) {
    if (!texture) return;
    QZDebug::DebugLog("IMAGE CACHE - Put into cache " + key);
    CachedRequest& entry = cache[key];
    entry.cachedImage = texture;
    entry.expireTime = CacheLog::ExpiryAfter(timeToLive);
    if (!useFile) return;
    QZDebug::DebugLog("IMAGE CACHE - Put into FILE " + key);
    std::optional<std::string> png = engine::ImageCodec::EncodePng(*texture);
    // On an encoding failure the texture still stays available from memory; only the file is left
    // as it was.
    if (!png) {
        QZDebug::DebugLogError("IMAGE CACHE - the image could not be encoded: " + key);
        return;
    }
    fileCache->Put(key, *png, timeToLive);
}

QZImageRequestCache::TexturePtr QZImageRequestCache::Get(const std::string& key) {
    QZDebug::DebugLog("CACHE IMAGE-GET: " + key);
    if (!cache.contains(key)) {
        if (std::optional<std::string> bytes = fileCache->Get<std::string>(key)) {
            if (std::optional<engine::Texture> texture = engine::ImageCodec::Decode(*bytes)) {
                // Passing false keeps the reloaded image from being encoded and written back to
                // the file it just came from.
                Put(key, std::make_shared<engine::Texture>(std::move(*texture)),
                    fileCache->GetTimeToLive(key), false);
            } else {
                // Bytes that are no image would answer every later lookup with nothing useful.
                QZDebug::DebugLogError("IMAGE CACHE - the file entry is no image, removed: " + key);
                fileCache->Remove(key);
            }
        }
    }
    // Looked up afresh, since the branch above may have just added the entry; both sources then
    // share the same expiry check.
    auto it = cache.find(key);
    if (it == cache.end()) return nullptr;
    bool expired = it->second.isExpired();
    QZDebug::DebugLog(CacheLog::HitLine(key, expired));
    if (expired) {
        cache.erase(it);
        return nullptr;
    }
    return it->second.cachedImage;
}

void QZImageRequestCache::ClearCache() {
    cache.clear();
}
