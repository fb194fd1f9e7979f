#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/dialogue/DialogueEvents.h"
#include "screens/QZActorSetup.h"
#include "ui/UILayer.h"

namespace engine {
class DialogueActor;
class DialogueTree;
class Label;
}  // namespace engine
class AchivementDialogUI;
class ChoiceUI;
class Conversations;
class QZStoryAchivementBase;
class StoryActor;

// The story screen: plays the dialogue scene of a mission, its characters speaking in their panels and
// the player answering from the choice list, and then states the mission's goal. In the menu scene it
// only ever plays the first mission that was never introduced, and closes when there is none.
class StoryDialogController : public UILayer {
public:
    struct ActorDef {
        QZActorSetup::Actor actor = QZActorSetup::Actor::LeftActor;
        engine::Ref<StoryActor> storyActor;
    };

    engine::Ref<ChoiceUI> choiceUI;
    engine::Ref<AchivementDialogUI> achivementUI;
    engine::Ref<Conversations> conversations;
    engine::Ref<engine::Label> title;
    // The speech panels by slot; the first takes characters without a slot of their own.
    std::vector<ActorDef> actors;
    engine::Ref<engine::DialogueTree> dialogue;
    engine::Ref<engine::DialogueActor> talkingActor;
    engine::Ref<StoryActor> storyActor;
    // Not owned: the story asset keeps its missions for the process.
    QZStoryAchivementBase* achivement = nullptr;
    bool reportAchivement = false;
    bool firstView = false;
    // Lines shown in this showing.
    int lookedAtParts = 0;
    bool skipped = false;

    // Marks the mission introduced; with a scene for it, remembers both and (push) opens the screen.
    void ShowWithAchivement(QZStoryAchivementBase* mission, bool reportAchivement, bool push, bool firstView);
    // A tap on the scene.
    void OnClick();
    void OnSkip();

    void OnActorSpeaking(std::shared_ptr<const engine::SpeechEvent> event);
    void OnDialogueOptions(std::shared_ptr<const engine::OptionsEvent> event);
    void OnDialogueStarted(engine::DialogueTree*) {}
    void OnDialoguePaused() { OnDialogueFinished(); }
    // The end of a showing: the mission dialog (when reporting), whose button closes the screen; else the
    // screen closes at once. Runs once per showing.
    void OnDialogueFinished();
    // A scene is being played: started and not finished.
    bool isPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    StoryActor* PanelFor(const engine::DialogueActor& actor) const;
    void Subscribe();

    bool finished_ = true;
};
