#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/ProtoIO.h"
#include "savedata/ProtoModelExtensions.h"
#include "savedata/QZCloudSyncFileIOSync.h"
#include "tests/savedata/CloudSyncFixture.h"
#include "tests/support/TestSupport.h"

namespace cloudsynctest {
namespace {

using B64 = testsupport::LocalBackend;
using Bytes = std::vector<uint8_t>;

Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

class PerFileSyncTest : public CloudSyncFixture {
protected:
    static constexpr const char* kInfo = "cloudSyncInfo.bytes";

    void SetUp() override {
        CloudSyncFixture::SetUp();
        Start(Types::QZCloudSync);
        // The profile saves itself when it is first made: through the cloud-sync layer, before the first
        // request, rather than during it.
        QZPlayerSettings::instance();
    }

    static QZCloudSyncFileIOSync& Sync() {
        return dynamic_cast<QZCloudSyncFileIOSync&>(QZFileIOCloudSync::instance());
    }

    // The sync made, its first request (scheduled by its start) let through, and each later request
    // counted when it ends.
    void StartAndSyncOnce() {
        Sync().onNewCloudData.Add([this](QZCloudSyncFileIOSync&) { ++finished; });
        StepSeconds(30);
        WaitForRequests(1);
    }
    void WaitForRequests(int count) {
        ASSERT_TRUE(StepUntil([&] { return finished == count; }));
    }

    int finished = 0;
};

TEST_F(PerFileSyncTest, TwelveWritesWithinASecondGiveOneRequestThirtySecondsLater) {
    // The start stamps the synced files that have no entry, so that they go up once.
    const std::string a = Sync().GetLocalFileGuid("a.bytes");
    EXPECT_EQ(a.size(), 36u);
    EXPECT_TRUE(Sync().HasStagedChanges());
    EXPECT_TRUE(Stored(kInfo).has_value());
    StartAndSyncOnce();
    ASSERT_EQ(server.RequestsTo("cs/update").size(), 1u);
    // Missing files go up empty, first at revision 0, and the backend's answer with the GUIDs sent
    // raises no conflict.
    std::optional<CloudSyncData> sent;
    ASSERT_TRUE(ProtoIO::LoadFromBase64String<CloudSyncData>(server.RequestsTo("cs/update")[0].body, sent));
    const auto* sentA = ProtoModelExtensions::GetFile(&*sent, "a.bytes");
    const auto* sentB = ProtoModelExtensions::GetFile(&*sent, "b.bytes");
    ASSERT_TRUE(sentA && sentB);
    EXPECT_EQ(*sentA, (CloudSyncData::CloudSyncFile{"a.bytes", 0, a, ""}));
    EXPECT_EQ(sentB->data, "");
    EXPECT_FALSE(Sync().IsInConflict("a.bytes"));
    EXPECT_FALSE(Sync().HasStagedChanges());
    EXPECT_EQ(Sync().GetServerFileGuid("a.bytes"), a);
    EXPECT_EQ(Sync().GetServerBytes("a.bytes"), Bytes{});
    EXPECT_EQ(Sync().GetPreviousServerBytes("a.bytes"), std::nullopt);
    EXPECT_EQ(told.beginSyncs, 1);
    EXPECT_EQ(told.perFileSyncs, 1);

    // Twelve saves in 0.75 s of game time, each with a GUID of its own.
    std::string firstGuid;
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(ProtoIO::SaveToFileCloudSync("a.bytes", CloudSyncData{.snapshotId = i + 1}));
        if (i == 0) firstGuid = Sync().GetLocalFileGuid("a.bytes");
        engine::Engine::Step(0.0625f);
    }
    EXPECT_NE(Sync().GetLocalFileGuid("a.bytes"), firstGuid);
    log.Clear();
    StepSeconds(29);
    EXPECT_FALSE(log.Contains("Sending sync"));
    StepSeconds(1);
    EXPECT_EQ(log.Count("Sending sync"), 1u);
    EXPECT_TRUE(log.Contains("UpdateCSData"));
    WaitForRequests(2);
    StepSeconds(60);
    ASSERT_EQ(server.RequestsTo("cs/update").size(), 2u);
    EXPECT_EQ(server.RequestsTo("cs/get").size(), 0u);
    ASSERT_TRUE(ProtoIO::LoadFromBase64String<CloudSyncData>(server.RequestsTo("cs/update")[1].body, sent));
    ASSERT_EQ(sent->files.size(), 1u);
    EXPECT_EQ(sent->files[0].guid, Sync().GetLocalFileGuid("a.bytes"));
    EXPECT_EQ(sent->files[0].revision, 1);
    EXPECT_EQ(sent->files[0].data, ProtoIO::SerializeToByte64(CloudSyncData{.snapshotId = 12}));
}

TEST_F(PerFileSyncTest, AnotherDevicesChangeIsRecordedAsAConflictAndAHostileAnswerChangesNothing) {
    StartAndSyncOnce();
    const std::string mine = Sync().GetLocalFileGuid("a.bytes");
    Cloud cloud = server.Cloud();
    cloud.files.at(0) = CloudFile{"a.bytes", "theirs", 1, B64::Base64("their a")};
    server.SetCloud(cloud);

    Sync().synchronize();  // nothing staged: a download
    WaitForRequests(2);
    EXPECT_EQ(server.RequestsTo("cs/get").size(), 1u);
    EXPECT_TRUE(Sync().IsInConflict("a.bytes"));
    EXPECT_FALSE(Sync().IsInConflict("b.bytes"));
    EXPECT_EQ(Sync().GetServerBytes("a.bytes"), BytesOf("their a"));
    EXPECT_EQ(Sync().GetServerFileGuid("a.bytes"), "theirs");
    EXPECT_EQ(Sync().GetPreviousServerFileGuid("a.bytes"), mine);
    EXPECT_EQ(Stored("a.bytes"), std::nullopt);  // server data never reaches the local files
    Sync().MarkResolved("a.bytes");
    EXPECT_FALSE(Sync().IsInConflict("a.bytes"));

    // An answer naming a file outside the data folder, or with data that is not Base64, is not recorded.
    const Cloud base = server.Cloud();
    for (const CloudFile& hostile :
         {CloudFile{"../x", "g", 0, B64::Base64("x")}, CloudFile{"c.bytes", "g", 0, "not Base64"}}) {
        SCOPED_TRACE(hostile.key);
        cloud = base;
        cloud.files.push_back(hostile);
        server.SetCloud(cloud);
        const std::optional<std::string> info = Stored(kInfo);
        const int before = finished;
        Sync().synchronize();
        WaitForRequests(before + 1);
        EXPECT_EQ(Stored(kInfo), info);
        EXPECT_EQ(Sync().GetCloudSyncFileInfo(hostile.key), nullptr);
        EXPECT_EQ(told.perFileSyncs, 2);
        EXPECT_TRUE(log.ContainsSubstring("Cloud sync answer not used"));
    }
}

TEST_F(PerFileSyncTest, PastTenSyncsInAMinuteTheNextWaitsForTheMinuteToEnd) {
    Start(Types::QZCloudSync);
    testsupport::ChangeConfig([](ConfigBase& c) { c.cloudSyncTimeDelay = 1; });
    Sync();  // made now: its start schedules the first sync
    std::vector<int> sentAt;
    for (int second = 0; second < 60; ++second) {
        if (second % 2 == 0) {
            ASSERT_TRUE(ProtoIO::SaveToFileCloudSync("a.bytes", CloudSyncData{}));
        }
        log.Clear();
        engine::Clock::Advance(std::chrono::seconds(1));
        engine::Engine::Step(1.0f);
        if (log.Contains("Sending sync")) sentAt.push_back(second + 1);
    }
    // Nine waited 1 s; the tenth was scheduled at 18 s and waits for the minute; writes during that wait
    // schedule nothing.
    EXPECT_EQ(sentAt, (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15, 17, 60}));
}

TEST_F(PerFileSyncTest, TheResolverIsTheAssetOfAResolverTypeOrNone) {
    testsupport::TempDataDir assets;
    std::filesystem::create_directories(assets.Path() / "QZServerAssets");
    engine::Resources::SetAssetsDir(assets.Path());
    struct Case {
        const char* name;
        std::optional<std::string> json;
        bool found;
    } cases[] = {
        {"no asset", std::nullopt, false},
        {"the base", R"({"type": "ConflictResolverBase"})", true},
        {"another type", R"({"type": "UIStyle"})", false},
        {"no type", R"({})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Reset();
        std::filesystem::remove(assets.File("QZServerAssets/ConflictResolver.json"));
        if (c.json) assets.WriteFile("QZServerAssets/ConflictResolver.json", *c.json);
        log.Clear();
        ConflictResolverBase* resolver = ConflictResolverBase::instance();
        EXPECT_EQ(resolver != nullptr, c.found);
        EXPECT_EQ(ConflictResolverBase::instance(), resolver);
        // Said again at every access while there is none.
        EXPECT_EQ(log.Count("No CloudSync resolver defined"), c.found ? 0u : 2u);
        if (resolver) {
            EXPECT_EQ(resolver->FilesToSync(), std::nullopt);
        }
    }
    engine::Resources::SetAssetsDir({});
}

}  // namespace
}  // namespace cloudsynctest
