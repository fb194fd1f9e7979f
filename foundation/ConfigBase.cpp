/*
 * Loads the application's configuration on first use and answers small questions derived from it.
 * instance() reads the "Config" asset, may swap it for the one that activeConfig names, lays the
 * deployment's secrets over the result and only then caches it under a lock. TryInstance,
 * InstanceOrDefaults and LoadForStartup all go through instance() and differ in how they report a
 * missing asset. An engine reset empties the cache, so references handed out before it must not be
 * used afterwards.
 */
#include "foundation/ConfigBase.h"

#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Uri.h"
#include "foundation/AssetReader.h"
#include "foundation/DeploymentSecrets.h"

namespace {

// Log calls may come from other threads (the websocket receiver), so the first load is guarded. Never
// destroyed: logging during exit must not reach a dead cache.
struct Cache {
    // Recursive, so that a call coming back to instance() on the loading thread doesn't deadlock.
    // Such a call finds config still null and starts a load of its own.
    std::recursive_mutex lock;
    std::unique_ptr<ConfigBase> config;
};

// The reset handler is registered once, along with the creation of the cache. It can capture the
// raw pointer because the cache is never deleted.
Cache& TheCache() {
    static Cache* cache = [] {
        auto* c = new Cache();
        engine::Engine::AfterReset().Add([c] {
            std::lock_guard guard(c->lock);
            c->config.reset();
        });
        return c;
    }();
    return *cache;
}

// Adds the "?" itself, so base must not carry a query of its own; base isn't escaped, the other
// values are. With base "page", player "Ann", app "Quiz" and pid "7" the result is
// "page?player_name=Ann&game=Quiz&player_id=7"; an empty pid drops the last parameter.
std::string PageUrl(const std::string& base, const std::string& playerName, const std::string& appName,
                    const std::string& pid) {
    std::string url = base + "?player_name=" + engine::net::Uri::EscapeDataString(playerName) +
                      "&game=" + engine::net::Uri::EscapeDataString(appName);
    if (!pid.empty()) url += "&player_id=" + engine::net::Uri::EscapeDataString(pid);
    return url;
}

void ApplySecrets(ConfigBase& config) {
    // Into a copy, so a section that fails half-way changes nothing.
    ConfigBase candidate = config;
    // The candidate starts out with the asset's values, so a field that the secrets leave out
    // keeps its value. A false result leaves config as it was.
    if (DeploymentSecrets::Apply(ConfigBase::kResourceName,
                                 [&](const AssetReader& r) { candidate.ReadSecrets(r); }))
        config = std::move(candidate);
}

}  // namespace

// The lock is held for the whole load, so other threads asking meanwhile wait and then get the
// cached object. The reference is good until the next reset or SetInstanceForTests.
const ConfigBase& ConfigBase::instance() {
    Cache& cache = TheCache();
    std::lock_guard guard(cache.lock);
    if (cache.config) return *cache.config;
    auto loaded = Load<ConfigBase>(kResourceName);
    if (!loaded)
        throw MissingError(std::string("The configuration asset \"") + kResourceName +
                           "\" is missing or can't be read (assets folder: " +
                           engine::Resources::AssetsDir().string() + ")");
    // One level only: the override's own activeConfig is not followed.
    if (!loaded->activeConfig.empty()) {
        // The chosen asset replaces the whole object and isn't merged with "Config". If "Config"
        // sets coinsCap to 500 and the chosen asset doesn't mention it, the result is the built-in
        // 100000000.
        if (auto chosen = Load<ConfigBase>(loaded->activeConfig))
            loaded = std::move(chosen);
        else
            engine::Log::Warning("activeConfig names no usable asset \"" + loaded->activeConfig + "\"; \"" +
                                 kResourceName + "\" stays in use");
    }
    // Done after the asset is chosen, so that the secrets reach the one in use, and before
    // caching, so that no other thread gets the object earlier. The section is looked up under
    // kResourceName even when activeConfig chose another asset.
    ApplySecrets(*loaded);
    cache.config = std::move(loaded);
    return *cache.config;
}

// Turns only MissingError into null; other exceptions pass through. While the asset is missing,
// each call repeats the load attempt.
const ConfigBase* ConfigBase::TryInstance() {
    try {
        return &instance();
    } catch (const MissingError&) {
        return nullptr;
    }
}

const ConfigBase& ConfigBase::InstanceOrDefaults() {
    // Static, so that the returned reference outlives the call. These are the header's initial
    // values, with no secrets applied, and a later call gives the real configuration once it
    // loads.
    static const ConfigBase defaults;
    const ConfigBase* config = TryInstance();
    return config ? *config : defaults;
}

// A success also fills the cache, so later accessors don't have to load.
bool ConfigBase::LoadForStartup() {
    try {
        instance();
        return true;
    } catch (const MissingError& e) {
        engine::Log::Error(std::string(e.what()) + "; the game can't start without it.");
        return false;
    }
}

// Destroys the object cached before, which ends the references to it. The given config is used as
// it is: its activeConfig isn't followed and no secrets are applied.
void ConfigBase::SetInstanceForTests(std::unique_ptr<ConfigBase> config) {
    Cache& cache = TheCache();
    std::lock_guard guard(cache.lock);
    cache.config = std::move(config);
}

// The suffix is joined without a separator: "quiz" becomes "quiztesting" in debug.
std::string ConfigBase::GetMatchServerAppName() const {
    return debug ? matchServerApp + "testing" : matchServerApp;
}

// An empty menuSceneName allows syncing in every scene; otherwise the active scene's name has to
// match it exactly.
bool ConfigBase::IsSyncEnabledInCurrentScene() const {
    return menuSceneName.empty() || engine::SceneManager::ActiveSceneName() == menuSceneName;
}

// All three conditions are needed, so a playerId left in the asset has no effect here outside the
// editor.
bool ConfigBase::isFakePlayerIdOn() const {
    return engine::Application::IsEditor() && fakePlayerId && !playerId.empty();
}

std::string ConfigBase::GetSuggestionUrl(const std::string& playerName, const std::string& appName,
                                         const std::string& pid) const {
    return PageUrl(suggestionUrl, playerName, appName, pid);
}

std::string ConfigBase::GetBugReportUrl(const std::string& playerName, const std::string& appName,
                                        const std::string& pid) const {
    return PageUrl(bugReportUrl, playerName, appName, pid);
}

// A key missing from the asset leaves the member at its default from the header. A new field needs
// its own line here, or LoadInto reports its key as unknown and the value is ignored.
void ConfigBase::ReadJson(const AssetReader& r) {
    r.Read("facebookAppPlayerSuffix", facebookAppPlayerSuffix);
    r.Read("fakeFacebookPlayerId", fakeFacebookPlayerId);
    r.Read("useFakeFacebookPlayerId", useFakeFacebookPlayerId);
    r.Read("debug", debug);
    r.Read("useProfilePictureInMultiplayer", useProfilePictureInMultiplayer);
    r.Read("fakePlayerId", fakePlayerId);
    r.Read("playerId", playerId);
    r.ReadObject("servicesApiConfig", [this](const AssetReader& api) {
        api.Read("baseURL", servicesApiConfig.baseURL);
        api.Read("publicKey", servicesApiConfig.publicKey);
        api.Read("privateKey", servicesApiConfig.privateKey);
    });
    r.Read("facebookAppId", facebookAppId);
    r.Read("facebookLoginPermissions", facebookLoginPermissions);
    r.Read("facebookDisplayName", facebookDisplayName);
    r.Read("disableFacebookLoginIOS", disableFacebookLoginIOS);
    r.Read("facebookTestAccessToken", facebookTestAccessToken);
    r.Read("socialLoginStandIn", socialLoginStandIn);
    r.Read("cloudSyncTimeDelay", cloudSyncTimeDelay);
    r.Read("cloudSyncTimeDelayWhenRequestFails", cloudSyncTimeDelayWhenRequestFails);
    r.Read("maxSyncFrequency", maxSyncFrequency);
    r.Read("adsMaterial", adsMaterial);
    r.Read("styleName", styleName);
    r.Read("appName", appName);
    r.Read("inAppAdsName", inAppAdsName);
    r.Read("matchServerUrl", matchServerUrl);
    r.Read("matchServerApp", matchServerApp);
    r.Read("maxDisconnects", maxDisconnects);
    r.Read("rankingsServerUrl", rankingsServerUrl);
    r.Read("rankingsApp", rankingsApp);
    r.Read("iosAppId", iosAppId);
    r.Read("activeConfig", activeConfig);
    r.Read("useHttpsForAdBundles", useHttpsForAdBundles);
    r.Read("adBundleServer", adBundleServer);
    r.Read("activeConfigIOS", activeConfigIOS);
    r.Read("activeConfigWinRT", activeConfigWinRT);
    r.Read("leaderboardId", leaderboardId);
    r.Read("canUseRate", canUseRate);
    r.Read("gameCenterAvailable", gameCenterAvailable);
    r.Read("rateProvider", rateProvider);
    r.Read("inAppAvailable", inAppAvailable);
    r.Read("useGiftiz", useGiftiz);
    r.Read("canUseFacebook", canUseFacebook);
    r.Read("menuSceneName", menuSceneName);
    // The last argument matches the number of enumerators, here 4 for the values 0 to 3, so it has
    // to change along with the enum.
    r.ReadEnum("cloudSyncType", cloudSyncType, 4);
    r.Read("gameCenterCategory", gameCenterCategory);
    r.Read("mopubId", mopubId);
    r.Read("suggestionUrl", suggestionUrl);
    r.Read("bugReportUrl", bugReportUrl);
    r.Read("couponUrl", couponUrl);
    r.ReadEnum("socialProvider", socialProvider, 2);
    r.ReadEnum("inAppProvider", inAppProvider, 2);
    r.Read("interstitialAdId", interstitialAdId);
    r.Read("amazonAppKey", amazonAppKey);
    r.Read("noAdsOnPromotionDay", noAdsOnPromotionDay);
    r.Read("promotionCoins", promotionCoins);
    r.Read("promotionStart", promotionStart);
    r.Read("promotionEnd", promotionEnd);
    r.Read("promotionMessage", promotionMessage);
    r.Read("notificationLatestTime", notificationLatestTime);
    r.Read("notificationEarliestTime", notificationEarliestTime);
    r.Read("masterMixer", masterMixer);
    r.Read("minAudioVal", minAudioVal);
    r.Read("maxAudioVal", maxAudioVal);
    r.Read("initialVolumeLevel", initialVolumeLevel);
    r.Read("facebookError", facebookError);
    r.Read("multiplayerSkillPointsScale", multiplayerSkillPointsScale);
    r.Read("multiplayerSkillPointsOffset", multiplayerSkillPointsOffset);
    r.Read("coinsCap", coinsCap);
    r.Read("tokensCap", tokensCap);
    r.Read("qzDollarsCap", qzDollarsCap);
    r.Read("eloCap", eloCap);
    r.Read("freeCoins", freeCoins);
    r.Read("coinsForLike", coinsForLike);
    r.Read("appNameForDisplay", appNameForDisplay);
    r.ReadEnum("freeCoinsCurrencyType", freeCoinsCurrencyType, 3);

    // Runs before ApplySecrets, so it sees only what the asset itself carries. It only warns: the
    // values stay in use unless the secrets replace them.
    if (!servicesApiConfig.publicKey.empty() || !servicesApiConfig.privateKey.empty() ||
        !facebookTestAccessToken.empty())
        engine::Log::Warning(r.Context() +
                             " carries keys or tokens; they belong in the deployment's secrets file");
}

// Reads fields that ReadJson reads too, so a value given here wins over the asset's.
void ConfigBase::ReadSecrets(const AssetReader& r) {
    // The members are read one by one: a section with only privateKey keeps the asset's baseURL
    // and publicKey.
    r.ReadObject("servicesApiConfig", [this](const AssetReader& api) {
        api.Read("baseURL", servicesApiConfig.baseURL);
        api.Read("publicKey", servicesApiConfig.publicKey);
        api.Read("privateKey", servicesApiConfig.privateKey);
    });
    r.Read("facebookTestAccessToken", facebookTestAccessToken);
    r.Read("socialLoginStandIn", socialLoginStandIn);
    r.Read("amazonAppKey", amazonAppKey);
    r.Read("matchServerUrl", matchServerUrl);
    r.Read("couponUrl", couponUrl);
}
