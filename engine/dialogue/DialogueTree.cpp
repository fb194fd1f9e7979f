/*
 * Walks a list of dialogue nodes, raising one event at each stop and then waiting for that event's
 * callback. StartDialogue enters node 0; Enter raises a speech or an options event and returns,
 * and the callback in the event calls Enter again with the next index, until an index outside the
 * nodes leads to End. step_ guards this path: every start, visited node and end raises it, so a
 * callback made under an older number does nothing. ReadNodes fills the nodes from JSON and looks
 * characters up in actors, so actors must be filled first.
 */
#include "engine/dialogue/DialogueTree.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/dialogue/DialogueActor.h"

namespace engine {

void DialogueTree::StartDialogue() {
    if (running_) StopDialogue();
    running_ = true;
    ++step_;
    // running_ can't tell a restart from an untouched start, as both leave it true; the number
    // can, since each start raises step_.
    const uint64_t started = step_;
    DialogueEvents::Raise(DialogueEvents::kStarted, this);
    // A handler may have stopped or restarted it.
    if (running_ && step_ == started) Enter(0);
}

void DialogueTree::StopDialogue() {
    if (running_) End(DialogueEvents::kFinished);
}

void DialogueTree::PauseDialogue() {
    if (running_) End(DialogueEvents::kPaused);
}

void DialogueTree::OnDestroy() {
    // Raises no event, unlike End; the new step number makes callbacks that others still hold do
    // nothing.
    running_ = false;
    ++step_;
}

void DialogueTree::End(std::string_view event) {
    // The state changes before the event goes out, so a handler that calls StartDialogue finds a
    // stopped dialogue and causes no second end event.
    running_ = false;
    ++step_;
    DialogueEvents::Raise(event, this);
}

void DialogueTree::Enter(int index) {
    // Lines of missing characters are passed over; a bounded walk, so a loop of them can't hang.
    for (size_t hops = 0; hops <= nodes.size(); ++hops) {
        // kEnd (-1) leaves the loop here, and so does index 0 when there are no nodes; both then
        // reach End below.
        if (index < 0 || index >= static_cast<int>(nodes.size())) break;
        const Node& node = nodes[static_cast<size_t>(index)];
        ++step_;
        const uint64_t step = step_;
        Ref<DialogueTree> self(this);
        if (!node.options.empty()) {
            auto event = std::make_shared<OptionsEvent>();
            for (size_t i = 0; i < node.options.size(); ++i)
                event->options.emplace_back(&node.options[i].statement, static_cast<int>(i));
            event->SelectOption = [self, step, index](int option) {
                DialogueTree* tree = self.get();
                // The first accepted call moves step_ on through Enter, so calling the same
                // callback again returns here and a choice is taken only once.
                if (!tree || !tree->running_ || tree->step_ != step) return;
                const auto& choices = tree->nodes[static_cast<size_t>(index)].options;
                if (option < 0 || option >= static_cast<int>(choices.size())) return;
                tree->Enter(choices[static_cast<size_t>(option)].next);
            };
            // Stored before the raise, because a handler may choose at once and so run Enter
            // again, which stores the next event.
            options_ = event;
            DialogueEvents::Raise(DialogueEvents::kOptions, std::shared_ptr<const OptionsEvent>(event));
            return;
        }
        DialogueActor* actor = node.actor >= 0 && node.actor < static_cast<int>(actors.size())
                                   ? actors[static_cast<size_t>(node.actor)].get()
                                   : nullptr;
        if (!actor) {
            // No event is raised for a skipped line: if node 0 lacks its character and its next is
            // 1, the walk tries node 1 in the same call.
            index = node.next;
            continue;
        }
        auto event = std::make_shared<SpeechEvent>();
        event->actor = actor;
        event->statement = &node.statement;
        event->Continue = [self, step, next = node.next] {
            DialogueTree* tree = self.get();
            if (tree && tree->running_ && tree->step_ == step) tree->Enter(next);
        };
        speech_ = event;
        DialogueEvents::Raise(DialogueEvents::kSpeaking, std::shared_ptr<const SpeechEvent>(event));
        return;
    }
    End(DialogueEvents::kFinished);
}

bool DialogueTree::ReadNodes(const nlohmann::json& list, std::string& error) {
    if (!list.is_array()) {
        error = "the nodes are not a list";
        return false;
    }
    // All ids are gathered before any node is built, so a next may name a node further down the
    // list.
    std::map<std::string, int, std::less<>> ids;
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& node = list[i];
        if (!node.is_object()) {
            error = "node " + std::to_string(i) + " is not an object";
            return false;
        }
        if (auto id = node.find("id"); id != node.end()) {
            if (!id->is_string() || !ids.emplace(id->get<std::string>(), static_cast<int>(i)).second) {
                error = "node " + std::to_string(i) + " has a bad or repeated id";
                return false;
            }
        }
    }
    auto text = [](const nlohmann::json& object, std::string& out) {
        auto found = object.find("text");
        if (found == object.end() || !found->is_string()) return false;
        out = found->get<std::string>();
        return true;
    };
    // Gives false for a next that is no string or names an unknown id. "end" is tested before the
    // ids, so a node with that id can't be reached by name.
    auto next = [&ids](const nlohmann::json& object, int following, int& out) {
        auto found = object.find("next");
        if (found == object.end()) {
            out = following;
            return true;
        }
        if (!found->is_string()) return false;
        const std::string name = found->get<std::string>();
        if (name == "end") {
            out = kEnd;
            return true;
        }
        auto id = ids.find(name);
        if (id == ids.end()) return false;
        out = id->second;
        return true;
    };

    std::vector<Node> read;
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& object = list[i];
        // With three nodes this is 1, 2 and then kEnd, so the last one ends the dialogue unless it
        // names a next.
        const int following = i + 1 < list.size() ? static_cast<int>(i + 1) : kEnd;
        const std::string where = "node " + std::to_string(i);
        Node node;
        if (auto options = object.find("options"); options != object.end()) {
            if (!options->is_array() || options->empty()) {
                error = where + ": the options are not a list of options";
                return false;
            }
            for (const nlohmann::json& choice : *options) {
                Option option;
                if (!choice.is_object() || !text(choice, option.statement.text) ||
                    !next(choice, following, option.next)) {
                    error = where + ": an option lacks its text or names an unknown node";
                    return false;
                }
                node.options.push_back(std::move(option));
            }
        } else {
            auto actor = object.find("actor");
            if (actor == object.end() || !actor->is_string() || !text(object, node.statement.text)) {
                error = where + ": a line needs its actor and its text";
                return false;
            }
            // The loop does not stop at a match: if two characters share a name, the later one
            // gets the line.
            for (size_t a = 0; a < actors.size(); ++a)
                if (actors[a] && actors[a]->actorName() == actor->get<std::string>())
                    node.actor = static_cast<int>(a);
            // kEnd is the default of Node::actor, so here it means that no name matched.
            if (node.actor == kEnd) {
                error = where + ": no character is named " + actor->get<std::string>();
                return false;
            }
        }
        // Checked for choices too, although Enter follows only their options; an unknown name here
        // rejects the whole list.
        if (!next(object, following, node.next)) {
            error = where + ": its next node is unknown";
            return false;
        }
        read.push_back(std::move(node));
    }
    // The new nodes are built aside and moved in only here, so the error returns above can't leave
    // a half-read list.
    nodes = std::move(read);
    return true;
}

}  // namespace engine
