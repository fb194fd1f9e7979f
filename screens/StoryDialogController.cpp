/*
 * Plays a mission's story scene and passes its lines to the speech panels. ShowWithAchivement
 * picks the dialogue tree and may push the screen; OnEnable subscribes to the dialogue events and
 * starts the tree. Each speaking event goes to the panel of its actor, and taps go to the panel in
 * use. The tree's end and OnSkip both lead to OnDialogueFinished, where finished_ lets the closing
 * steps run once per showing.
 */
#include "screens/StoryDialogController.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/dialogue/DialogueActor.h"
#include "engine/dialogue/DialogueTree.h"
#include "foundation/QZ.h"
#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "profile/screens/AchivementDialogUI.h"
#include "profile/QZStoryAchivementBase.h"
#include "screens/ChoiceUI.h"
#include "screens/Conversations.h"
#include "screens/StoryActor.h"
#include "ui/MainNavigationManager.h"

namespace {
void PopScreen() {
    if (NavigationManager* nav = NavigationManager::instance.get()) nav->Pop(false, true);
}
}  // namespace

void StoryDialogController::ShowWithAchivement(QZStoryAchivementBase* mission, bool report, bool push,
                                               bool first) {
    if (!mission) return;
    // The mission is reported even when no conversation is found for it and nothing is shown.
    mission->ReportAll();
    engine::DialogueTree* tree =
        conversations ? conversations->GetDialogueTreeForAchivement(*mission) : nullptr;
    if (!tree) return;
    // Set before the push, because OnEnable reads `dialogue` and leaves the screen when there is
    // none.
    dialogue = tree;
    achivement = mission;
    reportAchivement = report;
    firstView = first;
    if (push)
        if (NavigationManager* nav = NavigationManager::instance.get()) nav->Push(this, true);
    QZ::ChangeText(title, mission->name);
}

void StoryDialogController::OnEnable() {
    auto* menu = dynamic_cast<MainNavigationManager*>(NavigationManager::instance.get());
    // With a navigation manager of another type the cast gives null, and the scene plays without
    // this check.
    if (menu && !menu->CheckIfStoryNeedsToContinue()) {
        NavigationManager::PopIfOnTop(gameObject());
        return;
    }
    // Nothing to play (no mission with a scene yet).
    if (!dialogue) {
        NavigationManager::PopIfOnTop(gameObject());
        return;
    }
    lookedAtParts = 0;
    skipped = false;
    // Unsubscribed before the stop: stopping a tree raises its end, which would otherwise close
    // the screen that is just opening.
    engine::DialogueEvents::UnsubscribeAll(this);
    dialogue->StopDialogue();
    Subscribe();
    talkingActor = nullptr;
    storyActor = nullptr;
    // The state is reset before StartDialogue, since the first line may arrive during that call
    // and already set the actor and the count.
    finished_ = false;
    dialogue->StartDialogue();
    Ads::instance().hideBanner(true);
}

void StoryDialogController::Subscribe() {
    using engine::DialogueEvents;
    // The callbacks test this reference before each use, so an event does not reach a controller
    // that is gone.
    engine::Ref<StoryDialogController> self(this);
    DialogueEvents::Subscribe(this, DialogueEvents::kSpeaking, [self](const DialogueEvents::Argument& a) {
        if (auto* event = std::get_if<std::shared_ptr<const engine::SpeechEvent>>(&a); event && self)
            self->OnActorSpeaking(*event);
    });
    DialogueEvents::Subscribe(this, DialogueEvents::kStarted, [self](const DialogueEvents::Argument& a) {
        if (auto* tree = std::get_if<engine::DialogueTree*>(&a); tree && self) self->OnDialogueStarted(*tree);
    });
    DialogueEvents::Subscribe(this, DialogueEvents::kFinished, [self](const DialogueEvents::Argument&) {
        if (self) self->OnDialogueFinished();
    });
    DialogueEvents::Subscribe(this, DialogueEvents::kPaused, [self](const DialogueEvents::Argument&) {
        if (self) self->OnDialoguePaused();
    });
    DialogueEvents::Subscribe(this, DialogueEvents::kOptions, [self](const DialogueEvents::Argument& a) {
        if (auto* event = std::get_if<std::shared_ptr<const engine::OptionsEvent>>(&a); event && self)
            self->OnDialogueOptions(*event);
    });
}

void StoryDialogController::OnDisable() {
    engine::DialogueEvents::UnsubscribeAll(this);
    // A scene opened again counts as a first view only if ShowWithAchivement says so.
    firstView = false;
}

bool StoryDialogController::isPlaying() const {
    return !finished_ && dialogue && dialogue->isRunning();
}

// The first panel serves an actor without a setup and also one whose side has no entry. The result
// is null for an empty list or an entry without a panel.
StoryActor* StoryDialogController::PanelFor(const engine::DialogueActor& actor) const {
    if (actors.empty()) return nullptr;
    if (const auto* setup = actor.GetComponent<QZActorSetup>())
        for (const ActorDef& def : actors)
            if (def.actor == setup->actor) return def.storyActor.get();
    return actors.front().storyActor.get();
}

void StoryDialogController::OnActorSpeaking(std::shared_ptr<const engine::SpeechEvent> event) {
    if (!event) return;
    ++lookedAtParts;
    bool changed = false;
    // Lines by A, A and B give `changed` as true, false, true. The old panel hides before the new
    // one is looked up, so two actors sharing a panel still get a fresh entrance each.
    if (event->actor != talkingActor.get()) {
        if (StoryActor* panel = storyActor.get()) panel->Hide();
        talkingActor = event->actor;
        storyActor = event->actor ? PanelFor(*event->actor) : nullptr;
        changed = true;
    }
    if (StoryActor* panel = storyActor.get()) panel->OnActorSpeaking(std::move(event), changed);
}

void StoryDialogController::OnDialogueOptions(std::shared_ptr<const engine::OptionsEvent> event) {
    if (ChoiceUI* choices = choiceUI.get()) choices->ShowChoices(std::move(event));
}

void StoryDialogController::OnDialogueFinished() {
    // Stopping the tree on a skip raises its end again; one showing ends once.
    if (finished_) return;
    finished_ = true;
    StopAllRoutines();
    if (StoryActor* panel = storyActor.get()) {
        panel->Hide();
        if (ChoiceUI* choices = choiceUI.get()) choices->gameObject()->SetActive(false);
    }
    storyActor = nullptr;
    // With an achievement to show, the pop waits for that dialog's callback; otherwise the screen
    // closes at once.
    if (reportAchivement && achivement && achivementUI) {
        achivementUI->ShowAchivement(*achivement, [] { PopScreen(); });
    } else {
        PopScreen();
    }
    if (firstView && achivement)
        if (Analytics* analytics = Analytics::instance())
            analytics->ReportStoryShow(*achivement, skipped, lookedAtParts);
}

void StoryDialogController::OnClick() {
    if (StoryActor* panel = storyActor.get()) panel->OnClick();
}

void StoryDialogController::OnSkip() {
    if (finished_) return;
    // Set before the stop, whose end event can run OnDialogueFinished inside that call. The direct
    // call below then returns at finished_; it does the closing itself when there is no tree to
    // raise the event.
    skipped = true;
    if (engine::DialogueTree* tree = dialogue.get()) tree->StopDialogue();
    OnDialogueFinished();
}
