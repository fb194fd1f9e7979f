/*
 * Turns downloaded bytes into textures and keeps them in the image caches. The overrides swap the
 * base's storage of bytes for storage of textures, so a cache hit here skips ParseResponse. A body
 * that does not decode leaves `responseObj` empty while `status` stays Success, so callers must
 * test response() too.
 */
#include "backend/TextureRequest.h"

#include "backend/RequestCaches.h"
#include "engine/core/ImageCodec.h"
#include "foundation/QZDebug.h"
#include "savedata/records/Base64.h"

using TextureRequest = QZServerRequestsBackend::TextureRequest;

namespace {

std::any DecodedImage(std::string_view bytes) {
    auto texture = engine::ImageCodec::Decode(bytes);
    if (!texture) {
        QZDebug::DebugLogError("The image could not be decoded");
        return {};
    }
    // response() casts to exactly std::shared_ptr<engine::Texture>; another pointer type stored
    // here would read as no image.
    return std::make_shared<engine::Texture>(std::move(*texture));
}

}  // namespace

std::shared_ptr<TextureRequest> TextureRequest::DownloadImage(const std::string& url, OnComplete onComplete) {
    auto request = std::make_shared<TextureRequest>(url);
    request->onComplete = std::move(onComplete);
    // `cacheGetStrategy` keeps its default, so the cache is asked before a transfer starts.
    request->cache = CacheStategy::CacheToFile;
    request->cacheTimeToLive = RequestCaches::InfiniteTimeToLive();
    return request;
}

void TextureRequest::ParseQueryResponse(engine::net::HttpTransfer& transfer) {
    if (encoding == EncodingType::Bytes) {
        responseObj = DecodedImage(transfer.Body());
        return;
    }
    // Emptied first, so that the early returns below leave no older image behind.
    responseObj.reset();
    if (transfer.Body().empty()) return;
    auto bytes = Base64::Decode(transfer.Body());
    if (!bytes) {
        QZDebug::DebugLogError("The image answer is not Base64 text");
        return;
    }
    responseObj = DecodedImage(*bytes);
}

void TextureRequest::ParseResponse(const std::string& bytes) {
    // Takes the bytes as an image file whatever `encoding` says.
    responseObj = DecodedImage(bytes);
}

bool TextureRequest::TryGetFromMemoryCache(const std::string& url) {
    TexturePtr texture = RequestCaches::Current().GetImage(GetCacheKey(url));
    if (!texture) return false;
    responseObj = texture;
    status = RequestStatus::Success;
    return true;
}

bool TextureRequest::TryGetFromFileCache(const std::string& url) {
    // The image cache consults its own file.
    return TryGetFromMemoryCache(url);
}

void TextureRequest::CacheResults(engine::net::HttpTransfer& transfer) {
    Put(transfer, false);
}

void TextureRequest::CacheToFile(engine::net::HttpTransfer& transfer) {
    Put(transfer, true);
}

void TextureRequest::Put(engine::net::HttpTransfer& transfer, bool useFile) {
    // Without a texture nothing is stored. `useFile` matters only here; lookups are the same for
    // both cache kinds.
    if (TexturePtr texture = response())
        RequestCaches::Current().PutImage(GetCacheKey(transfer.Url()), texture, cacheTimeToLive, useFile);
}
