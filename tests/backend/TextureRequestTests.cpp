/*
 * Tests image downloads against a local server: a test scripts an answer, builds a request for its
 * address and steps the request's routine by hand until it ends. The tests check that the bytes
 * sent decode to the expected pixels or to no texture, and that an image fetched through
 * DownloadImage lands in the image cache, from which a second request is answered.
 */
#include "backend/TextureRequest.h"
#include "tests/backend/BackendFixture.h"

namespace backendtest {
namespace {

using Answer = testsupport::LocalBackend::Answer;
using TextureRequest = Backend::TextureRequest;

// A 2x1 RGBA PNG: opaque red, then blue at half alpha (made with Python's zlib).
const std::string kPng = testsupport::FromHex(
    "89504E470D0A1A0A0000000D4948445200000002000000010806000000F4227F8A0000000E49444154789C63F8CFC000420D000F"
    "7A"
    "037E77E97F970000000049454E44AE426082");
const std::string kPngBase64 =
    "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAYAAAD0In+KAAAADklEQVR4nGP4z8AAQg0AD3oDfnfpf5cAAAAASUVORK5CYII=";
// Only the header of a PNG of 5000x5000 pixels.
const std::string kHugePngHeader = testsupport::FromHex(
    "89504E470D0A1A0A0000000D49484452000013880000138808060000005D9887CB0000000049454E44AE426082");

class TextureRequestTest : public BackendFixture {
protected:
    // Steps the request's own routine, as the image request limiter does.
    static void RunToEnd(TextureRequest& request) {
        engine::Routine routine = request.RequestCoroutine();
        // Gives up after 2500 steps of at least 2 ms, about 5 seconds, so a request that does not
        // end fails the test instead of hanging it.
        for (int i = 0; i < 2500 && routine.MoveNext(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_TRUE(routine.Done());
    }
    std::string Image(const std::string& name, const std::string& body) {
        Answer answer{200, body, "image/png"};
        // The address returned below carries no signature, so the scripted answer must not demand
        // one.
        answer.signatureRequired = false;
        server.Script("img/" + name, answer);
        return server.BaseUrl() + "img/" + name;
    }
};

TEST_F(TextureRequestTest, ImagesAndBase64ImagesDecodeWithinBounds) {
    struct Case {
        const char* name;
        TextureRequest::EncodingType encoding;
        std::string body;
        bool texture;
    } cases[] = {
        {"a PNG file", TextureRequest::EncodingType::Bytes, kPng, true},
        {"Base64 of a PNG file", TextureRequest::EncodingType::Base64, kPngBase64, true},
        {"text that is not Base64", TextureRequest::EncodingType::Base64, "not base64!", false},
        {"bytes that are no image", TextureRequest::EncodingType::Bytes, "GIF? no", false},
        {"an image too large", TextureRequest::EncodingType::Bytes, kHugePngHeader, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The running number gives each case a path of its own, img/0 to img/4, so no case can get
        // the answer scripted for another.
        TextureRequest request(Image(std::to_string(n++), c.body));
        request.encoding = c.encoding;
        RunToEnd(request);
        // Success speaks only of the transfer: it is expected even where nothing could be decoded,
        // so a caller has to check response() for null as well.
        EXPECT_EQ(request.status, Status::Success);
        auto texture = request.response();
        ASSERT_EQ(texture != nullptr, c.texture);
        if (!texture) continue;
        EXPECT_EQ(texture->width, 2);
        EXPECT_EQ(texture->height, 1);
        // Two pixels of four bytes each, in the order red, green, blue, alpha; 128 of 255 is the
        // half alpha of the blue one.
        EXPECT_EQ(texture->pixels, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
    }
}

TEST_F(TextureRequestTest, DownloadImageKeepsTheImageInTheFileCacheForGood) {
    MapCaches& caches = InstallCaches();
    std::string url = Image("avatar.png", kPng);
    int calls = 0;
    auto first = TextureRequest::DownloadImage(url, [&](Backend::ServerRequest&) { ++calls; });
    EXPECT_EQ(first->cache, CacheStategy::CacheToFile);
    EXPECT_EQ(first->cacheTimeToLive, RequestCaches::InfiniteTimeToLive());
    EXPECT_EQ(first->status, Status::NotSent);
    EXPECT_TRUE(server.Requests().empty());  // not started

    RunToEnd(*first);
    // The test completes the request itself after stepping it; the count of 1 shows that the two
    // together call the callback once.
    first->CallOnComplete();
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(caches.images.count(url), 1u);
    EXPECT_TRUE(caches.images[url].second);  // in the file too

    auto second = TextureRequest::DownloadImage(url, nullptr);
    RunToEnd(*second);
    EXPECT_EQ(second->status, Status::Success);
    // Both requests give an equal response and the server has still seen one request, so the
    // second was answered from the cache.
    EXPECT_EQ(second->response(), first->response());
    EXPECT_EQ(server.Requests().size(), 1u);
}

}  // namespace
}  // namespace backendtest
