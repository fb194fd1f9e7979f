#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/dialogue/DialogueEvents.h"

namespace engine {
class Label;
class Sprite;
class SceneObject;
}  // namespace engine

// One speech panel of the story scenes (left, right or centre): the speaker's name and portrait and the
// line typed out letter by letter. A tap while typing shows the whole line; a tap once it is shown goes
// on. Taps during the entrance of a new speaker are ignored.
class StoryActor : public engine::Component {
public:
    // Before the first letter, after the last.
    static constexpr float kLinePause = 0.25f;
    static constexpr float kLetterTime = 0.05f;
    // More after a sentence's end ("!", "." or "?") and after a comma.
    static constexpr float kSentencePause = 0.5f;
    static constexpr float kCommaPause = 0.1f;
    static constexpr float kEntranceTime = 0.25f;

    engine::Ref<engine::Label> text;
    engine::Ref<engine::Label> name;
    // May be absent.
    engine::Ref<engine::Sprite> actorSprite;
    engine::Ref<engine::Sprite> textBackground;
    // The go-on hint.
    engine::Ref<engine::SceneObject> continueWidget;
    // The line being shown; none between lines. A display reads both (a line being typed shows whole):
    // their changes raise the scene changes.
    std::shared_ptr<const engine::SpeechEvent> speech;
    bool speechDone = false;
    // Taps are taken.
    bool actorShown = false;
    bool initialized = false;

    // Once: the panel hides itself.
    void Init();
    void OnActorSpeaking(std::shared_ptr<const engine::SpeechEvent> event, bool changed);
    void OnClick();
    void Hide();
    // The whole line of the current speech ("" without one).
    std::string Line() const;

protected:
    void Awake() override { Init(); }

private:
    engine::Routine Entrance(std::string line);
    engine::Routine Typewriter(std::string line);
    void SpeechDone();
};
