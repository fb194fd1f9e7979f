#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/CloudSyncRequest.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/ProtoIO.h"
#include "savedata/QZSnapshotCloudSync.h"
#include "savedata/records/SnapshotSyncInfo.h"
#include "tests/savedata/CloudSyncFixture.h"

namespace cloudsynctest {
namespace {

using B64 = testsupport::LocalBackend;
using Request = QZSnapshotCloudSync::ServerRequest;

SnapshotSyncInfo State(int32_t accepted, std::optional<std::string> acceptedGuid,
                       std::optional<std::string> localGuid) {
    SnapshotSyncInfo state;
    state.localSnapVersion = -1;
    state.serverSnapSentVersion = -1;
    state.serverSnapAcceptedVersion = accepted;
    state.serverAcceptedGuid = std::move(acceptedGuid);
    state.localGuid = std::move(localGuid);
    return state;
}

const SnapshotSyncInfo kFresh = State(-1, std::nullopt, std::nullopt);

class SnapshotSyncTest : public CloudSyncFixture {
protected:
    void SetUp() override {
        CloudSyncFixture::SetUp();
        Start(Types::QZSnapshotCloudSync);
    }

    static QZSnapshotCloudSync& Sync() {
        return dynamic_cast<QZSnapshotCloudSync&>(QZFileIOCloudSync::instance());
    }

    // A write of the game through the stamping layer.
    static void Write(const std::string& name, const std::string& text) {
        Sync().GetCloudFileIO()->Write(name, text);
    }

    static QZSnapshotCloudSync::OnComplete Handle() {
        return [](Request& request) { Sync().HandleSyncRequestResult(request); };
    }

    void WaitForTheRequest() {
        ASSERT_TRUE(StepUntil([] { return !Sync().isSynchronizationInProgress(); }));
    }

    Status LastStatus() const { return Sync().lastFinishedRequest->status; }
};

TEST_F(SnapshotSyncTest, EachAnswerIsTakenAcceptedOrMadeAConflictAndABadOneChangesNothing) {
    enum class Outcome { Taken, Accepted, Conflict, Failed };
    const CloudFile cloudA{"a.bytes", "", 0, B64::Base64("cloud a")};
    // Next to the data folder, under a name no one else uses.
    const std::string outside = "../" + dataDir.Path().filename().string() + ".x";
    struct Row {
        const char* name;
        SnapshotSyncInfo start;
        bool writeBefore = false;
        bool writeDuring = false;
        Cloud cloud;
        std::optional<Answer> scripted = std::nullopt;  // answers the call in place of the backend's copy
        const char* call = "cs/get";
        Outcome outcome = Outcome::Failed;
        int32_t accepted = -1;
        std::optional<std::string> acceptedGuid = std::nullopt;
        // The local GUID afterwards: the server's, or as it was when the request was under way.
        bool localTakesServers = false;
        // The upload's own GUID is the accepted one.
        bool acceptsLocal = false;
    } rows[] = {
        {"a fresh install's download answered (4, G)",
         kFresh,
         false,
         false,
         Cloud{4, "G", {cloudA}},
         {},
         "cs/get",
         Outcome::Taken,
         4,
         "G",
         true},
        {"a download answered with an empty GUID",
         State(3, std::nullopt, std::nullopt),
         false,
         false,
         Cloud{3, "", {cloudA}},
         {},
         "cs/get",
         Outcome::Accepted,
         3,
         ""},
        {"a fresh install answered (0, \"\")",
         kFresh,
         false,
         false,
         Cloud{0, "", {cloudA}},
         {},
         "cs/get",
         Outcome::Taken,
         0,
         "",
         true},
        {"an upload answered with its own GUID",
         kFresh,
         true,
         false,
         Cloud{},
         {},
         "cs/update",
         Outcome::Accepted,
         0,
         std::nullopt,
         false,
         true},
        {"an upload answered with another GUID and a higher number",
         kFresh,
         true,
         false,
         Cloud{7, "H", {cloudA}},
         {},
         "cs/update",
         Outcome::Conflict},
        {"a write during a download answered with a higher number",
         kFresh,
         false,
         true,
         Cloud{4, "G", {cloudA}},
         {},
         "cs/get",
         Outcome::Conflict},
        {"a download answered with the same number and another GUID",
         State(4, "G", "G"),
         false,
         false,
         Cloud{4, "H", {cloudA}},
         {},
         "cs/get",
         Outcome::Conflict,
         4,
         "G"},
        // What the backend must never make this device do, and answers it can't use.
        {"a file name outside the data folder", kFresh, false, false,
         Cloud{4, "G", {cloudA, {outside, "", 0, B64::Base64("x")}}}},
        {"a file that is not synced", kFresh, false, false, Cloud{4, "G", {{"other.bytes", "", 0, "eA=="}}}},
        {"data that is not Base64", kFresh, false, false, Cloud{4, "G", {{"a.bytes", "", 0, "not Base64"}}}},
        {"a conflicting answer with a hostile name", State(4, "G", "G"), false, false,
         Cloud{4, "H", {{outside, "", 0, "eA=="}}}},
        {"a refused request", kFresh, false, false, Cloud{}, Answer{500, "Down"}},
        {"an answer that is no record", kFresh, false, false, Cloud{},
         Answer{200, testsupport::FromHex("0A 09 61")}},
        {"a request that times out", kFresh, false, false, Cloud{},
         Answer{200, "", "text/plain", std::chrono::seconds(5)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Start(Types::QZSnapshotCloudSync);
        ClearData();
        ASSERT_TRUE(ProtoIO::SaveToFile(kState, row.start));
        server.SetCloud(row.cloud);
        for (const char* call : {"cs/get", "cs/update"}) {
            if (row.scripted)
                server.Script(call, *row.scripted);
            else
                server.Unscript(call);
            // A local answer can come within the frame that asks; held back a little, a write made while
            // the call runs is made during it.
            server.Delay(call, std::chrono::milliseconds(50));
        }
        const size_t callsBefore = CloudCalls();
        // A slow answer times the cloud-save call out in the frame after it reached the backend.
        const bool slow = row.scripted && row.scripted->delay.count() > 0;
        RequestClock::SetForTests([&] { return slow && CloudCalls() > callsBefore ? 16.0f : 0.0f; });
        int conflicts = 0;
        Sync().onConflict.Add([&](QZSnapshotCloudSync::CloudSyncConflict&) { ++conflicts; });
        if (row.writeBefore) Write("a.bytes", "local a");
        const std::optional<std::string> stateBefore = Stored(kState);
        log.Clear();

        Sync().SynchronizeNow(Handle());
        if (row.writeDuring) Write("a.bytes", "local a");
        const std::optional<std::string> localBefore = Sync().activeSnapshot.localGuid;
        WaitForTheRequest();

        EXPECT_EQ(CloudCalls(), callsBefore + 1);
        if (!row.scripted) {
            EXPECT_EQ(server.Requests().back().path, std::string("/api/") + row.call);
        }
        const SnapshotSyncInfo& state = Sync().activeSnapshot;
        const std::optional<std::string> local = Stored("a.bytes");
        const std::optional<std::string> localWrite =
            row.writeBefore || row.writeDuring ? std::optional<std::string>("local a") : std::nullopt;
        EXPECT_EQ(conflicts, row.outcome == Outcome::Conflict ? 1 : 0);
        EXPECT_EQ(Sync().isInConflict(), row.outcome == Outcome::Conflict);
        EXPECT_EQ(told.reloads, row.outcome == Outcome::Taken ? 1 : 0);
        EXPECT_EQ(log.Contains("QZNotificationCenter.Broadcast('MessageConflictResolved')"),
                  row.outcome == Outcome::Taken);
        switch (row.outcome) {
            case Outcome::Taken:
                EXPECT_TRUE(log.Contains("shouldTakeNewServerVesion"));
                EXPECT_EQ(local, "cloud a");
                break;
            case Outcome::Accepted:
                EXPECT_TRUE(log.Contains("not in conflict"));
                EXPECT_EQ(local, localWrite);
                break;
            case Outcome::Conflict:
                EXPECT_TRUE(log.Contains("is in conflict"));
                EXPECT_EQ(local, localWrite);
                break;
            case Outcome::Failed:
                EXPECT_NE(LastStatus(), Status::Success);
                EXPECT_EQ(Stored(kState), stateBefore);
                EXPECT_EQ(local, std::nullopt);
                EXPECT_FALSE(std::filesystem::exists(dataDir.Path() / outside));
                EXPECT_FALSE(Stored("other.bytes").has_value());
                break;
        }
        if (row.outcome != Outcome::Failed) {
            EXPECT_EQ(LastStatus(), Status::Success);
            EXPECT_EQ(state.serverSnapAcceptedVersion, row.accepted);
            EXPECT_EQ(state.serverAcceptedGuid, row.acceptsLocal ? localBefore : row.acceptedGuid);
            EXPECT_EQ(state.localGuid, row.localTakesServers ? row.acceptedGuid : localBefore);
        }
        // Whatever happened is saved at once.
        std::optional<SnapshotSyncInfo> saved;
        ASSERT_TRUE(ProtoIO::LoadFromFile(kState, saved));
        EXPECT_EQ(*saved, state);
    }
}

TEST_F(SnapshotSyncTest, AnUploadSendsEverySyncedFileWithTheNextNumberAndTheLocalGuid) {
    ASSERT_TRUE(ProtoIO::SaveToFile(kState, State(4, "G", "G")));
    server.SetCloud(Cloud{4, "G", {}});
    Write("a.bytes", "local a");
    const std::string local = *Sync().activeSnapshot.localGuid;
    Sync().SynchronizeNow(Handle());
    WaitForTheRequest();

    auto sent = server.RequestsTo("cs/update").at(0);
    EXPECT_EQ(sent.Query("snapshotId"), "5");
    EXPECT_EQ(sent.Query("snapshotGUID"), local);
    std::optional<CloudSyncData> payload;
    ASSERT_TRUE(ProtoIO::LoadFromBase64String<CloudSyncData>(sent.body, payload));
    EXPECT_EQ(payload->snapshotId, -1);
    EXPECT_EQ(payload->snapshotGUID, local);
    // In the resolver's order, the missing file with empty data.
    Cloud stored = server.Cloud();
    EXPECT_EQ(stored.snapshotId, 5);
    EXPECT_EQ(stored.snapshotGUID, local);
    ASSERT_EQ(stored.files.size(), 2u);
    EXPECT_EQ(stored.files[0].key, "a.bytes");
    EXPECT_EQ(stored.files[0].data, B64::Base64("local a"));
    EXPECT_EQ(stored.files[0].guid, "");
    EXPECT_EQ(stored.files[1].key, "b.bytes");
    EXPECT_EQ(stored.files[1].data, "");
    EXPECT_EQ(Sync().activeSnapshot, State(5, local, local));
}

TEST_F(SnapshotSyncTest, CallsWhileARequestIsInFlightRunOneAfterAnotherEachBuiltWhenItStarts) {
    server.SetCloud(Cloud{});  // nothing uploaded yet: answered (-1, "")
    std::vector<int> order;
    auto handler = [&](int call) {
        return [&order, call](Request& request) {
            order.push_back(call);
            Sync().HandleSyncRequestResult(request);
        };
    };
    for (int call = 0; call < 4; ++call) Sync().SynchronizeNow(handler(call));
    EXPECT_EQ(Sync().pendingSyncRequests.size(), 3u);
    ASSERT_TRUE(StepUntil([&] { return order.size() == 4 && !Sync().isSynchronizationInProgress(); }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));

    // The first answer agreed on the empty GUID, which local data without a GUID differs from: the next
    // request uploads, under a GUID of its own so that the backend's answer can match it, and the last two
    // only confirm the snapshot.
    std::vector<std::string> paths;
    for (const auto& r : server.Requests())
        if (r.path.find("/cs/") != std::string::npos) paths.push_back(r.path);
    EXPECT_EQ(paths,
              (std::vector<std::string>{"/api/cs/get", "/api/cs/update", "/api/cs/get", "/api/cs/get"}));
    const std::optional<std::string> uploaded = server.RequestsTo("cs/update").at(0).Query("snapshotGUID");
    ASSERT_TRUE(uploaded.has_value());
    EXPECT_EQ(uploaded->size(), 36u);
    EXPECT_EQ(Sync().activeSnapshot, State(0, uploaded, uploaded));
    EXPECT_FALSE(Sync().haveLocalChanges());
}

TEST_F(SnapshotSyncTest, TheTimedUploadWaitsThirtySecondsOfChangesOrOneHundredTwentyAfterAFailureInTheMenu) {
    engine::SceneManager::Register("Menu", [] {});
    engine::SceneManager::Register("Match", [] {});
    Start(Types::QZSnapshotCloudSync, "Menu");
    // A local answer can come within the frame that asks; held back a little, an upload is seen running
    // in the frame that starts it.
    for (const char* call : {"cs/get", "cs/update"}) server.Delay(call, std::chrono::milliseconds(50));
    ASSERT_TRUE(engine::SceneManager::LoadScene("Menu"));
    auto inFlight = [] { return Sync().isSynchronizationInProgress(); };
    // Steps `seconds` one-second frames and tells whether the upload started in the last one only.
    auto startsAfter = [&](int seconds) {
        StepSeconds(seconds - 1);
        if (inFlight()) return false;
        StepSeconds(1);
        return inFlight();
    };
    // The request is waited for in frames of no length, so that however long the network takes, no game
    // time passes and the next wait is counted from the request's end alone.
    auto finish = [&] {
        for (int i = 0; i < 5000 && inFlight(); ++i) {
            engine::Engine::Step(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_FALSE(inFlight());
        engine::Engine::Step(0.0f);  // the routine sees the request end
    };

    Write("a.bytes", "1");
    EXPECT_TRUE(startsAfter(30));
    finish();
    EXPECT_EQ(LastStatus(), Status::Success);

    Write("a.bytes", "2");
    server.Script("cs/update", Answer{500, "Down"});
    EXPECT_TRUE(startsAfter(30));
    finish();
    EXPECT_EQ(LastStatus(), Status::Error);
    server.Unscript("cs/update");
    // The change is still there, so the upload is tried again, later.
    EXPECT_TRUE(startsAfter(120));
    finish();
    EXPECT_EQ(LastStatus(), Status::Success);

    // Time counts in the match scene too, but the upload waits for the menu.
    Write("a.bytes", "3");
    ASSERT_TRUE(engine::SceneManager::LoadScene("Match"));
    StepSeconds(40);
    EXPECT_FALSE(inFlight());
    ASSERT_TRUE(engine::SceneManager::LoadScene("Menu"));
    engine::Engine::Step(0.01f);
    EXPECT_TRUE(inFlight());
    finish();

    // Without local changes nothing is sent.
    const size_t calls = CloudCalls();
    StepSeconds(200);
    EXPECT_EQ(CloudCalls(), calls);
    EXPECT_EQ(server.Cloud().files.at(0).data, B64::Base64("3"));
}

TEST_F(SnapshotSyncTest, AConflictIsSettledByThePlayersChoiceOrByTheNextRequest) {
    auto conflictOn = [&](Cloud cloud, const std::string& local) {
        server.SetCloud(std::move(cloud));
        Write("a.bytes", local);
        Sync().SynchronizeNow(Handle());
        WaitForTheRequest();
        EXPECT_TRUE(Sync().isInConflict());
        return Sync().conflict;
    };
    const CloudFile cloudA{"a.bytes", "", 0, B64::Base64("cloud a")};

    // The cloud's version: its files are written and its snapshot taken.
    auto first = conflictOn(Cloud{7, "H", {cloudA}}, "local 1");
    first->ResolveConflictUsingServerVersion();
    EXPECT_TRUE(first->isResolved);
    EXPECT_EQ(Stored("a.bytes"), "cloud a");
    EXPECT_EQ(Sync().activeSnapshot, State(7, "H", "H"));
    EXPECT_EQ(told.reloads, 1);
    const size_t calls = CloudCalls();
    first->ResolveConflictUsingLocalVersion();  // settled already
    EXPECT_EQ(CloudCalls(), calls);
    EXPECT_EQ(Sync().activeSnapshot, State(7, "H", "H"));

    // The local version: the files stay, the snapshot is taken as agreed and confirmed by a download.
    auto second = conflictOn(Cloud{9, "J", {cloudA}}, "local 2");
    second->ResolveConflictUsingLocalVersion();
    EXPECT_EQ(Sync().activeSnapshot, State(9, "J", "J"));
    WaitForTheRequest();
    EXPECT_EQ(server.Requests().back().path, "/api/cs/get");
    EXPECT_FALSE(Sync().isInConflict());
    EXPECT_EQ(Stored("a.bytes"), "local 2");
    EXPECT_TRUE(log.Contains("QZNotificationCenter.Broadcast('MessageConflictResolved')"));

    // A request built while a conflict is open settles it, and the player's late answer changes nothing.
    auto third = conflictOn(Cloud{11, "K", {cloudA}}, "local 3");
    Sync().SynchronizeNow(Handle());
    EXPECT_TRUE(third->isResolved);
    WaitForTheRequest();
    EXPECT_NE(Sync().conflict, third);
    third->ResolveConflictUsingServerVersion();
    EXPECT_EQ(Stored("a.bytes"), "local 3");
    EXPECT_EQ(told.reloads, 1);
}

TEST_F(SnapshotSyncTest, WritesCountOnceThePlayerAllowsCloudSyncAndAStateThatCantBeReadStartsFresh) {
    dataDir.WriteFile(kState, testsupport::FromHex("0A 09"));
    EXPECT_EQ(Sync().activeSnapshot, kFresh);
    std::optional<SnapshotSyncInfo> stored;
    ASSERT_TRUE(ProtoIO::LoadFromFile(kState, stored));  // saved at once
    EXPECT_EQ(*stored, kFresh);

    ASSERT_TRUE(ProtoIO::SaveToFileCloudSync("c.bytes", CloudSyncData{}));
    EXPECT_FALSE(Sync().haveLocalChanges());
    QZPlayerSettings::instance().SetCanCloudSync(true);  // saved through the cloud-sync layer
    const std::optional<std::string> first = Sync().activeSnapshot.localGuid;
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(ProtoIO::SaveToFileCloudSync("c.bytes", CloudSyncData{}));
    EXPECT_NE(Sync().activeSnapshot.localGuid, first);
    std::optional<SnapshotSyncInfo> saved;
    ASSERT_TRUE(ProtoIO::LoadFromFile(kState, saved));
    EXPECT_EQ(saved->localGuid, Sync().activeSnapshot.localGuid);
}

TEST_F(SnapshotSyncTest, WithoutAResolverNothingIsSent) {
    // Built-in assets without the resolver's.
    const std::filesystem::path noAssets = dataDir.Path() / "no-assets";
    std::filesystem::create_directory(noAssets);
    engine::Resources::SetAssetsDir(noAssets);
    ConflictResolverBase::SetInstanceForTests(nullptr);
    Write("a.bytes", "local");
    int calls = 0;
    Sync().SynchronizeNow([&](Request& request) {
        ++calls;
        EXPECT_EQ(request.status, Status::Error);
        Sync().HandleSyncRequestResult(request);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Sync().isSynchronizationInProgress());
    EXPECT_TRUE(log.Contains("No CloudSync resolver defined"));
    StepSeconds(200);
    EXPECT_TRUE(server.Requests().empty());
    engine::Resources::SetAssetsDir({});
}

}  // namespace
}  // namespace cloudsynctest
