#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "backend/QZImageRequestCache.h"
#include "backend/QZRequestCache.h"
#include "backend/QZRequestFileCache.h"
#include "engine/core/Clock.h"
#include "engine/core/ImageCodec.h"
#include "savedata/ProtoIO.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/TestSupport.h"

namespace backendtest {
namespace {

using namespace std::chrono_literals;

class RequestCachesTest : public FrozenClockFixture {
protected:
    // The file cache as the next start of the game finds it.
    static RequestCache OnDisk(const std::string& filename) {
        std::optional<RequestCache> loaded;
        EXPECT_TRUE(ProtoIO::LoadFromFile(filename, loaded));
        return loaded.value_or(RequestCache{});
    }
    static std::shared_ptr<engine::Texture> Image(uint8_t shade) {
        auto texture = std::make_shared<engine::Texture>();
        texture->width = 2;
        texture->height = 1;
        texture->pixels = {shade, 0, 0, 255, 0, shade, 0, 255};
        return texture;
    }

    testsupport::TempDataDir dataDir;
};

TEST_F(RequestCachesTest, AMemoryEntryLivesAtItsExpiryAndAFileEntryDoesNot) {
    QZRequestCache& memory = QZRequestCache::instance();
    QZRequestFileCache& file = QZRequestFileCache::instance();
    memory.Put("k", std::string("bytes"), 10min);
    file.Put("k", "bytes", 10min);
    engine::Clock::Advance(10min);

    EXPECT_EQ(memory.Get<std::string>("k"), "bytes");
    EXPECT_EQ(file.GetTimeToLive("k"), 0min);
    EXPECT_EQ(file.Get<std::string>("k"), std::nullopt);
    // The expired entry is gone, from memory and from the file.
    EXPECT_EQ(file.Count(), 0);
    EXPECT_FALSE(OnDisk("requestFileCache.bytes").requests);

    // Another type answers none and keeps the entry; a moment past the expiry removes it.
    EXPECT_EQ(memory.Get<int>("k"), std::nullopt);
    EXPECT_TRUE(memory.cache.contains("k"));
    engine::Clock::Advance(1s);
    EXPECT_EQ(memory.Get<std::string>("k"), std::nullopt);
    EXPECT_FALSE(memory.cache.contains("k"));
    EXPECT_TRUE(log.Contains("Cache Hit: k, expired True"));
}

TEST_F(RequestCachesTest, TheSameKeyTwiceInTheFileCacheIsOneEntry) {
    QZRequestFileCache& file = QZRequestFileCache::instance();
    file.Put("a", "first", 1h);
    file.Put("b", "other", 1h);
    file.Put("a", "second", 2h);

    RequestCache stored = OnDisk("requestFileCache.bytes");
    ASSERT_TRUE(stored.requests);
    ASSERT_EQ(stored.requests->size(), 2u);
    EXPECT_EQ((*stored.requests)[0].key, "a");
    EXPECT_EQ((*stored.requests)[0].bytesString, "c2Vjb25k");
    EXPECT_EQ((*stored.requests)[0].ticksToExpire, engine::Clock::LocalNowTicks() + 2 * 3600 * 10'000'000ll);
    EXPECT_EQ(file.GetTimeToLive("a"), 2h);

    // A later start reads the same entries back.
    QZRequestFileCache again;
    again.Init();
    EXPECT_EQ(again.Get<std::string>("a"), "second");
    EXPECT_EQ(again.Count(), 2);
}

TEST_F(RequestCachesTest, ADamagedOrMissingFileIsAMissAndIsMended) {
    // An undecodable file starts an empty cache, written at once.
    dataDir.WriteFile("requestFileCache.bytes", "\xff\xff\xff");
    QZRequestFileCache& file = QZRequestFileCache::instance();
    EXPECT_EQ(file.Count(), 0);
    EXPECT_EQ(dataDir.ReadFile("requestFileCache.bytes"), "");

    // An entry that is not Base64 answers none and is removed.
    file.Put("bad", "x", 1h);
    file.Put("good", "y", 1h);
    file.GetRequest("bad")->bytesString = "not base64!";
    file.Save();
    EXPECT_EQ(file.Get<std::string>("bad"), std::nullopt);
    EXPECT_EQ(file.GetRequest("bad"), nullptr);
    EXPECT_EQ(OnDisk("requestFileCache.bytes").requests->size(), 1u);
    EXPECT_EQ(file.Get<std::vector<uint8_t>>("good"), (std::vector<uint8_t>{'y'}));
}

TEST_F(RequestCachesTest, AnImageFromTheFileKeepsItsRemainingTime) {
    QZImageRequestCache::instance().Put("img", Image(200), 3h, true);
    engine::Clock::Advance(1h);
    // A restart: the memory is empty, the file holds the PNG.
    QZImageRequestCache::instance().ClearCache();

    auto found = QZImageRequestCache::instance().Get("img");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->pixels, Image(200)->pixels);
    engine::Clock::Advance(2h);
    EXPECT_TRUE(QZImageRequestCache::instance().Get("img"));
    engine::Clock::Advance(1s);
    EXPECT_FALSE(QZImageRequestCache::instance().Get("img"));

    // An image with no file copy is only in memory.
    QZImageRequestCache::instance().Put("mem", Image(9), 1h, false);
    EXPECT_EQ(QZImageRequestCache::instance().fileCache->GetRequest("mem"), nullptr);
    QZImageRequestCache::instance().Put("none", nullptr, 1h, true);
    EXPECT_FALSE(QZImageRequestCache::instance().Get("none"));
}

TEST_F(RequestCachesTest, AFileEntryThatIsNoImageIsNotCached) {
    QZImageRequestCache& images = QZImageRequestCache::instance();
    images.fileCache->Put("img", "no picture", 1h);
    EXPECT_FALSE(images.Get("img"));
    EXPECT_TRUE(images.cache.empty());
    EXPECT_EQ(images.fileCache->GetRequest("img"), nullptr);
    // An empty cache reads back without a list.
    EXPECT_FALSE(OnDisk("imageCache.bytes").requests);
}

TEST(StripParamFromUrlTest, OnlyAParameterLosesItsValue) {
    using ServerRequest = QZServerRequestsBackend::ServerRequest;
    struct Case {
        const char* url;
        const char* key;
    } cases[] = {
        {"http://h/api/x?timestamp=12&a=1&sig=abc", "http://h/api/x?timestamp&a=1&sig"},
        {"http://h/api/x?a=1", "http://h/api/x?a=1"},
        // Not a parameter: inside the path, or a name that only ends in one of the two.
        {"https://img.example/ctimestamp%13%3E", "https://img.example/ctimestamp%13%3E"},
        {"https://img.example/timestamp/sig?x=1", "https://img.example/timestamp/sig?x=1"},
        {"http://h/x?mysig=1&timestamp=2", "http://h/x?mysig=1&timestamp"},
        {"http://h/x?v=timestamp=3&sig=4", "http://h/x?v=timestamp=3&sig"},
    };
    for (const Case& c : cases) EXPECT_EQ(ServerRequest::RemoveChangingParams(c.url), c.key) << c.url;
}

}  // namespace
}  // namespace backendtest

namespace backendtest {
namespace {

using Answer = testsupport::LocalBackend::Answer;

class GameCachesTest : public BackendFixture {};

TEST_F(GameCachesTest, RequestsUseTheGamesCachesByTheirKind) {
    server.Script("comp/lead", Answer{200, Encoded("fresh", 1)});
    for (CacheStategy kind : {CacheStategy::GetFromCache, CacheStategy::CacheToFile}) {
        auto first = std::make_shared<ReplyCall>("comp/lead");
        first->cache = kind;
        first->cacheTimeToLive = std::chrono::minutes(10);
        Execute(first);
        engine::Clock::Advance(std::chrono::seconds(5));  // another stamp, the same key
        auto again = std::make_shared<ReplyCall>("comp/lead");
        again->cache = kind;
        Execute(again);
        EXPECT_EQ(again->status, Status::Success);
        EXPECT_EQ(again->reply()->text, "fresh");
    }
    // One transfer per kind: the second of each came from its own cache.
    EXPECT_EQ(server.RequestsTo("comp/lead").size(), 2u);
    std::string key = server.BaseUrl() + "comp/lead?timestamp&run_platform=android&ap=test-public-key&sig";
    EXPECT_TRUE(QZRequestCache::instance().cache.contains(key));
    std::optional<RequestCache> file;
    ASSERT_TRUE(ProtoIO::LoadFromFile("requestFileCache.bytes", file));
    ASSERT_TRUE(file->requests);
    ASSERT_EQ(file->requests->size(), 1u);
    EXPECT_EQ((*file->requests)[0].key, key);
}

}  // namespace
}  // namespace backendtest
