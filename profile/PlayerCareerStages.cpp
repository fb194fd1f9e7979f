/*
 * Fills the career's lists from JSON and then numbers each stage within its own list and points it
 * back at this object. Init must follow ReadJson, since it reaches just the stages already in the
 * lists.
 */
#include "profile/PlayerCareerStages.h"

#include <algorithm>

#include "foundation/AssetReader.h"
#include "profile/PlayerCareer.h"

void PlayerCareerStages::Init() {
    for (size_t i = 0; i < stages.size(); ++i) stages[i].Init(static_cast<int32_t>(i), this);
    for (size_t i = 0; i < optionalStages.size(); ++i) {
        optionalStages[i].Init(static_cast<int32_t>(i), this);
        optionalStages[i].isOptional = true;
    }
}

void PlayerCareerStages::ReadJson(const AssetReader& reader) {
    reader.ReadObjectList("stages", [this](const AssetReader& r) { stages.emplace_back().ReadJson(r); });
    reader.ReadObjectList("optionalStages",
                          [this](const AssetReader& r) { optionalStages.emplace_back().ReadJson(r); });
    reader.ReadObjectList("stageGroups",
                          [this](const AssetReader& r) { stageGroups.emplace_back().ReadJson(r); });
}

const PlayerCareerStages::StageDefinition* PlayerCareerStages::CurrentStage() const {
    if (stages.empty()) return nullptr;
    const int last = static_cast<int>(stages.size()) - 1;
    // A maxStageReached past the end stays on the last stage: with 5 stages, 5 is clamped to 4. A
    // negative one gives stage 0.
    return &stages[static_cast<size_t>(std::clamp(PlayerCareer::instance().maxStageReached(), 0, last))];
}
