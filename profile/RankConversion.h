#pragma once
#include <memory>
#include <vector>

#include "foundation/ConfigAsset.h"

// Maps the legacy score-based ranks of old records to levels of the level table, and back for display.
class RankConversion : public ConfigAsset {
public:
    static constexpr const char* kResourceName = "RankConversion";

    struct Mapping {
        int oldRank = 0;
        std::vector<int> subranks;  // ascending levels into which the legacy rank is divided
    };

    // Null when the asset is missing (logged once).
    static const RankConversion* instance();
    static void SetInstanceForTests(std::unique_ptr<RankConversion> conversion);

    const Mapping* FindNewMapping(int oldRank) const;
    const Mapping* FindOldMapping(int newLevel) const;
    int FindNewRank(int oldRank, float oldProgress) const;
    int FindOldRank(int newLevel) const;

    void Validate() const {}
    void ReadJson(const AssetReader& reader) override;

    std::vector<Mapping> map;
};
