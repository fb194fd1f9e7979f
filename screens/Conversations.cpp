/*
 * A linear scan in list order; a match whose dialogue is empty ends the search with null too.
 */
#include "screens/Conversations.h"

#include "engine/dialogue/DialogueTree.h"
#include "profile/QZStoryAchivementBase.h"

engine::DialogueTree* Conversations::GetDialogueTreeForAchivement(
    const QZStoryAchivementBase& mission) const {
    for (const Story& story : stories)
        if (story.achivementId == mission.index) return story.dialogue.get();
    return nullptr;
}
