#pragma once
#include <string_view>
#include <vector>

#include "foundation/AssetSingleton.h"
#include "profile/PlayerCareerStageDefinition.h"

// The career's stages ("PlayerCareerStages"): the main stages in map order, the optional stages that hang
// off other stages, and the named regions of the map. Loaded once and kept for the process, so matches
// may hold its stages as their events delegate.
class PlayerCareerStages : public AssetSingleton<PlayerCareerStages> {
public:
    static constexpr std::string_view kSingletonName = "PlayerCareerStages";
    using PlayerCareerStageId = PlayerCareerStages_PlayerCareerStageId;
    using ListType = PlayerCareerStageId::ListType;
    using StageGroupId = PlayerCareerStages_StageGroupId;
    using StageDefinition = PlayerCareerStageDefinition::StageDefinition;
    using StageGroupDefinition = PlayerCareerStageDefinition::StageGroupDefinition;

    std::vector<StageDefinition> stages;
    std::vector<StageDefinition> optionalStages;
    std::vector<StageGroupDefinition> stageGroups;

    // Numbers the stages and points them at the asset.
    void Init() override;
    void ReadJson(const AssetReader& reader) override;

    // The main stage at maxStageReached, the last one once all are passed; null without stages.
    const StageDefinition* CurrentStage() const;
};
