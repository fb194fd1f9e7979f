#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "backend/APIRequest.h"
#include "backend/ProtectedStorage.h"
#include "backend/QZUser.h"
#include "savedata/records/ProtoSerializer.h"
#include "tests/backend/BackendFixture.h"

namespace backendtest {
namespace {

using OrvaneGames::GameServices::APIRequest;

class QZUserTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        testsupport::ChangeConfig([this](ConfigBase& config) {
            config.servicesApiConfig.baseURL = server.BaseUrl();
            config.servicesApiConfig.publicKey = testsupport::LocalBackend::kPublicKey;
        });
    }

    // Logs `user` in and waits for the callback; gives how often it came.
    int Relogin(QZUser& user) {
        int calls = 0;
        user.ReloginUser([&](QZUser& done) {
            EXPECT_EQ(&done, &user);
            ++calls;
        });
        EXPECT_TRUE(StepUntil([&] { return calls > 0; }));
        engine::Engine::Step(1.0f / 60);
        return calls;
    }

    // The calls of the login, in order ("GET auth/nonce", "POST auth/deviceid").
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const auto& r : server.Requests())
            calls.push_back(r.method + " " +
                            r.path.substr(std::string(testsupport::LocalBackend::kBasePath).size()));
        return calls;
    }

    // The record as the file holds it.
    static QZUserLogin Stored(const std::string& filename) {
        std::string bytes;
        EXPECT_EQ(ProtectedStorage::Read(filename, bytes), ProtectedStorage::ReadStatus::Protected);
        std::optional<QZUserLogin> record;
        EXPECT_TRUE(ProtoIO::LoadFromByteStream(bytes, record));
        return record.value_or(QZUserLogin{});
    }
};

TEST_F(QZUserTest, AFirstLoginMakesAndSavesTheDeviceIdThenLogsTheDeviceIn) {
    QZUser& user = QZUser::instance();
    int calls = 0;
    user.ReloginUser([&](QZUser&) { ++calls; });
    // Saved before any request went out.
    std::string device = Stored("l.byte").deviceId.value_or("");
    EXPECT_EQ(device.size(), 36u);
    EXPECT_TRUE(server.Requests().empty());
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));

    EXPECT_EQ(Calls(), (std::vector<std::string>{"GET auth/nonce", "POST auth/deviceid"}));
    auto requests = server.Requests();
    EXPECT_EQ(requests[1].Header("Authorization"), "QZA test-public-key");
    EXPECT_EQ(requests[1].Header("NonceSecurity"), nlohmann::json::parse(requests[0].answer).at("nonce"));
    EXPECT_EQ(nlohmann::json::parse(requests[1].body), (nlohmann::json{{"device_id", device}}));

    auto given = server.UserOfDevice(device);
    ASSERT_TRUE(given);
    EXPECT_TRUE(user.isLoggedIn());
    EXPECT_EQ(user.userId(), given->userId);
    QZUserLogin stored = Stored("l.byte");
    EXPECT_EQ(stored.deviceId, device);
    EXPECT_EQ(stored.refreshToken, given->refreshToken);
    EXPECT_EQ(stored.accessToken, user.userAccessToken());
    // Encrypted at rest, and never in the log.
    EXPECT_EQ(dataDir.ReadFile("l.byte").find(given->refreshToken), std::string::npos);
    for (const std::string& secret : {given->refreshToken, user.userAccessToken()})
        EXPECT_FALSE(log.ContainsSubstring(secret));
    // The key file is the user's alone.
    auto mode = std::filesystem::status(dataDir.File(FileKeyStore::kFileName)).permissions();
    EXPECT_EQ(mode, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(QZUserTest, ARejectedRefreshIsFollowedByTheDeviceLoginAndAGoodOneKeepsItsToken) {
    {
        QZUser& user = QZUser::instance();
        user.model.refreshToken = "stale";
        user.Save();
    }
    QZUser& user = QZUser::instance();
    EXPECT_EQ(Relogin(user), 1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"GET auth/nonce", "POST auth/refresh", "GET auth/nonce",
                                                 "POST auth/deviceid"}));
    EXPECT_EQ(server.Requests()[1].status, 401);
    std::string fresh = server.UserOfDevice(user.deviceId())->refreshToken;
    EXPECT_EQ(Stored("l.byte").refreshToken, fresh);
    EXPECT_TRUE(user.isLoggedIn());

    // Logged out, the next login is the refresh alone, and the refresh token stays as it was.
    std::string firstAccess = user.userAccessToken();
    user.Logout();
    EXPECT_FALSE(user.isLoggedIn());
    EXPECT_EQ(Relogin(user), 1);
    EXPECT_EQ(Calls().size(), 6u);
    EXPECT_EQ(Calls().back(), "POST auth/refresh");
    EXPECT_TRUE(user.isLoggedIn());
    EXPECT_NE(user.userAccessToken(), firstAccess);
    EXPECT_EQ(Stored("l.byte").refreshToken, fresh);
}

TEST_F(QZUserTest, AFailedLoginEmptiesTheAccessTokenAndUserIdAndKeepsTheRefreshToken) {
    QZUser user("testUser.byte");
    user.model.refreshToken = "kept";
    user.model.accessToken = "old";
    user.model.userId = "u";
    server.Script("auth/refresh", {500, "{}", "application/json", {}, false, false});
    server.Script("auth/deviceid", {503, R"({"message":"down"})", "application/json", {}, false, false});
    EXPECT_EQ(Relogin(user), 1);
    EXPECT_FALSE(user.isLoggedIn());
    QZUserLogin stored = Stored("testUser.byte");
    EXPECT_EQ(stored.refreshToken, "kept");
    EXPECT_EQ(stored.accessToken, "");
    EXPECT_EQ(stored.userId, "");
    EXPECT_EQ(stored.deviceId, user.deviceId());
    // Fields 3 and 4 are written empty.
    EXPECT_NE(ProtoSerializer().Encode(stored)->find(std::string("\x1a\x00\x22\x00", 4)), std::string::npos);
    // The second login object has a device of its own and left the default one's file alone.
    EXPECT_FALSE(std::filesystem::exists(dataDir.File("l.byte")));
}

TEST_F(QZUserTest, WithoutAGoodNonceNoLoginIsSent) {
    for (const char* nonceAnswer : {"", "not json", R"({"other":1})", R"({"nonce":""})"}) {
        server.Script("auth/nonce",
                      {nonceAnswer[0] ? 200 : 500, nonceAnswer, "application/json", {}, false, false});
        QZUser user("n.byte");
        EXPECT_EQ(Relogin(user), 1);
        EXPECT_FALSE(user.isLoggedIn());
        for (const std::string& call : Calls()) EXPECT_EQ(call, "GET auth/nonce") << nonceAnswer;
    }
}

TEST_F(QZUserTest, ALoginGivesUpAfterItsTimeOut) {
    // The request clock stands still until the server holds the device login (the nonce comes first,
    // however long a loaded machine takes), then each poll takes a second; the server answers after 3 s.
    auto held = [this] { return !server.RequestsTo("auth/deviceid").empty(); };
    RequestClock::SetForTests([held] { return held() ? 1.0f : 0.0f; });
    server.Script("auth/deviceid", {200, "{}", "application/json", std::chrono::seconds(3), false, false});
    QZUser user("t.byte");
    int calls = 0;
    user.ReloginUser([&](QZUser&) { ++calls; });
    int timedFrames = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (calls == 0 && std::chrono::steady_clock::now() < deadline) {
        if (held()) ++timedFrames;
        engine::Engine::Step(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Calls().back(), "POST auth/deviceid");
    EXPECT_LE(timedFrames, 16);  // the 15 s limit, not the answer
    EXPECT_FALSE(user.isLoggedIn());
}

TEST_F(QZUserTest, AnUnprotectedFileIsReadAndSavedProtected) {
    QZUserLogin old;
    old.deviceId = "device-1";
    old.refreshToken = "r-1";
    dataDir.WriteFile("l.byte", *ProtoSerializer().Encode(old));
    QZUser& user = QZUser::instance();
    EXPECT_EQ(user.deviceId(), "device-1");
    EXPECT_EQ(Stored("l.byte").refreshToken, "r-1");
    EXPECT_EQ(dataDir.ReadFile("l.byte").find("r-1"), std::string::npos);
}

TEST(APIRequestTest, MethodsResolveAgainstTheBaseAddress) {
    struct Case {
        const char* base;
        const char* method;
        const char* uri;
    } cases[] = {
        {"https://auth.example/v1/", "auth/nonce", "https://auth.example/v1/auth/nonce"},
        // Without a trailing "/" the last segment gives way.
        {"https://auth.example/v1", "auth/nonce", "https://auth.example/auth/nonce"},
        {"https://auth.example", "auth/nonce", "https://auth.example/auth/nonce"},
        {"https://auth.example/a/b/", "../auth/refresh", "https://auth.example/a/auth/refresh"},
        {"https://auth.example/a/b/", "/auth/deviceid", "https://auth.example/auth/deviceid"},
        {"https://auth.example/a?x=1", "?y=2", "https://auth.example/a?y=2"},
        {"https://auth.example/a/", "http://other.example/./p/../q", "http://other.example/q"},
    };
    for (const Case& c : cases) {
        APIConfig config;
        config.baseURL = c.base;
        EXPECT_EQ(APIRequest(config).GetURI(c.method), c.uri) << c.base << " + " << c.method;
    }
}

}  // namespace
}  // namespace backendtest
