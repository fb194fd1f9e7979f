#pragma once
#include <memory>
#include <vector>

#include "foundation/ConfigAsset.h"

// The preset ball looks of computer opponents ("SinglePlayerBocceConfig"): for each preset, the look of
// every ball part.
class SinglePlayerBocceConfig : public ConfigAsset {
public:
    static constexpr const char* kResourceName = "SinglePlayerBocceConfig";

    struct BoccePartInfo {
        int lookIndex = 0;
        int type = 0;  // the ball part
        bool operator==(const BoccePartInfo&) const = default;
    };
    struct SingleplayerBocce {
        std::vector<BoccePartInfo> parts;
    };

    // Null while the asset is missing or unreadable.
    static const SinglePlayerBocceConfig* instance();
    static void SetInstanceForTests(std::unique_ptr<SinglePlayerBocceConfig> config);

    // The preset at the index taken modulo the number of presets; null when there are none.
    const SingleplayerBocce* GetPreset(int index) const;

    void ReadJson(const AssetReader& reader) override;

    std::vector<SingleplayerBocce> bocce;
};
