#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class DialogueTree;
}
class QZStoryAchivementBase;

// Which dialogue tree introduces which story mission.
class Conversations : public engine::Component {
public:
    struct Story {
        int32_t achivementId = 0;
        engine::Ref<engine::DialogueTree> dialogue;
    };

    std::vector<Story> stories;

    // The tree of the first story whose id is the mission's index; null when there is none.
    engine::DialogueTree* GetDialogueTreeForAchivement(const QZStoryAchivementBase& mission) const;
};
