#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/dialogue/DialogueEvents.h"

namespace engine {

class DialogueActor;

// A dialogue: its characters and its nodes, walked from node 0. A node is a line said by one of the
// characters, or a choice among options; each goes on to a node by index, and a next index outside the
// nodes ends the dialogue.
class DialogueTree : public Component {
public:
    static constexpr int kEnd = -1;

    struct Option {
        Statement statement;
        int next = kEnd;
    };
    struct Node {
        // Index into actors; a line whose character is missing is skipped.
        int actor = kEnd;
        Statement statement;
        // Non-empty: a choice, and `statement` and `actor` are not used.
        std::vector<Option> options;
        int next = kEnd;
    };

    std::vector<Ref<DialogueActor>> actors;
    std::vector<Node> nodes;

    // Raises the started event and the first step; a running dialogue starts over.
    void StartDialogue();
    // A running dialogue ends and raises its finished event; otherwise nothing.
    void StopDialogue();
    // A running dialogue ends and raises its paused event; otherwise nothing.
    void PauseDialogue();
    bool isRunning() const { return running_; }

    // Nodes from JSON: a list of objects {"id", "actor" (a character's name), "text", "next"} for lines and
    // {"id", "options": [{"text", "next"}]} for choices. "next" names a node by its id, "end" ends the
    // dialogue, and an absent "next" goes on to the following node in the list. Replaces the nodes; on an
    // error (a bad value, an unknown id or character) leaves them unchanged, says why and gives false.
    bool ReadNodes(const nlohmann::json& list, std::string& error);

protected:
    void OnDestroy() override;

private:
    void Enter(int index);
    void End(std::string_view event);
    // The walk's step: callbacks of an older step do nothing.
    uint64_t step_ = 0;
    bool running_ = false;
    // The event of the current step, kept for its callbacks' lifetime.
    std::shared_ptr<SpeechEvent> speech_;
    std::shared_ptr<OptionsEvent> options_;
};

}  // namespace engine
