#include <gtest/gtest.h>

#include <filesystem>

#include "backend/QZServerConstants.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "tests/support/TestSupport.h"

namespace {

class QZServerConstantsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override {
        engine::Resources::SetAssetsDir({});
        engine::Engine::Reset();
    }
    testsupport::TempDataDir data;
};

TEST_F(QZServerConstantsTest, ShippedAssetHasThePathsButNoKeysOrAddress) {
    const QZServerConstants* constants = QZServerConstants::instance();
    ASSERT_NE(constants, nullptr);
    EXPECT_EQ(constants, QZServerConstants::instance());
    EXPECT_FALSE(constants->appName.empty());
    EXPECT_EQ(constants->getIdUrlPath, "users/getId");
    EXPECT_EQ(constants->nonceUrlPath, "client/nonce");
    EXPECT_EQ(constants->updateCloudSyncUrlPath, "cs/update");
    EXPECT_EQ(constants->maxEntriesPerLead, 5);
    EXPECT_TRUE(constants->publicKey.empty());
    EXPECT_TRUE(constants->privateKey.empty());
    EXPECT_THROW(QZServerConstants::Required(), QZServerConstants::Missing);
}

TEST_F(QZServerConstantsTest, KeysAndAddressComeFromTheSecretsAndAreNeverLogged) {
    data.WriteFile(".secrets.json", R"({"QZServerConstants": {"urlBase": "https://b.example/api/",
        "publicKey": "PUBLIC-ONE", "privateKey": "PRIVATE-ONE"}})");
    engine::Log::Capture log;
    const QZServerConstants& constants = QZServerConstants::Required();
    EXPECT_EQ(constants.urlBase, "https://b.example/api/");
    EXPECT_EQ(constants.publicKey, "PUBLIC-ONE");
    EXPECT_EQ(constants.privateKey, "PRIVATE-ONE");
    EXPECT_FALSE(log.ContainsSubstring("PRIVATE-ONE"));
}

TEST_F(QZServerConstantsTest, KeysInTheBuiltInAssetAreRefused) {
    std::filesystem::create_directories(data.File("assets/QZServerAssets"));
    data.WriteFile("assets/QZServerAssets/QZServerConstants.json",
                   R"({"urlBase": "http://h/", "privateKey": "BUILT-IN", "leadPath": "x"})");
    engine::Resources::SetAssetsDir(data.File("assets"));
    engine::Log::Capture log;
    const QZServerConstants* constants = QZServerConstants::instance();
    ASSERT_NE(constants, nullptr);
    EXPECT_TRUE(constants->privateKey.empty());
    EXPECT_TRUE(log.ContainsSubstring("belong in the deployment's secrets file"));
    EXPECT_FALSE(log.ContainsSubstring("BUILT-IN"));
}

TEST_F(QZServerConstantsTest, AMissingAssetIsTriedAgainOnTheNextUse) {
    std::filesystem::create_directories(data.File("assets"));
    engine::Resources::SetAssetsDir(data.File("assets"));
    EXPECT_EQ(QZServerConstants::instance(), nullptr);
    try {
        QZServerConstants::Required();
        FAIL();
    } catch (const QZServerConstants::Missing& e) {
        EXPECT_STREQ(e.what(), "No backend configuration");
    }
    engine::Resources::SetAssetsDir({});
    EXPECT_NE(QZServerConstants::instance(), nullptr);
}

}  // namespace
