/*
 * Fills the build settings from a JSON asset and finds analytics keys by a linear scan over the
 * platforms.
 */
#include "foundation/QZBuildConfig.h"

#include "foundation/AssetReader.h"
#include "foundation/ConfigBase.h"

const QZBuildConfig::GameAnalyticsKeys* QZBuildConfig::gameAnalyticsKeysForPlatform(
    BuildPlatform platform) const {
    // The result points into gameAnalytics, so it must not be kept across a ReadJson, which
    // refills that list.
    for (const auto& keys : gameAnalytics)
        if (keys.platform == platform) return &keys;
    return nullptr;
}

std::string QZBuildConfig::FacebookAppId() {
    return ConfigBase::instance().facebookAppId;
}

void QZBuildConfig::ReadJson(const AssetReader& r) {
    r.Read("scenesToBuild", scenesToBuild);
    r.Read("optionalScenesToBuild", optionalScenesToBuild);
    r.Read("standaloneScenesToBuild", standaloneScenesToBuild);
    // Entries are appended below; without the clear, a second read would add to the old keys.
    gameAnalytics.clear();
    r.ReadObjectList("gameAnalytics", [this](const AssetReader& e) {
        GameAnalyticsKeys keys;
        e.ReadEnum("platform", keys.platform, 6);
        e.Read("gameKey", keys.gameKey);
        e.Read("secretKey", keys.secretKey);
        gameAnalytics.push_back(std::move(keys));
    });
    r.ReadEnum("buildPlatform", buildPlatform, 6);
    r.ReadEnum("activeBuildPlatform", activeBuildPlatform, 6);
    r.Read("enableProfiler", enableProfiler);
}
