/*
 * Drives the cloud-sync download and upload requests through the backend's entry points against a
 * local server, and compares what was sent, what was answered and what the server then holds. A
 * test sets the sync type, starts a request with a counting callback and steps frames until the
 * callback comes; only then are status, response and the server's request list read. The sync type
 * decides which version parameters are sent and whether an upload merges into the server's copy or
 * replaces it. Further tests cover reading an upload's payload back, answers without a body and a
 * disabled backend.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/CloudSyncRequest.h"
#include "foundation/QZUID.h"
#include "savedata/ProtoIO.h"
#include "tests/backend/BackendFixture.h"

namespace backendtest {
namespace {

using Types = ConfigBase::QZFileIOCloudSyncTypes;
using Cloud = testsupport::LocalBackend::CloudCopy;

class CloudSyncRequestTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // The id is static, so one left by an earlier test would otherwise carry over into this
        // one.
        QZUID::uid.reset();
    }

    // Sets debug again together with the type, so the debug log stays on whatever configuration
    // UseConfig starts from.
    static void Configure(Types type) {
        testsupport::UseConfig([&](ConfigBase& config) {
            config.debug = true;
            config.cloudSyncType = type;
        });
    }

    static Backend& backend() { return *Backend::instance(); }

    // The snapshot number here is -1 on purpose: the number the server stores comes from
    // SetVersionInfo, as the snapshot upload shows by ending at 5.
    static CloudSyncData Payload() {
        CloudSyncData payload;
        payload.snapshotId = -1;
        payload.snapshotGUID = "L";
        CloudSyncData::CloudSyncFile file;
        file.key = "b.bytes";
        file.guid = "gb";
        file.data = "eHl6";
        payload.files.push_back(file);
        return payload;
    }
};

// The cases share one server and must run in this order, each starting from the copy the last one
// left. The per-file upload adds b.bytes beside a.bytes and keeps number 4 and GUID "G". The
// snapshot upload numbered 5 then replaces everything, so a.bytes is gone. The one numbered 0 is
// below 5 and changes nothing, yet it still succeeds.
TEST_F(CloudSyncRequestTest, EachCallSendsItsParametersSignedAndReadsTheBackendsCopy) {
    server.SetCloud(Cloud{4, "G", {{"a.bytes", "ga", 2, "QUJD"}}});
    const std::vector<std::string> head{"timestamp", "run_platform", "app", "pid", "nonce"};
    struct Case {
        const char* name;
        Types type;
        bool upload;
        int32_t snapshotId;
        std::vector<std::string> more;  // after the nonce
        Cloud after;
    } cases[] = {
        {"download under snapshot sync",
         Types::QZSnapshotCloudSync,
         false,
         4,
         {"addSnapshotInfo"},
         Cloud{4, "G", {{"a.bytes", "ga", 2, "QUJD"}}}},
        {"download under per-file sync",
         Types::QZCloudSync,
         false,
         -1,
         {},
         Cloud{4, "G", {{"a.bytes", "ga", 2, "QUJD"}}}},
        {"per-file upload",
         Types::QZCloudSync,
         true,
         -1,
         {},
         Cloud{4, "G", {{"a.bytes", "ga", 2, "QUJD"}, {"b.bytes", "gb", 0, "eHl6"}}}},
        {"snapshot upload",
         Types::QZSnapshotCloudSync,
         true,
         5,
         {"snapshotId", "snapshotGUID"},
         Cloud{5, "L", {{"b.bytes", "gb", 0, "eHl6"}}}},
        // Numbered below the backend's copy: not taken, and answered with the copy.
        {"snapshot upload numbered 0",
         Types::QZSnapshotCloudSync,
         true,
         0,
         {"snapshotId", "snapshotGUID"},
         Cloud{5, "L", {{"b.bytes", "gb", 0, "eHl6"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Configure(c.type);
        // Cleared for each case, because the last check of the loop asks whether this call alone
        // logged its name.
        log.Clear();
        std::shared_ptr<Backend::CloudSyncRequest> request;
        int calls = 0;
        auto count = [&](Backend::ServerRequest& done) {
            EXPECT_EQ(&done, request.get());
            ++calls;
        };
        if (c.upload) {
            auto update = std::make_shared<Backend::UpdateCloudSyncDataRequest>();
            update->AddData(Payload());
            update->SetVersionInfo(c.snapshotId, "L");
            request = update;
            backend().UpdateCSData(update, count);
        } else {
            request = std::make_shared<Backend::GetCloudSyncDataRequest>();
            request->SetVersionInfo(c.snapshotId, "L");
            backend().GetCSData(request, count);
        }
        ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
        // One more frame gives a wrongly repeated callback the chance to show up in the count.
        engine::Engine::Step(1.0f / 60);
        EXPECT_EQ(calls, 1);
        ASSERT_EQ(request->status, Status::Success) << request->errorMessage().value_or("");

        // Earlier cases called the same paths, so the newest entry is the one this case sent.
        auto sent = server.RequestsTo(c.upload ? "cs/update" : "cs/get").back();
        EXPECT_EQ(sent.status, 200);  // signed, fresh nonce, known player
        EXPECT_EQ(sent.method, c.upload ? "POST" : "GET");
        std::vector<std::string> names = head;
        names.insert(names.end(), c.more.begin(), c.more.end());
        names.insert(names.end(), {"ap", "sig"});
        // The order is compared too. A snapshot upload sends the five head names, then snapshotId
        // and snapshotGUID, and the signature parameters come last.
        EXPECT_EQ(ParamNames(sent.target), names);
        EXPECT_EQ(sent.Query("app"), "Bocce");
        EXPECT_EQ(sent.Query("pid"), server.PlayerIdOf(QZUID::InstallId()));
        // Each call must use the nonce the server handed out last, not one left from an earlier
        // case.
        EXPECT_EQ(sent.Query("nonce"), server.RequestsTo("client/nonce").back().answer);
        if (c.upload) {
            EXPECT_EQ(sent.body, ProtoIO::SerializeToByte64(Payload()));
            EXPECT_EQ(sent.Header("Content-Type"), "text/plain");
        }
        if (!c.more.empty() && c.upload) {
            EXPECT_EQ(sent.Query("snapshotId"), std::to_string(c.snapshotId));
            EXPECT_EQ(sent.Query("snapshotGUID"), "L");
        }
        if (!c.more.empty() && !c.upload) {
            EXPECT_EQ(sent.Query("addSnapshotInfo"), "true");
        }
        // The answer is the backend's copy after the call, decoded whole.
        EXPECT_EQ(testsupport::ToHex(*proto::DirectSerializer().Encode(*request->response())),
                  testsupport::ToHex(testsupport::LocalBackend::Encode(c.after)));
        // Compared with the server's own state as well, so an answer that looks right cannot hide
        // a wrong stored copy.
        EXPECT_EQ(testsupport::ToHex(testsupport::LocalBackend::Encode(server.Cloud())),
                  testsupport::ToHex(testsupport::LocalBackend::Encode(c.after)));
        EXPECT_EQ(log.Contains("UpdateCSData"), c.upload);
    }
}

TEST_F(CloudSyncRequestTest, TheUploadGivesBackWhatItCarriesAndTheDownloadNothing) {
    Backend::UpdateCloudSyncDataRequest update;
    EXPECT_EQ(update.snapshotId, -1);
    EXPECT_EQ(update.snapshotGUID, "");
    update.AddData(Payload());
    std::optional<CloudSyncData> back = update.GetRequestData();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, Payload());

    // A null payload clears what was added before instead of leaving the old data in place.
    update.AddData(nullptr);
    EXPECT_EQ(update.data, "");
    update.data = "not Base64!";
    // Data that cannot be decoded gives a default record, not nullopt. Nullopt is what the
    // download below returns, as it carries no payload.
    EXPECT_EQ(update.GetRequestData(), CloudSyncData{});

    Backend::GetCloudSyncDataRequest download;
    EXPECT_EQ(download.app, "Bocce");
    EXPECT_EQ(download.pid, "");
    EXPECT_EQ(download.GetRequestData(), std::nullopt);
}

// Zero bytes are the empty snapshot (number 0, no GUID, no files); an error status without a body stays an
// error.
TEST_F(CloudSyncRequestTest, AnEmptyBodyIsTheEmptySnapshotUnlessTheCallFailed) {
    using Answer = testsupport::LocalBackend::Answer;
    struct Case {
        const char* name;
        Answer answer;
        Status status;
    } cases[] = {
        {"200 without a body", Answer{200, ""}, Status::Success},
        {"404 without a body", Answer{404, ""}, Status::Error},
    };
    Configure(Types::QZSnapshotCloudSync);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Script("cs/get", c.answer);
        int calls = 0;
        auto download = std::make_shared<Backend::GetCloudSyncDataRequest>();
        backend().GetCSData(download, [&](Backend::ServerRequest&) { ++calls; });
        ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
        EXPECT_EQ(download->status, c.status);
        // The response pointer is null after a failure, so it must be tested before it is read.
        EXPECT_EQ(download->response() != nullptr, c.status == Status::Success);
        if (download->response()) {
            EXPECT_EQ(*download->response(), CloudSyncData{});
        }
    }
}

TEST_F(CloudSyncRequestTest, GetCSDataGivesTheRunningRoutineAndAnInactiveBackendCallsBackAtOnce) {
    int calls = 0;
    auto count = [&](Backend::ServerRequest&) { ++calls; };
    auto download = std::make_shared<Backend::GetCloudSyncDataRequest>();
    engine::RoutineHandle handle = backend().GetCSData(download, count);
    // No frame has been stepped yet, so the routine cannot have finished and the handle must still
    // count as running.
    EXPECT_TRUE(backend().IsRoutineRunning(handle));
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    EXPECT_FALSE(backend().IsRoutineRunning(handle));
    EXPECT_EQ(download->status, Status::Success);

    backend().SetEnabled(false);
    auto update = std::make_shared<Backend::UpdateCloudSyncDataRequest>();
    // Handle 0 means no routine was started. The callback runs inside the call, so no frames are
    // stepped here: one download plus these two calls makes 3.
    EXPECT_EQ(backend().GetCSData(update, count), 0u);
    backend().UpdateCSData(update, count);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(update->status, Status::NotSent);
}

}  // namespace
}  // namespace backendtest
