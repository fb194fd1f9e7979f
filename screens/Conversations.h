#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class QZStoryAchivementBase;

// Which dialogue scene introduces which story mission. A scene is named by its dialogue tree until the
// dialogue player exists.
class Conversations : public engine::Component {
public:
    struct Story {
        int32_t achivementId = 0;
        std::string dialogue;
    };

    std::vector<Story> stories;

    // The tree of the first story whose id is the mission's index; none when there is none.
    std::optional<std::string> GetDialogueTreeForAchivement(const QZStoryAchivementBase& mission) const;
};
