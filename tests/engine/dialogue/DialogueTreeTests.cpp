/*
 * Reads dialogue trees from JSON, runs them and compares the events they send with an expected
 * log. StartDialogue sends the first events; the listener keeps the latest speech and options, and
 * a test answers through their Continue and SelectOption, which take the tree to its next node.
 * Read returns false and fills error when the nodes are refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/dialogue/DialogueActor.h"
#include "engine/dialogue/DialogueEvents.h"
#include "engine/dialogue/DialogueTree.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::DialogueEvents;
using engine::DialogueTree;

// A tree of two characters read from JSON, with a listener that records each event as a line.
class DialogueTreeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tree = engine::SceneObject::Create("Scene")->AddComponent<DialogueTree>();
        // The nodes name their speakers, so these two names are the ones a node's "actor" may use.
        for (const char* name : {"Ada", "Bo"})
            tree->actors.push_back(
                engine::SceneObject::Create(name, tree->gameObject())->AddComponent<engine::DialogueActor>());
        for (std::string_view event :
             {DialogueEvents::kStarted, DialogueEvents::kFinished, DialogueEvents::kPaused,
              DialogueEvents::kSpeaking, DialogueEvents::kOptions})
            DialogueEvents::Subscribe(this, event, [this, event](const DialogueEvents::Argument& a) {
                std::string line(event);
                if (auto* s = std::get_if<std::shared_ptr<const engine::SpeechEvent>>(&a)) {
                    // Keeping the shared pointer lets a test answer the event after the listener
                    // has returned, or hold on to it once it is out of date.
                    speech = *s;
                    line += " " + (*s)->actor->actorName() + ": " + (*s)->statement->text;
                }
                if (auto* o = std::get_if<std::shared_ptr<const engine::OptionsEvent>>(&a)) {
                    options = *o;
                    for (const auto& [statement, index] : (*o)->options)
                        line += " " + std::to_string(index) + "=" + statement->text;
                }
                log.push_back(line);
            });
    }
    bool Read(const char* json) {
        error.clear();
        return tree->ReadNodes(nlohmann::json::parse(json), error);
    }

    DialogueTree* tree = nullptr;
    std::vector<std::string> log;
    std::shared_ptr<const engine::SpeechEvent> speech;
    std::shared_ptr<const engine::OptionsEvent> options;
    std::string error;
};

TEST_F(DialogueTreeTest, LinesAndChoicesAreWalkedByTheirCallbacksAndOldCallbacksDoNothing) {
    ASSERT_TRUE(Read(R"([
        {"actor": "Ada", "text": "Hello."},
        {"id": "ask", "options": [{"text": "Again", "next": "ask"}, {"text": "Bye", "next": "bye"}]},
        {"id": "bye", "actor": "Bo", "text": "Bye.", "next": "end"},
        {"actor": "Ada", "text": "Never said."}
    ])"))
        << error;
    tree->StartDialogue();
    EXPECT_EQ(log, (std::vector<std::string>{"OnDialogueStarted", "OnActorSpeaking Ada: Hello."}));
    // Held separately, because the listener overwrites speech with the next line.
    auto hello = speech;
    hello->Continue();
    hello->Continue();  // answered already
    EXPECT_EQ(log.back(), "OnDialogueOptions 0=Again 1=Bye");
    auto first = options;
    // "Again" leads back to the same node, so the question is sent anew: options now holds the new
    // event and first the old one.
    first->SelectOption(0);
    first->SelectOption(1);  // that question is over
    // Start, greeting and the question twice; the answer to the old question added nothing.
    EXPECT_EQ(log.size(), 4u);
    // An index out of range leaves the question open, so the next call can still answer it.
    options->SelectOption(7);  // no such answer
    options->SelectOption(1);
    speech->Continue();
    // "Hello." has no next and goes on to the node after it; "Bye." names "end", so the fourth
    // node is never reached.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "OnDialogueStarted", "OnActorSpeaking Ada: Hello.", "OnDialogueOptions 0=Again 1=Bye",
                       "OnDialogueOptions 0=Again 1=Bye", "OnActorSpeaking Bo: Bye.", "OnDialogueFinished"}));
    EXPECT_FALSE(tree->isRunning());
}

TEST_F(DialogueTreeTest, StoppingAndPausingEndARunningTreeOnce) {
    ASSERT_TRUE(Read(R"([{"actor": "Ada", "text": "One."}, {"actor": "Bo", "text": "Two."}])"));
    // Not running yet, so there is no end to report.
    tree->StopDialogue();
    EXPECT_TRUE(log.empty());
    tree->StartDialogue();
    auto line = speech;
    tree->StopDialogue();
    tree->StopDialogue();
    // Belongs to a run that is over, so it must not bring up the second line.
    line->Continue();
    EXPECT_EQ(log.back(), "OnDialogueFinished");
    // Start, one line and a single finish, although the tree was stopped twice.
    EXPECT_EQ(log.size(), 3u);
    tree->StartDialogue();
    tree->PauseDialogue();
    EXPECT_EQ(log.back(), "OnDialoguePaused");

    // A listener gone hears nothing; the bus forgets everyone at an engine reset.
    DialogueEvents::UnsubscribeAll(this);
    // Starting sends events again, but the log keeps its last entry because its listener is gone.
    tree->StartDialogue();
    EXPECT_EQ(log.back(), "OnDialoguePaused");
    // Without this new subscription the count would be 0 even before the reset.
    DialogueEvents::Subscribe(this, DialogueEvents::kStarted, [](const DialogueEvents::Argument&) {});
    engine::Engine::Reset();
    EXPECT_EQ(DialogueEvents::SubscriptionCount(this), 0);
}

TEST_F(DialogueTreeTest, BadNodesAreRefusedWholeWithTheReason) {
    ASSERT_TRUE(Read(R"([{"actor": "Ada", "text": "Kept."}])"));
    // Each second text must occur somewhere in the error, so the wording around it is free to
    // change.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({"actor": "Ada"})", "not a list"},
        {R"([{"actor": "Cy", "text": "Hi."}])", "Cy"},
        {R"([{"actor": "Ada", "text": "Hi.", "next": "nowhere"}])", "next node"},
        {R"([{"options": []}])", "options"},
        {R"([{"id": "a", "actor": "Ada", "text": "x"}, {"id": "a", "actor": "Ada", "text": "y"}])", "id"},
        {R"([{"actor": "Ada", "text": 3}])", "text"},
    };
    for (const auto& [json, reason] : cases) {
        EXPECT_FALSE(Read(json)) << json;
        EXPECT_NE(error.find(reason), std::string::npos) << json << ": " << error;
    }
    // Still the node read at the start: six refused reads have neither replaced it nor added to
    // it.
    ASSERT_EQ(tree->nodes.size(), 1u);
    EXPECT_EQ(tree->nodes[0].statement.text, "Kept.");
}

}  // namespace
