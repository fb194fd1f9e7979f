#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class DialogueActor;
class DialogueTree;

// The text of a line or of an option; it lives as long as its tree's nodes.
struct Statement {
    std::string text;
};

// A character says a line; Continue moves the tree on to its next node.
struct SpeechEvent {
    DialogueActor* actor = nullptr;
    const Statement* statement = nullptr;
    std::function<void()> Continue;
};

// The player chooses: the options in order, each with its index; SelectOption takes the chosen index.
struct OptionsEvent {
    std::vector<std::pair<const Statement*, int>> options;
    std::function<void(int)> SelectOption;
};

// The named-event bus of the dialogue runtime. A subscriber registers a handler per event name and is
// called with the event's argument (a speech or options event is shared, so a listener may keep it); events
// are "OnDialogueStarted" and "OnDialogueFinished" (the tree), "OnDialoguePaused" (the tree),
// "OnActorSpeaking" (a speech) and "OnDialogueOptions" (options). Handlers may subscribe, unsubscribe and
// raise events while they run. The bus empties when the engine resets.
class DialogueEvents {
public:
    using Argument = std::variant<std::monostate, DialogueTree*, std::shared_ptr<const SpeechEvent>,
                                  std::shared_ptr<const OptionsEvent>>;
    using Handler = std::function<void(const Argument&)>;

    static constexpr std::string_view kStarted = "OnDialogueStarted";
    static constexpr std::string_view kFinished = "OnDialogueFinished";
    static constexpr std::string_view kPaused = "OnDialoguePaused";
    static constexpr std::string_view kSpeaking = "OnActorSpeaking";
    static constexpr std::string_view kOptions = "OnDialogueOptions";

    static void Subscribe(const void* subscriber, std::string_view event, Handler handler);
    // Every event of the subscriber.
    static void UnsubscribeAll(const void* subscriber);
    // Each handler subscribed when the event is raised and still subscribed when its turn comes.
    static void Raise(std::string_view event, const Argument& argument);
    static int SubscriptionCount(const void* subscriber);
};

}  // namespace engine
