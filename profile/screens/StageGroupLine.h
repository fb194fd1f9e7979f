#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class PlayerCareerStageDefinition_StageGroupDefinition;

// The frame of one region of the career map: its name over a line as wide as the map, with an edge
// at each end reaching up to the next region.
class StageGroupLine : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Sprite> line;
    engine::Ref<engine::Sprite> leftEdge;
    engine::Ref<engine::Sprite> rightEdge;
    int32_t additionalWidth = 300;  // on each side of the stages
    int32_t sizeQuant = 32;         // the line's width is a multiple of it

    void Init(const PlayerCareerStageDefinition_StageGroupDefinition& group, int minx, int maxx,
              float height);
};
