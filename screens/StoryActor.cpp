/*
 * Shows a speech event in one panel and carries the taps on it. OnActorSpeaking resets the panel,
 * then starts Entrance for a new speaker or Typewriter for the same one; Entrance runs on into
 * Typewriter, which ends in SpeechDone. OnClick reads actorShown and speechDone to choose between
 * ignoring the tap, completing the line and going on.
 */
#include "screens/StoryActor.h"

#include <utility>

#include "engine/core/SceneChanges.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/dialogue/DialogueActor.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"
#include "screens/QZActorSetup.h"
#include "ui/UITools.h"

namespace {

// Waits until `due` seconds of scaled time have passed since `start`. The waits of a line add up to the
// line's time, whatever the frame length.
engine::Routine Until(double start, double due) {
    // A hair of slack for the float sums of frame times.
    while (engine::Time::TimeSinceStart() - start < due - 1e-4) co_yield engine::NextFrame{};
}

}  // namespace

void StoryActor::Init() {
    // Awake and OnActorSpeaking both come here. Without the flag, an Awake that follows the
    // panel's activation for its first line would hide it again.
    if (initialized) return;
    initialized = true;
    gameObject()->SetActive(false);
}

void StoryActor::Hide() {
    StopAllRoutines();
    gameObject()->SetActive(false);
    speech.reset();
    engine::SceneChanges::Raise();
}

std::string StoryActor::Line() const {
    return speech && speech->statement ? speech->statement->text : std::string();
}

void StoryActor::OnActorSpeaking(std::shared_ptr<const engine::SpeechEvent> event, bool changed) {
    Init();
    speechDone = false;
    actorShown = !changed;
    speech = std::move(event);
    engine::SceneChanges::Raise();

    gameObject()->SetActive(true);
    if (engine::SceneObject* hint = continueWidget.get()) hint->SetActive(false);
    // The routine of an earlier line would go on writing into the same label.
    StopAllRoutines();
    UITools::ChangeText(text.get(), std::string());

    const engine::DialogueActor* actor = speech ? speech->actor : nullptr;
    const QZActorSetup* setup = actor ? actor->GetComponent<QZActorSetup>() : nullptr;
    // An actor without a setup still shows its name; the name is empty with no actor or with
    // hideName.
    const std::string shownName = !actor || (setup && setup->hideName) ? std::string() : actor->actorName();
    if (engine::Sprite* portrait = actorSprite.get()) {
        const bool withPortrait = setup && !setup->spriteName.empty();
        if (withPortrait) portrait->SetSpriteName(setup->spriteName);
        portrait->gameObject()->SetActive(withPortrait);
    }
    UITools::ChangeText(name.get(), shownName);
    if (engine::Sprite* background = textBackground.get(); background && actor)
        background->SetColor(actor->dialogueColor);

    if (changed)
        StartRoutine(Entrance(Line()));
    else
        StartRoutine(Typewriter(Line()));
}

engine::Routine StoryActor::Entrance(std::string line) {
    engine::Transform& panel = transform();
    // Flat in height and full in width, so the panel unfolds vertically.
    panel.SetLocalScale({1, 0, 1});
    gameObject()->SetActive(true);
    engine::TweenScale::Begin(gameObject(), kEntranceTime, engine::Vector3::one());
    co_yield engine::WaitForSeconds{kEntranceTime};
    co_yield Typewriter(std::move(line));
}

engine::Routine StoryActor::Typewriter(std::string line) {
    actorShown = true;
    std::string shown;
    UITools::ChangeText(text.get(), shown);
    const double start = engine::Time::TimeSinceStart();
    // Due times count from `start`, not from the previous letter, so late frames do not add up.
    // For "Hi." the waits end at 0.25, 0.30, 0.35, 0.90 (0.05 for the full stop and 0.5 for the
    // sentence) and 1.15, when SpeechDone runs.
    double due = kLinePause;
    co_yield Until(start, due);
    for (char c : line) {
        shown += c;
        UITools::ChangeText(text.get(), shown);
        due += kLetterTime;
        if (c == '!' || c == '.' || c == '?') due += kSentencePause;
        if (c == ',') due += kCommaPause;
        co_yield Until(start, due);
    }
    due += kLinePause;
    co_yield Until(start, due);
    SpeechDone();
}

void StoryActor::SpeechDone() {
    speechDone = true;
    engine::SceneChanges::Raise();
    engine::SceneObject* hint = continueWidget.get();
    if (!hint) return;
    hint->SetActive(true);
    // Invisible first, so the hint fades in.
    if (auto* widget = hint->GetComponent<engine::Widget>()) widget->SetAlpha(0);
    engine::TweenAlpha::Begin(hint, 0.1f, 1);
}

void StoryActor::OnClick() {
    if (!actorShown || !speech) return;
    if (speechDone) {
        // Held here: going on replaces the tree's event.
        std::shared_ptr<const engine::SpeechEvent> done = std::move(speech);
        // Cleared before Continue, which may bring the next line at once: clearing afterwards
        // would wipe the new event.
        speech.reset();
        engine::SceneChanges::Raise();
        if (done->Continue) done->Continue();
        return;
    }
    // Stopping the typing also keeps the routine from reaching SpeechDone a second time.
    StopAllRoutines();
    UITools::ChangeText(text.get(), Line());
    SpeechDone();
}
