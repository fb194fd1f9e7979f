/*
 * Tests how the game's configuration is loaded, completed with secrets, and refused. Most tests
 * write small JSON assets to a temporary folder, ask ConfigBase for its shared instance, and check
 * both the values and the captured log. Once loaded, the instance is cached, so a test that needs
 * a second load resets the engine first. Tests of defaults and derived values build a ConfigBase
 * directly and need no asset.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "foundation/AppVersioning.h"
#include "foundation/ConfigBase.h"
#include "foundation/DeploymentSecrets.h"
#include "foundation/QZBuildConfig.h"
#include "profile/records/CurrencyType.h"
#include "tests/support/TestSupport.h"

namespace {

using Sync = ConfigBase::QZFileIOCloudSyncTypes;

// Gives each test its own assets folder and a separate data folder, where the secrets file is
// looked for. A test that writes no "Config" asset therefore starts with none.
class ConfigBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::SetAssetsDir(assets.Path());
        engine::Application::SetDataPath(data.Path());
    }
    // The environment variable belongs to the whole process, so a test that sets it would
    // otherwise redirect the secrets lookup of the tests that run after it.
    void TearDown() override {
        ::unsetenv(DeploymentSecrets::kPathVariable);
        engine::Resources::SetAssetsDir({});
        engine::Engine::Reset();
    }
    void Asset(const std::string& name, const std::string& json) { assets.WriteFile(name + ".json", json); }

    testsupport::TempDataDir assets;
    testsupport::TempDataDir data;
};

// No asset is read here. These are the values a field keeps when the asset leaves it out, so
// changing a default also changes each configuration that relies on it.
TEST(ConfigDefaultsTest, FreshConfigurationCarriesTheDefaults) {
    ConfigBase c;
    EXPECT_FALSE(c.debug);
    EXPECT_EQ(c.facebookLoginPermissions, "public_profile, user_friends");
    EXPECT_TRUE(c.servicesApiConfig.baseURL.empty() && c.servicesApiConfig.publicKey.empty() &&
                c.servicesApiConfig.privateKey.empty());
    EXPECT_TRUE(c.facebookTestAccessToken.empty());
    EXPECT_EQ(c.cloudSyncTimeDelay, 30);
    EXPECT_EQ(c.cloudSyncTimeDelayWhenRequestFails, 120);
    EXPECT_EQ(c.maxSyncFrequency, 10);
    EXPECT_EQ(c.maxDisconnects, 2);
    EXPECT_EQ(c.cloudSyncType, Sync::WhisperSync);
    EXPECT_EQ(c.socialProvider, ConfigBase::SocialProvider::GooglePlayServices);
    EXPECT_EQ(c.inAppProvider, ConfigBase::InAppProvider::GooglePlayServices);
    EXPECT_EQ(c.promotionCoins, 0);
    EXPECT_EQ(c.notificationLatestTime, 22);
    EXPECT_EQ(c.notificationEarliestTime, 9);
    EXPECT_EQ(c.minAudioVal, -80);
    EXPECT_EQ(c.maxAudioVal, 0);
    EXPECT_EQ(c.initialVolumeLevel, 50);
    EXPECT_EQ(c.facebookError, "100");
    EXPECT_EQ(c.multiplayerSkillPointsScale, 1);
    EXPECT_EQ(c.multiplayerSkillPointsOffset, 0);
    EXPECT_EQ(c.coinsCap, 100000000);
    EXPECT_EQ(c.tokensCap, 100000);
    EXPECT_EQ(c.qzDollarsCap, 100000000);
    EXPECT_EQ(c.eloCap, 9999);
    EXPECT_EQ(c.freeCoins, 50);
    EXPECT_EQ(c.coinsForLike, 50);
    EXPECT_EQ(c.freeCoinsCurrencyType, CurrencyType::diamonds);
    EXPECT_FALSE(c.menuSceneName.empty());
}

// Sets no assets folder of its own, so it reads the real Config.json. It fails when that asset is
// changed without changing the expectations here.
TEST(ShippedConfigTest, SetsSnapshotSyncAndTheMenuSceneAndNoSecrets) {
    engine::Engine::Reset();
    testsupport::TempDataDir data;  // no secrets file here
    // Loading happens at the first call of instance(), so the capture has to exist before that
    // call to see its messages.
    engine::Log::Capture capture;
    const ConfigBase& c = ConfigBase::instance();
    EXPECT_EQ(c.cloudSyncType, Sync::QZSnapshotCloudSync);
    EXPECT_EQ(c.menuSceneName, "NewMenuScene");
    // The free gift pays coins, the currency its buttons name and the counters show.
    EXPECT_EQ(c.freeCoinsCurrencyType, CurrencyType::coins);
    // A social login sends its access token to the backend.
    EXPECT_TRUE(c.canUseFacebook);
    EXPECT_FALSE(c.debug);
    EXPECT_TRUE(c.servicesApiConfig.publicKey.empty() && c.servicesApiConfig.privateKey.empty());
    EXPECT_TRUE(capture.Texts().empty());  // no unknown fields, no keys in the asset

    // Everything else stays at the defaults: the asset sets nothing more.
    std::ifstream in(engine::Resources::AssetsDir() / "Config.json");
    auto json = nlohmann::json::parse(in);
    std::set<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it) keys.insert(it.key());
    // The key sets are compared whole: a field added to or removed from the asset fails here, even
    // if its value equals the default.
    EXPECT_EQ(keys, (std::set<std::string>{"canUseFacebook", "cloudSyncType", "debug",
                                           "facebookTestAccessToken", "freeCoinsCurrencyType", "inAppAdsName",
                                           "menuSceneName", "servicesApiConfig"}));
    EXPECT_EQ(AppVersioning::instance()->MultiplayerRoomVersion, 1);
    // Drops the shipped configuration from the cache so that the tests after this one load their
    // own.
    engine::Engine::Reset();
}

// "Config" names "Second", which is loaded in its place. "Second" names "Third" in turn, but that
// name is only kept as a value: matchServerApp ends as "second", not "third".
TEST_F(ConfigBaseTest, OverrideReplacesConfigAndIsFollowedOneLevelOnly) {
    Asset("Config", R"({"activeConfig": "Second", "matchServerApp": "base", "styleName": "fromConfig"})");
    Asset("Second", R"({"activeConfig": "Third", "matchServerApp": "second", "coinsCap": 5})");
    Asset("Third", R"({"matchServerApp": "third"})");
    const ConfigBase& c = ConfigBase::instance();
    EXPECT_EQ(c.matchServerApp, "second");
    EXPECT_EQ(c.coinsCap, 5);
    EXPECT_EQ(c.activeConfig, "Third");
    EXPECT_EQ(c.styleName, "");  // nothing is merged from "Config"
}

// Covers the two ways an override can fail: the asset does not exist, or it exists and holds a
// value of the wrong type. Both keep the values of "Config" and log that it stays in use.
TEST_F(ConfigBaseTest, UnusableOverrideLeavesConfigInUse) {
    for (const char* second : {"", R"({"coinsCap": "many"})"}) {
        engine::Engine::Reset();
        engine::Resources::SetAssetsDir(assets.Path());
        // The folder is shared by the rounds, so a file from an earlier round is removed first.
        // Removing a file that does not exist is no error.
        std::filesystem::remove(assets.File("Second.json"));
        // An empty string starts with its terminating zero, which is false here, so that round
        // runs without a "Second" asset.
        if (*second) Asset("Second", second);
        Asset("Config", R"({"activeConfig": "Second", "matchServerApp": "base"})");
        engine::Log::Capture capture;
        EXPECT_EQ(ConfigBase::instance().matchServerApp, "base") << second;
        EXPECT_TRUE(capture.ContainsSubstring("stays in use")) << second;
    }
}

// The same missing asset shows in three ways: instance() throws, TryInstance() returns null, and
// LoadForStartup() returns false with one logged error.
TEST_F(ConfigBaseTest, MissingConfigIsRetriedAndStopsStartUpWithOneError) {
    EXPECT_THROW(ConfigBase::instance(), ConfigBase::MissingError);
    EXPECT_EQ(ConfigBase::TryInstance(), nullptr);
    {
        // Opened after the two calls above, so the single line counted here comes from
        // LoadForStartup() alone.
        engine::Log::Capture capture;
        EXPECT_FALSE(ConfigBase::LoadForStartup());
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_TRUE(capture.ContainsSubstring("\"Config\" is missing"));
    }
    Asset("Config", R"({"debug": true})");
    // There is no reset since the failed attempts, so this load shows that a miss is not
    // remembered.
    EXPECT_TRUE(ConfigBase::LoadForStartup());
    EXPECT_TRUE(ConfigBase::instance().debug);
    // Cached from here on: later changes of the asset are not seen.
    Asset("Config", R"({"debug": false})");
    EXPECT_TRUE(ConfigBase::instance().debug);
}

TEST_F(ConfigBaseTest, BadValuesRefuseTheAssetWhole) {
    // The entries are a number for a bool, a fraction for an integer, enum numbers above and below
    // the accepted ones, a text for an object, a list as the root, and JSON that is cut off.
    const char* broken[] = {
        R"({"debug": 1})",          R"({"coinsCap": 1.5})",          R"({"cloudSyncType": 4})",
        R"({"cloudSyncType": -1})", R"({"servicesApiConfig": "x"})", R"([1, 2])",
        R"({"debug": tru)"};
    for (const char* json : broken) {
        engine::Engine::Reset();
        engine::Resources::SetAssetsDir(assets.Path());
        Asset("Config", json);
        engine::Log::Capture capture;
        // TryInstance() is used because instance() throws when there is no usable configuration,
        // which would end the loop at the first entry.
        EXPECT_EQ(ConfigBase::TryInstance(), nullptr) << json;
        EXPECT_FALSE(capture.Lines().empty()) << json;
    }
}

// A misspelt name is milder than a bad value: the asset is still used and the field keeps its
// default. Names are matched with case, so "baseUrl" is unknown beside "baseURL", and a nested
// field is reported with its full path.
TEST_F(ConfigBaseTest, UnknownFieldsAreReportedAndIgnored) {
    Asset("Config", R"({"cloudSyncTyp": 1, "servicesApiConfig": {"baseUrl": "x"}})");
    engine::Log::Capture capture;
    EXPECT_EQ(ConfigBase::instance().cloudSyncType, Sync::WhisperSync);
    EXPECT_TRUE(capture.ContainsSubstring("unknown field 'cloudSyncTyp'"));
    EXPECT_TRUE(capture.ContainsSubstring("unknown field 'servicesApiConfig.baseUrl'"));
}

// The suffix is added without a separator, and the stored matchServerApp is not meant to contain
// it.
TEST_F(ConfigBaseTest, MatchServerAppNameGetsTestingWithDebug) {
    ConfigBase c;
    c.matchServerApp = "bocce";
    EXPECT_EQ(c.GetMatchServerAppName(), "bocce");
    c.debug = true;
    EXPECT_EQ(c.GetMatchServerAppName(), "boccetesting");
}

TEST_F(ConfigBaseTest, SyncIsEnabledOnlyInTheMenuScene) {
    // The scenes get empty loaders, as only the name of the current scene matters to this test.
    engine::SceneManager::Register("NewMenuScene", [] {});
    engine::SceneManager::Register("MatchScene", [] {});
    ConfigBase c;
    c.menuSceneName = "NewMenuScene";
    engine::SceneManager::LoadScene("MatchScene");
    EXPECT_FALSE(c.IsSyncEnabledInCurrentScene());
    engine::SceneManager::LoadScene("NewMenuScene");
    EXPECT_TRUE(c.IsSyncEnabledInCurrentScene());
    // The menu scene is still loaded, so only the case of the letters differs, and that is enough
    // to switch sync off.
    c.menuSceneName = "newmenuscene";
    EXPECT_FALSE(c.IsSyncEnabledInCurrentScene());
    // With an empty name there is no scene to restrict sync to, so it is enabled even in
    // "MatchScene".
    c.menuSceneName.clear();
    engine::SceneManager::LoadScene("MatchScene");
    EXPECT_TRUE(c.IsSyncEnabledInCurrentScene());
}

// Both the switch and an id are set, yet the result is false in this build. The second half shows
// that the ads depend on the app key: off while it is empty, on once it is set.
TEST_F(ConfigBaseTest, FakePlayerIdIsNeverOnOutsideTheEditor) {
    ConfigBase c;
    c.fakePlayerId = true;
    c.playerId = "123";
    EXPECT_FALSE(c.isFakePlayerIdOn());
    EXPECT_FALSE(c.shouldShowAmazonAds());
    c.amazonAppKey = "key";
    EXPECT_TRUE(c.shouldShowAmazonAds());
}

// Values are percent-encoded so that characters such as & or # in a name can't split the query.
// "50%+x" becomes "50%25%2Bx", a space becomes %20, and letters, digits and - _ . ~ stay as they
// are. An empty player id drops its parameter, while an empty name or game still appears.
TEST_F(ConfigBaseTest, FeedbackAddressesEncodeTheirValues) {
    ConfigBase c;
    c.suggestionUrl = "https://example.com/suggest";
    c.bugReportUrl = "https://example.com/bug";
    // The accented letter is written as its two UTF-8 bytes, and each is encoded on its own. A hex
    // escape takes in all hex digits that follow it, so the text after it must not start with one;
    // here it is an r.
    struct Case {
        std::string name, app, pid, query;
    } cases[] = {
        {"Ann", "Bocce", "", "?player_name=Ann&game=Bocce"},
        {"Ann", "Bocce", "42", "?player_name=Ann&game=Bocce&player_id=42"},
        {"J\xC3\xB6rg & Co", "Bocce 3D", "a/b?c=d#e",
         "?player_name=J%C3%B6rg%20%26%20Co&game=Bocce%203D&player_id=a%2Fb%3Fc%3Dd%23e"},
        {"50%+x", "a-b_c.d~e", "&player_id=1",
         "?player_name=50%25%2Bx&game=a-b_c.d~e&player_id=%26player_id%3D1"},
        {"", "", "", "?player_name=&game="},
    };
    for (const auto& t : cases) {
        EXPECT_EQ(c.GetSuggestionUrl(t.name, t.app, t.pid), "https://example.com/suggest" + t.query);
        EXPECT_EQ(c.GetBugReportUrl(t.name, t.app, t.pid), "https://example.com/bug" + t.query);
    }
}

// The keys and the token contain the word SECRET, so one search through the log can tell whether
// any of them was written out.
TEST_F(ConfigBaseTest, SecretsComeFromTheDeploymentFileAndAreNeverLogged) {
    Asset("Config", R"({"servicesApiConfig": {"baseURL": "https://api.example.com"}, "debug": false})");
    data.WriteFile(".secrets.json", R"({"Config": {
        "servicesApiConfig": {"publicKey": "PUB-SECRET-1", "privateKey": "PRIV-SECRET-2"},
        "facebookTestAccessToken": "TOKEN-SECRET-3",
        "couponUrl": "http://127.0.0.1:9/api/coupon?code=",
        "debug": true}})");
    engine::Log::Capture capture;
    const ConfigBase& c = ConfigBase::instance();
    // Both files have a servicesApiConfig object. They are combined field by field, so the address
    // from the asset survives beside the keys from the secrets file.
    EXPECT_EQ(c.servicesApiConfig.baseURL, "https://api.example.com");
    EXPECT_EQ(c.servicesApiConfig.publicKey, "PUB-SECRET-1");
    EXPECT_EQ(c.servicesApiConfig.privateKey, "PRIV-SECRET-2");
    EXPECT_EQ(c.facebookTestAccessToken, "TOKEN-SECRET-3");
    EXPECT_EQ(c.couponUrl, "http://127.0.0.1:9/api/coupon?code=");
    EXPECT_FALSE(c.debug);  // only secret settings are taken from the file
    EXPECT_TRUE(capture.ContainsSubstring("'debug' is not a secret setting"));
    for (const auto& line : capture.Texts()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

// The variable holds the path of the file itself, so the file may have another name and folder
// than the usual one.
TEST_F(ConfigBaseTest, SecretsFileCanBeNamedByTheEnvironment) {
    Asset("Config", "{}");
    testsupport::TempDataDir elsewhere;
    // Points the data path at a folder without a secrets file, so the key can only come from the
    // file named by the variable.
    engine::Application::SetDataPath(data.Path());
    elsewhere.WriteFile("deploy.json", R"({"Config": {"amazonAppKey": "AMZ"}})");
    ::setenv(DeploymentSecrets::kPathVariable, elsewhere.File("deploy.json").c_str(), 1);
    EXPECT_EQ(ConfigBase::instance().amazonAppKey, "AMZ");
}

// In the first entry publicKey is valid but its neighbour privateKey is a number, which discards
// both. The second entry ends in the middle of a string. JSON parsers tend to quote the text they
// stopped at, so the log is searched for it.
TEST_F(ConfigBaseTest, BrokenSecretsAreSkippedWithoutQuotingThem) {
    const char* broken[] = {
        R"({"Config": {"servicesApiConfig": {"publicKey": "PUB-SECRET", "privateKey": 5}}})",
        R"({"Config": {"facebookTestAccessToken": "TOKEN-SECRET)"};
    for (const char* json : broken) {
        engine::Engine::Reset();
        engine::Resources::SetAssetsDir(assets.Path());
        Asset("Config", "{}");
        data.WriteFile(".secrets.json", json);
        engine::Log::Capture capture;
        const ConfigBase& c = ConfigBase::instance();
        EXPECT_TRUE(c.servicesApiConfig.publicKey.empty()) << json;  // nothing of a broken section is used
        EXPECT_TRUE(c.facebookTestAccessToken.empty()) << json;
        EXPECT_TRUE(capture.ContainsSubstring("it is not used")) << json;
        for (const auto& line : capture.Texts()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    }
}

// A secret setting in the asset gets a warning that tells where it belongs. The last log line must
// not repeat the value itself.
TEST_F(ConfigBaseTest, KeysInABuiltInAssetAreFlagged) {
    Asset("Config", R"({"facebookTestAccessToken": "abc"})");
    engine::Log::Capture capture;
    ConfigBase::instance();
    EXPECT_TRUE(capture.ContainsSubstring("belong in the deployment's secrets file"));
    EXPECT_EQ(capture.Texts().back().find("abc"), std::string::npos);
}

// Two entries share platform 1, and the first in the list wins: the result is "g1", not "g2". A
// platform without an entry gives null, so callers have to check the pointer before they use it.
TEST_F(ConfigBaseTest, BuildConfigFindsAnalyticsKeysByPlatform) {
    Asset("Config", R"({"facebookAppId": "app-1"})");
    Asset("QZBuildConfig", R"({"scenesToBuild": ["NewMenuScene", "MatchScene"], "buildPlatform": 1,
        "gameAnalytics": [{"platform": 2, "gameKey": "a"}, {"platform": 1, "gameKey": "g1"},
                          {"platform": 1, "gameKey": "g2"}]})");
    auto build = ConfigAsset::Load<QZBuildConfig>("QZBuildConfig");
    ASSERT_TRUE(build);
    EXPECT_EQ(build->scenesToBuild.size(), 2u);
    EXPECT_EQ(build->buildPlatform, QZBuildConfig::BuildPlatform::GooglePlay);
    auto* keys = build->gameAnalyticsKeysForPlatform(QZBuildConfig::BuildPlatform::GooglePlay);
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->gameKey, "g1");
    EXPECT_EQ(build->gameAnalyticsKeysForPlatform(QZBuildConfig::BuildPlatform::IOS), nullptr);
    // "app-1" stands only in the "Config" asset, so this value is taken from the shared
    // configuration and not from the build asset loaded above.
    EXPECT_EQ(QZBuildConfig::FacebookAppId(), "app-1");
}

}  // namespace
