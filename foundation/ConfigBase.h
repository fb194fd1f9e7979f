#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/ConfigAsset.h"
#include "foundation/ServicesApiSettings.h"

// The currencies are the profile's (profile/records/CurrencyType.h); the configuration only names one.
enum class CurrencyType : int;

// The application's configuration: the built-in asset "Config", or the asset its activeConfig names.
// Keys and tokens are not part of the built-in assets; they come from DeploymentSecrets.
class ConfigBase : public ConfigAsset {
public:
    enum class QZFileIOCloudSyncTypes {
        WhisperSync = 0,
        QZCloudSync = 1,
        QZSaveLocalOnly = 2,
        QZSnapshotCloudSync = 3
    };
    enum class SocialProvider { GooglePlayServices = 0, AmazonGameCircle = 1 };
    enum class InAppProvider { GooglePlayServices = 0, AmazonInApp = 1 };

    // Thrown by instance() when "Config" is missing or can't be read.
    class MissingError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr const char* kResourceName = "Config";

    // Loaded on first use and kept for the process. Throws MissingError (nothing is cached, the next call
    // tries again) when there is no usable "Config".
    static const ConfigBase& instance();
    // The same, or null instead of the error.
    static const ConfigBase* TryInstance();
    // The same, or the built-in defaults instead of the error (for settings that have a sound default).
    static const ConfigBase& InstanceOrDefaults();
    // Loads the configuration at start-up; false, with one error line, when the game can't run without it.
    static bool LoadForStartup();
    // Tests: uses `config` instead of the assets until the engine is reset (null: back to the assets).
    static void SetInstanceForTests(std::unique_ptr<ConfigBase> config);

    std::string GetMatchServerAppName() const;
    bool IsSyncEnabledInCurrentScene() const;
    bool isFakePlayerIdOn() const;
    bool shouldShowAmazonAds() const { return !amazonAppKey.empty(); }
    std::string GetSuggestionUrl(const std::string& playerName, const std::string& appName,
                                 const std::string& pid) const;
    std::string GetBugReportUrl(const std::string& playerName, const std::string& appName,
                                const std::string& pid) const;

    void ReadJson(const AssetReader& reader) override;
    // Only the secret fields, from the deployment's secrets file.
    void ReadSecrets(const AssetReader& reader);

    std::string facebookAppPlayerSuffix;
    std::string fakeFacebookPlayerId;
    bool useFakeFacebookPlayerId = false;
    bool debug = false;
    bool useProfilePictureInMultiplayer = false;
    bool fakePlayerId = false;
    std::string playerId;
    ServicesApiSettings servicesApiConfig;
    // The deployment's id belongs in the asset; none is built in.
    std::string facebookAppId;
    std::string facebookLoginPermissions = "public_profile, user_friends";
    std::string facebookDisplayName;
    bool disableFacebookLoginIOS = false;
    std::string facebookTestAccessToken;
    // Off the device only: the social login answers as the plugin would, with the test access token, so
    // that the login flow can be tried on a development machine. Read from the config and the secrets.
    bool socialLoginStandIn = false;
    float cloudSyncTimeDelay = 30;
    float cloudSyncTimeDelayWhenRequestFails = 120;
    int maxSyncFrequency = 10;
    // Material and mixer references of the authoring tool have no counterpart here; kept as names.
    std::string adsMaterial;
    std::string styleName;
    std::string appName;
    std::string inAppAdsName;
    std::string matchServerUrl;
    std::string matchServerApp;
    int maxDisconnects = 2;
    std::string rankingsServerUrl;
    std::string rankingsApp;
    std::string iosAppId;
    std::string activeConfig;
    bool useHttpsForAdBundles = false;
    // The maker's web server ("http://host"), which serves the cross-promotion bundles under
    // "/inappads/adbundle.php" unless a bundle names another address.
    std::string adBundleServer;
    std::string activeConfigIOS;
    std::string activeConfigWinRT;
    std::string leaderboardId;
    bool canUseRate = false;
    bool gameCenterAvailable = false;
    std::string rateProvider;
    bool inAppAvailable = false;
    bool useGiftiz = false;
    bool canUseFacebook = false;
    std::string menuSceneName = "Scenes/NewMenuScene.scene";
    QZFileIOCloudSyncTypes cloudSyncType = QZFileIOCloudSyncTypes::WhisperSync;
    std::string gameCenterCategory;
    std::string mopubId;
    std::string suggestionUrl;
    std::string bugReportUrl;
    // The coupon service's address up to and including the query key of the code; empty: none. Read from
    // the config and the secrets.
    std::string couponUrl;
    SocialProvider socialProvider = SocialProvider::GooglePlayServices;
    InAppProvider inAppProvider = InAppProvider::GooglePlayServices;
    std::string interstitialAdId;
    std::string amazonAppKey;
    bool noAdsOnPromotionDay = false;
    int promotionCoins = 0;
    std::string promotionStart;
    std::string promotionEnd;
    std::string promotionMessage;
    int notificationLatestTime = 22;
    int notificationEarliestTime = 9;
    std::string masterMixer;
    int minAudioVal = -80;
    int maxAudioVal = 0;
    int initialVolumeLevel = 50;
    std::string facebookError = "100";
    float multiplayerSkillPointsScale = 1;
    float multiplayerSkillPointsOffset = 0;
    int coinsCap = 100000000;
    int tokensCap = 100000;
    int qzDollarsCap = 100000000;
    int eloCap = 9999;
    int freeCoins = 50;
    int coinsForLike = 50;
    std::string appNameForDisplay;
    CurrencyType freeCoinsCurrencyType = static_cast<CurrencyType>(2);  // diamonds
};
