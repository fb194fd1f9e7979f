#pragma once
#include <memory>
#include <string>

#include "backend/ServerRequest.h"
#include "engine/core/Texture.h"

// An image at any address, unsigned; the image request limiter runs it. Its answer is an image file, or
// Base64 text of one; the response is a texture, none when the answer is not an image. Its caches are the
// image caches.
class QZServerRequestsBackend::TextureRequest : public ServerRequest {
public:
    enum class EncodingType { Bytes = 0, Base64 = 1 };
    using TexturePtr = std::shared_ptr<engine::Texture>;

    explicit TextureRequest(std::string url) : url_(std::move(url)) {}

    // A request for `url` kept in the file cache for good, with `onComplete` set; not started.
    static std::shared_ptr<TextureRequest> DownloadImage(const std::string& url, OnComplete onComplete);

    EncodingType encoding = EncodingType::Bytes;
    const std::string& url() const { return url_; }
    TexturePtr response() {
        TexturePtr* texture = GetResponse<TexturePtr>();
        return texture ? *texture : nullptr;
    }

    std::string GetUrl() override { return url_; }
    std::unique_ptr<engine::net::HttpTransfer> CreateQuery() override { return StartGet(url_); }
    void ParseQueryResponse(engine::net::HttpTransfer& transfer) override;
    void ParseResponse(const std::string& bytes) override;
    bool TryGetFromMemoryCache(const std::string& url) override;
    bool TryGetFromFileCache(const std::string& url) override;
    void CacheResults(engine::net::HttpTransfer& transfer) override;
    void CacheToFile(engine::net::HttpTransfer& transfer) override;

private:
    void Put(engine::net::HttpTransfer& transfer, bool useFile);
    std::string url_;
};
