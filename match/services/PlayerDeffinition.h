#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/ConfigAsset.h"
#include "foundation/GaussDistribution.h"

// Opponent definitions with normal-distributed skills (asset "Players"). Nothing in the game reads them.
class PlayerDeffinition : public ConfigAsset {
public:
    static constexpr const char* kResourceName = "Players";

    struct PlayerDef {
        std::string name;
        int flag = 0;
        int racketIndex = 0;
        int shoeIndex = 0;
        GaussParamsExtended timing;
        GaussParamsExtended reactionTime;
        GaussParamsExtended horizontalPosition;
        GaussParamsExtended spinInfluence;
        GaussParamsExtended spinReactionTime;
        GaussParamsExtended chanceSpin;
        GaussParamsExtended spinStrength;
        float speedFactor = 1;
        float powerFactor = 1;
    };

    std::vector<PlayerDef> players;
    float maxTiming = 0;
    float maxReactionTime = 0;
    float maxHorizontalPosition = 0;

    // Loaded and set up on first use; null while the asset is missing or unreadable.
    static const PlayerDeffinition* instance();
    // Tests: uses `definitions` (set up at once) until the engine is reset.
    static void SetInstanceForTests(std::unique_ptr<PlayerDeffinition> definitions);

    // The maxima of the shown values of timing, reaction time and horizontal position over all players.
    void Init();
    // The definition at the index clamped into the list; null for an empty list.
    const PlayerDef* definitionForIndex(int index) const;

    void ReadJson(const AssetReader& reader) override;
};
