#include "screens/Conversations.h"

#include "profile/QZStoryAchivementBase.h"

std::optional<std::string> Conversations::GetDialogueTreeForAchivement(
    const QZStoryAchivementBase& mission) const {
    for (const Story& story : stories)
        if (story.achivementId == mission.index) return story.dialogue;
    return std::nullopt;
}
