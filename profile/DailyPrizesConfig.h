#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/ConfigAsset.h"

// The daily prizes by the number of consecutive days already collected, and the least wait between two.
class DailyPrizesConfig : public ConfigAsset {
public:
    static constexpr const char* kResourceName = "DailyPrizesConfig";

    struct Prize {
        std::string spriteName;
        int prize = 0;  // coins
    };

    // Null when the asset is missing (logged once).
    static const DailyPrizesConfig* instance();
    static void SetInstanceForTests(std::unique_ptr<DailyPrizesConfig> config);

    // The prize of that streak day, the last one repeating; null when the table is empty.
    const Prize* PrizeForConsecutiveDays(int consecutiveDays) const;

    void Validate() const;
    void ReadJson(const AssetReader& reader) override;

    int minTimeHours = 0;
    std::vector<Prize> prizes;
};
