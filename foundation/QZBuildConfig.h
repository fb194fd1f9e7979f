#pragma once
#include <string>
#include <vector>

#include "foundation/ConfigAsset.h"

// Settings of the build tooling; the game itself never loads this asset. The analytics keys are
// deployment secrets and live only in the deployment's copy of the asset.
class QZBuildConfig : public ConfigAsset {
public:
    enum class BuildPlatform { Unknown = 0, GooglePlay = 1, Amazon = 2, IOS = 3, WinPhone8 = 4, Metro = 5 };

    class GameAnalyticsKeys {
    public:
        BuildPlatform platform = BuildPlatform::Unknown;
        std::string gameKey;
        std::string secretKey;
    };

    // The first keys of that platform, or null.
    const GameAnalyticsKeys* gameAnalyticsKeysForPlatform(BuildPlatform platform) const;
    static std::string FacebookAppId();

    void ReadJson(const AssetReader& reader) override;

    std::vector<std::string> scenesToBuild;
    std::vector<std::string> optionalScenesToBuild;
    std::vector<std::string> standaloneScenesToBuild;
    std::vector<GameAnalyticsKeys> gameAnalytics;
    BuildPlatform buildPlatform = BuildPlatform::Unknown;
    BuildPlatform activeBuildPlatform = BuildPlatform::Unknown;
    bool enableProfiler = false;
};
