/*
 * Builds ad bundles as in-memory tar archives and checks which bundle AdBundle ends up using: the
 * built-in one, the cached file or a fresh download. The fixture gives each test a temporary data
 * folder, a local HTTP backend and a menu that records opened links. A typical test writes a cache
 * file if it needs one, then creates the AdBundle instance, scripts a reply and steps engine
 * frames until the request ends. The reader tests skip the network and hand archive bytes straight
 * to BundleFromStream, mostly to check its limits. The last test covers how the link type is
 * encoded and refused in the saved records.
 */
#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/ImageCodec.h"
#include "foundation/ConfigBase.h"
#include "platform/AdBundle.h"
#include "platform/InAppAdLog.h"
#include "platform/QZSupportMenu.h"
#include "savedata/ProtoIO.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalBackend.h"
#include "tests/support/TestSupport.h"

namespace {

using Entry = std::pair<std::string, std::string>;

// A plain tar archive of the given entries, in memory.
std::string Tar(const std::vector<Entry>& entries) {
    // Entries plus tar headers and padding must fit in these 16 MiB (16,777,216 bytes), because
    // libarchive's memory writer does not grow the buffer.
    std::vector<char> buffer(16u << 20);
    size_t used = 0;
    archive* a = archive_write_new();
    archive_write_set_format_pax_restricted(a);
    archive_write_open_memory(a, buffer.data(), buffer.size(), &used);
    for (const auto& [name, content] : entries) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, name.c_str());
        // The size has to be in the header before the data follows: libarchive accepts no more
        // content bytes than were declared here.
        archive_entry_set_size(e, static_cast<la_int64_t>(content.size()));
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        archive_write_header(a, e);
        archive_write_data(a, content.data(), content.size());
        archive_entry_free(e);
    }
    // Closing writes the end-of-archive blocks and flushes what is still buffered, so the byte
    // count in used is final only after this call.
    archive_write_close(a);
    archive_write_free(a);
    return std::string(buffer.data(), used);
}

std::string Png(int width, int height) {
    engine::Texture texture;
    texture.width = width;
    texture.height = height;
    // Four bytes per pixel, so a 4 by 4 image gets 64 bytes. The cast comes first so that the
    // product is computed in size_t and not in int.
    texture.pixels.assign(static_cast<size_t>(width) * height * 4, 0x80);
    return *engine::ImageCodec::EncodePng(texture);
}

// CRC-32 as PNG chunks need it, one bit at a time without a table. Negating the low bit gives a
// mask: bit 1 becomes 0xffffffff and applies the polynomial, bit 0 becomes 0 and leaves just the
// shift.
uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The start of a PNG that announces an image of that size; the decoder must refuse it from the header.
std::string PngHeader(uint32_t width, uint32_t height) {
    // Big-endian, as PNG stores its integers: 13 becomes the bytes 00 00 00 0d.
    auto be32 = [](uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    // The explicit length 5 keeps the zero bytes, which would otherwise end the literal early. The
    // chunk type takes 4 bytes and the data 4 + 4 + 5 = 13.
    std::string body = "IHDR" + be32(width) + be32(height) + std::string("\x08\x06\x00\x00\x00", 5);
    // The length field counts the 13 data bytes without the type, while the checksum covers both.
    // The result is 8 + 4 + 17 + 4 = 33 bytes, with no pixel data after it.
    return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + body + be32(Crc32(body));
}

AdConfigModel Ad(std::string link, float weight, int group = 0,
                 ActionLinkType type = ActionLinkType::AppLink) {
    AdConfigModel ad;
    ad.actionLink = std::move(link);
    ad.linkType = type;
    ad.weight = weight;
    ad.groupIndex = group;
    return ad;
}

// The server URL matters once the model is loaded: tests that configure no default server still
// reach the backend through it. The default interval of an hour is long enough that an unforced
// refresh right after a poll stays quiet.
InAppAdsModel Model(const std::string& campaign, const std::string& serverURL,
                    int64_t secondsTillPoll = 3600) {
    InAppAdsModel model;
    model.campaignName = campaign;
    model.serverURL = serverURL;
    model.secondsTillPoll = secondsTillPoll;
    model.adConfig = std::vector<AdConfigModel>{Ad("com.example.one", 1)};
    return model;
}

std::string BundleArchive(const InAppAdsModel& model) {
    std::string bytes;
    {
        auto encoded = ProtoIO::SerializeToByteArray<InAppAdsModel, ProtoSerializer>(model);
        bytes.assign(encoded->begin(), encoded->end());
    }
    // The reader goes by file extension, so these three names supply the texture, the text and the
    // model in that order.
    return Tar({Entry{"atlas.png", Png(4, 4)}, {"atlas.txt", "{\"sprites\": []}"}, {"ads.bytes", bytes}});
}

// Records what the store links would open.
class RecordingMenu : public QZSupportMenu {
public:
    struct Opened {
        std::string what;
        std::string link;
    };
    // Shared, because the menu itself is handed over to QZSupportMenu while the fixture goes on
    // reading the list.
    std::shared_ptr<std::vector<Opened>> opened = std::make_shared<std::vector<Opened>>();

    void OpenPublisherStoreUrl(const std::string& name, const std::string&) override {
        opened->push_back({"publisher", name});
    }

protected:
    void OpenStorePage(const std::string& packageName, const std::string&) override {
        opened->push_back({"app", packageName});
    }
};

class AdBundleTest : public testsupport::EngineTest {
protected:
    // AdBundle::instance() is deliberately not touched here: a test that wants a cached bundle has
    // to write the file before the instance is first used. The configured name decides the cache
    // file, BocceAds.zip.
    void SetUp() override {
        EngineTest::SetUp();
        data = std::make_unique<testsupport::TempDataDir>();
        testsupport::UseConfig([](ConfigBase& c) { c.inAppAdsName = "BocceAds"; });
        auto menu = std::make_unique<RecordingMenu>();
        // Taken before the move below, after which menu is null.
        opened = menu->opened;
        QZSupportMenu::SetInstanceForTests(std::move(menu));
        Online(true);
    }
    void TearDown() override {
        // The engine goes down first, so the data folder still exists while it does.
        EngineTest::TearDown();
        data.reset();
    }

    static void Online(bool online) {
        engine::Application::SetInternetReachability(
            online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                   : engine::NetworkReachability::NotReachable);
    }
    std::string ServerURL() const { return backend.BaseUrl() + "inappads/adbundle.php"; }
    void ServeBundle(std::string body, int status = 200) {
        testsupport::LocalBackend::Answer answer;
        answer.status = status;
        answer.body = std::move(body);
        answer.signatureRequired = false;
        backend.Script("inappads/adbundle.php", std::move(answer));
    }
    // Steps frames until the running download has ended.
    void FinishDownload(AdBundle& ads) {
        // The first frame runs even when no request is active, because that frame may be what
        // starts the poll. After that the loop ends with the request, or after 2000 rounds, about
        // 4 seconds of sleeping.
        for (int i = 0; i < 2000 && (i == 0 || ads.inRequest); ++i) {
            engine::Engine::Step(0.01f);
            // Engine time is simulated, so the transfer needs real time to make progress between
            // frames.
            if (ads.inRequest) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A fatal assertion in a helper leaves just the helper; the calling test carries on with
        // its own checks.
        ASSERT_FALSE(ads.inRequest);
    }
    std::vector<testsupport::LocalBackend::Recorded> Polls() const {
        return backend.RequestsTo("inappads/adbundle.php");
    }

    std::unique_ptr<testsupport::TempDataDir> data;
    testsupport::LocalBackend backend;
    std::shared_ptr<std::vector<RecordingMenu::Opened>> opened;
};

TEST_F(AdBundleTest, WithoutACacheFileTheFirstFramePollsTheDefaultServerWithTimeZero) {
    // "http://127.0.0.1:<port>/api": the local backend serves the bundle path under its base.
    std::string server = backend.BaseUrl();
    server.pop_back();
    testsupport::ChangeConfig([&server](ConfigBase& c) { c.adBundleServer = server; });
    AdBundle* ads = AdBundle::instance();
    EXPECT_EQ(ads->getCampaignName(), "builtin");
    ServeBundle(BundleArchive(Model("fresh", ServerURL())));
    // No refresh is requested in this test: the poll comes from the first engine frame stepped
    // here.
    FinishDownload(*ads);
    auto polls = Polls();
    ASSERT_EQ(polls.size(), 1u);
    EXPECT_EQ(polls[0].Query("app"), "BocceAds");
    EXPECT_EQ(polls[0].Query("t"), "0");
    EXPECT_EQ(ads->getCampaignName(), "fresh");
    // The last-poll stamp is saved: inside the interval nothing more is asked.
    EXPECT_GT(InAppAdLog::instance().lastSuccessfullPollUnixTimestamp(), 0);
    ads->TryToRefreshBundle(false);
    EXPECT_FALSE(ads->inRequest);
    EXPECT_EQ(Polls().size(), 1u);
}

TEST_F(AdBundleTest, CacheWinsOverBuiltInAndAFreshDownloadOverBoth) {
    {
        AdBundle* builtIn = AdBundle::instance();
        EXPECT_EQ(builtIn->getCampaignName(), "builtin");
        ASSERT_TRUE(builtIn->GetBundle()->texture);
    }
    // Drops the instance, so the next call to instance() loads again and finds the cache file
    // written below. Configuration and reachability are set up anew for the same reason, and
    // builtIn is scoped so that it cannot be used past this point.
    engine::Engine::Reset();
    testsupport::UseConfig([](ConfigBase& c) { c.inAppAdsName = "BocceAds"; });
    Online(true);
    data->WriteFile("BocceAds.zip", BundleArchive(Model("cached", ServerURL())));
    AdBundle* ads = AdBundle::instance();
    EXPECT_EQ(ads->getCampaignName(), "cached");
    const std::string fresh = BundleArchive(Model("fresh", ServerURL()));
    ServeBundle(fresh);
    ads->TryToRefreshBundle(true);
    FinishDownload(*ads);
    EXPECT_EQ(ads->getCampaignName(), "fresh");
    // The cache holds the downloaded archive byte for byte, not a re-encoded copy.
    EXPECT_EQ(data->ReadFile("BocceAds.zip"), fresh);
    auto polls = Polls();
    ASSERT_EQ(polls.size(), 1u);
    // With a cache file present the poll sends a real time, unlike the 0 sent without one.
    EXPECT_NE(polls[0].Query("t"), "0");
}

TEST_F(AdBundleTest, ForcePollsInsideTheIntervalAndASecondRefreshStartsNothing) {
    // Marks a poll as just done, so the 3600-second interval of the model below has barely begun.
    InAppAdLog::instance().setLastSuccessfullPollUnixTimestamp(AdBundle::unixTimestampNow());
    AdBundle* ads = AdBundle::instance();
    ads->bundle = AdBundle::Bundle{};
    ads->bundle->model = Model("memory", ServerURL());
    ads->TryToRefreshBundle(false);
    EXPECT_FALSE(ads->inRequest);
    testsupport::LocalBackend::Answer slow;
    slow.body = BundleArchive(Model("fresh", ServerURL()));
    slow.signatureRequired = false;
    // Holds the first request open long enough for the second refresh to arrive while it is still
    // running.
    slow.delay = std::chrono::milliseconds(200);
    backend.Script("inappads/adbundle.php", slow);
    ads->TryToRefreshBundle(true);
    EXPECT_TRUE(ads->inRequest);
    ads->TryToRefreshBundle(true);
    FinishDownload(*ads);
    EXPECT_EQ(Polls().size(), 1u);
    EXPECT_EQ(ads->getCampaignName(), "fresh");
}

TEST_F(AdBundleTest, FailedOrEmptyRepliesKeepTheBundleAndTheCache) {
    const std::string cached = BundleArchive(Model("cached", ServerURL()));
    data->WriteFile("BocceAds.zip", cached);
    AdBundle* ads = AdBundle::instance();
    // The replies fail at different stages: HTTP status, empty body, unreadable archive, an
    // archive without a model, and a model that does not parse. In the last one each byte has its
    // high bit set, so the protobuf varint never ends.
    struct Case {
        int status;
        std::string body;
    } cases[] = {{500, ""},
                 {200, ""},
                 {200, "not a tar archive"},
                 {200, Tar({Entry{"atlas.txt", "no list"}})},
                 {200, Tar({Entry{"ads.bytes", "\xff\xff\xff"}})}};
    for (const Case& c : cases) {
        ServeBundle(c.body, c.status);
        ads->TryToRefreshBundle(true);
        FinishDownload(*ads);
        EXPECT_EQ(ads->getCampaignName(), "cached") << c.status << " " << c.body.size();
        EXPECT_EQ(data->ReadFile("BocceAds.zip"), cached);
    }
    // Five requests for five cases: the bundle survived because the replies were refused, not
    // because nothing was asked.
    EXPECT_EQ(Polls().size(), std::size(cases));
}

TEST_F(AdBundleTest, OfflineTellsTheListenerAtOnceAndABadCacheFallsBackToTheBuiltInBundle) {
    struct Listener : AdBundle::AdBundleLoadingListener {
        int completed = 0;
        void OnBundleLoadingComplete() override { ++completed; }
    };
    data->WriteFile("BocceAds.zip", "garbage");
    Online(false);
    auto listener = std::make_shared<Listener>();
    AdBundle* ads = AdBundle::instance();
    ads->TryToRefreshBundle(true, listener);
    // No frame has been stepped yet, so the listener was called from inside TryToRefreshBundle.
    EXPECT_EQ(listener->completed, 1);
    EXPECT_FALSE(ads->inRequest);
    EXPECT_EQ(ads->getCampaignName(), "builtin");
    // Online, but no bundle server is configured: nothing to ask, and nothing saved.
    Online(true);
    ads->TryToRefreshBundle(true, listener);
    EXPECT_EQ(listener->completed, 2);
    EXPECT_FALSE(ads->inRequest);
    // Neither attempt counts as a successful poll, so a later refresh is not held back by the
    // interval.
    EXPECT_EQ(InAppAdLog::instance().lastSuccessfullPollUnixTimestamp(), 0);
}

TEST_F(AdBundleTest, ClicksOpenTheRightPageAndCountOnlyOnline) {
    AdBundle* ads = AdBundle::instance();
    const AdConfigModel app = Ad("com.example.app", 1);
    const AdConfigModel publisher = Ad("Example Publisher", 1, 0, ActionLinkType::PublisherLink);
    ads->ReportAdClick(publisher);
    ads->ReportAdClick(app);
    Online(false);
    ads->ReportAdClick(app);
    // The offline click still opens its page; it is missing just from the count, which is why the
    // app shows 1 below and not 2.
    ASSERT_EQ(opened->size(), 3u);
    EXPECT_EQ((*opened)[0].what, "publisher");
    EXPECT_EQ((*opened)[0].link, "Example Publisher");
    EXPECT_EQ((*opened)[1].what, "app");
    EXPECT_EQ((*opened)[2].what, "app");
    InAppAdLog& log = InAppAdLog::instance();
    EXPECT_EQ(log.LogForAd(app).timesClicked, 1);
    EXPECT_EQ(log.LogForAd(publisher).timesClicked, 1);
}

TEST_F(AdBundleTest, AfterReloadModelCountsGoToTheReloadedEntries) {
    InAppAdLog& log = InAppAdLog::instance();
    const AdConfigModel ad = Ad("com.example.app", 1);
    log.LogForAd(ad).timesShown = 5;
    log.Save();
    InAppAdsLogModel replaced;
    AdLogModel entry;
    entry.adLink = "com.example.app";
    entry.timesShown = 40;
    replaced.adLog = std::vector<AdLogModel>{entry};
    // Replaces the file behind the loaded log, so memory says 5 and disk says 40 until the reload.
    ASSERT_TRUE(ProtoIO::SaveToFile(InAppAdLog::Filename, replaced));
    log.ReloadModel();
    // Many new entries make the list move its storage; the map must follow.
    for (int i = 0; i < 50; ++i) log.LogForAd(Ad("com.example.other" + std::to_string(i), 1));
    AdBundle::instance()->ReportShownAds({ad});
    // 40 from the reloaded file plus one showing. Counting on the entry from before the reload
    // would miss this record.
    EXPECT_EQ(log.LogForAd(ad).timesShown, 41);
    std::optional<InAppAdsLogModel> saved;
    ASSERT_TRUE(ProtoIO::LoadFromFileCloudSync(InAppAdLog::Filename, saved));
    EXPECT_EQ(saved->adLog->front().timesShown, 41);
    // The reloaded entry plus the 50 added in the loop; reporting the ad has also written them to
    // disk.
    EXPECT_EQ(saved->adLog->size(), 51u);
}

TEST_F(AdBundleTest, AccessorsAndWeights) {
    AdBundle* ads = AdBundle::instance();
    ads->bundle = AdBundle::Bundle{};
    ads->bundle->model = InAppAdsModel{};
    EXPECT_EQ(ads->getCampaignName(), "camp");
    EXPECT_EQ(AdBundle::hoursToSeconds(12), 43200);
    EXPECT_EQ(ads->adBundleCachedFilename(), "BocceAds.zip");
    // Weights that are not finite or are negative count as 0, so they cannot distort a choice by
    // weight.
    EXPECT_EQ(ads->GetWeight(Ad("a.b", std::nanf(""))), 0.0f);
    EXPECT_EQ(ads->GetWeight(Ad("a.c", -3)), 0.0f);
    EXPECT_EQ(ads->GetWeight(Ad("a.d", std::numeric_limits<float>::infinity())), 0.0f);
    EXPECT_EQ(ads->GetWeight(Ad("a.e", 2.5f)), 2.5f);
    // Asking for a weight is enough to create the log entry, even when the weight comes out as 0.
    EXPECT_EQ(InAppAdLog::instance().adLogs.count("a.b"), 1u);
    // Past 2038 the stamp keeps counting.
    EXPECT_GT(AdBundle::unixTimestamp(engine::Clock::FromCalendar(2040, 1, 1)), int64_t{1} << 31);
}

TEST(AdBundleReaderTest, TakesPngTxtAndBytesEntriesAndRefusesBombsAndHugeImages) {
    InAppAdsModel model = Model("read", "http://x/inappads/adbundle.php");
    AdBundle::Bundle read = AdBundle::BundleFromStream(BundleArchive(model));
    ASSERT_TRUE(read.texture);
    EXPECT_EQ(read.texture->width, 4);
    EXPECT_EQ(read.text, "{\"sprites\": []}");
    ASSERT_TRUE(read.model);
    EXPECT_EQ(read.model->campaignName, "read");

    std::vector<Entry> many;
    // The loop includes the limit itself, which makes one entry too many. The contents are tiny,
    // so size cannot be the reason for the refusal.
    for (int i = 0; i <= AdBundle::kMaxEntries; ++i) many.push_back({"f" + std::to_string(i) + ".dat", "x"});
    EXPECT_THROW(AdBundle::BundleFromStream(Tar(many)), AdBundle::BundleError);
    // One byte past the unpacked limit, in an entry whose extension the bundle does not use: such
    // entries count too.
    EXPECT_THROW(AdBundle::BundleFromStream(
                     Tar({Entry{"big.dat", std::string(AdBundle::kMaxUnpackedBytes + 1, 'a')}})),
                 AdBundle::BundleError);
    // Just the width is over its limit, by one; with a height of 1 the total number of pixels
    // stays small.
    EXPECT_THROW(
        AdBundle::BundleFromStream(Tar({Entry{"atlas.png", PngHeader(engine::ImageCodec::kMaxSide + 1, 1)}})),
        AdBundle::BundleError);
}

TEST(AdBundleReaderTest, TheFuzzSeedsAreBundles) {
    const std::string folder = std::string(BOCCE_SOURCE_DIR) + "/fuzz/corpus/adbundle/";
    auto read = [&folder](const char* name) {
        std::ifstream in(folder + name, std::ios::binary);
        // Binary mode keeps the bytes unchanged. A file that cannot be opened reads as an empty
        // string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    AdBundle::Bundle full = AdBundle::BundleFromStream(read("bundle.tar"));
    EXPECT_TRUE(full.texture && full.text && full.model);
    ASSERT_TRUE(full.model && full.model->adConfig);
    EXPECT_EQ(full.model->adConfig->front().linkType, ActionLinkType::PublisherLink);
    EXPECT_TRUE(AdBundle::BundleFromStream(read("model_only_pax.tar")).model);
    // An archive without a model is no error for the reader; the caller has to check for the
    // model.
    EXPECT_FALSE(AdBundle::BundleFromStream(read("empty.tar")).model);
}

TEST(AdBundleReaderTest, ASparseEntryThatUnpacksPastTheLimitIsRefused) {
    std::vector<char> buffer(1u << 20);
    size_t used = 0;
    archive* a = archive_write_new();
    archive_write_set_format_pax(a);
    archive_write_open_memory(a, buffer.data(), buffer.size(), &used);
    archive_entry* e = archive_entry_new();
    archive_entry_set_pathname(e, "bomb.bytes");
    archive_entry_set_filetype(e, AE_IFREG);
    archive_entry_set_perm(e, 0644);
    const la_int64_t size = la_int64_t{1} << 30;
    archive_entry_set_size(e, size);
    // Declares everything before the last 512 bytes a hole. The entry claims 1 GiB (1,073,741,824
    // bytes), yet the archive fits the 1 MiB buffer.
    archive_entry_sparse_add_entry(e, size - 512, 512);
    archive_write_header(a, e);
    std::string tail(512, 'z');
    archive_write_data_block(a, tail.data(), tail.size(), size - 512);
    archive_entry_free(e);
    archive_write_close(a);
    archive_write_free(a);
    // Rules out the limit on archive size, so the refusal below has to come from the unpacked
    // size.
    ASSERT_LT(used, AdBundle::kMaxArchiveBytes);
    EXPECT_THROW(AdBundle::BundleFromStream(std::string_view(buffer.data(), used)), AdBundle::BundleError);
}

TEST(AdRecordsTest, LinkTypesOutsideTheEnumerationAreRefused) {
    AdConfigModel ad = Ad("a.b", 1, 0, ActionLinkType::PublisherLink);
    auto bytes = ProtoIO::SerializeToByteArray<AdConfigModel, ProtoSerializer>(ad);
    ASSERT_TRUE(bytes);
    std::optional<AdConfigModel> back;
    ASSERT_TRUE(ProtoIO::LoadFromByteStream(*bytes, back));
    EXPECT_EQ(back->linkType, ActionLinkType::PublisherLink);
    // Field 2 as varint 2, and an unknown field 15 that is dropped.
    EXPECT_FALSE(ProtoIO::LoadFromByteStream(testsupport::FromHex("10 02"), back));
    // A tag byte is the field number shifted left by 3 plus the wire type, 0 for varint: 0x10 is
    // field 2 and 0x78 is field 15.
    ASSERT_TRUE(ProtoIO::LoadFromByteStream(testsupport::FromHex("10 01 78 05"), back));
    AdConfigModel expected;
    expected.linkType = ActionLinkType::PublisherLink;
    // Nothing of the record loaded earlier, such as its link or weight, remains in the result.
    EXPECT_EQ(*back, expected);
    ad.linkType = static_cast<ActionLinkType>(7);
    // Writing refuses an unknown type just as reading does. The extra parentheses keep the comma
    // between the template arguments from splitting the macro's argument.
    EXPECT_FALSE((ProtoIO::SerializeToByteArray<AdConfigModel, ProtoSerializer>(ad)));
}

}  // namespace
