/*
 * Plays the shipped story scenes on the story screen in frames of a sixtieth of a second and
 * checks typing, answers, skipping, reports and layout. SetUp provides the missions, a navigation
 * scene with a start layer, the screen itself and a listener that collects analytics event names.
 * A showing begins with ShowWithAchivement and goes on through OnClick or OnSkip; when the mission
 * dialog is wanted it follows the scene, and its button closes the screen. Other tests work on the
 * answer list or the scene reader directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/dialogue/DialogueActor.h"
#include "engine/dialogue/DialogueEvents.h"
#include "engine/dialogue/DialogueTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/Analytics.h"
#include "profile/screens/AchivementDialogUI.h"
#include "screens/ChoiceButton.h"
#include "screens/ChoiceUI.h"
#include "screens/Conversations.h"
#include "screens/StoryActor.h"
#include "screens/StoryDialogController.h"
#include "screens/StoryScreenPrefabs.h"
#include "tests/profile/StoryFixture.h"
#include "tests/ui/NavigationTestSupport.h"

namespace {

using engine::SceneObject;
using Type = GenericAchivement::Type;

// The game's story screen with the shipped scenes, outside the menu, for a story of six missions.
class StoryDialogueTest : public StoryFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        // The world is emptied before the base fixture sets up, and again before it tears down, so
        // no scene object of one test is left for the next.
        uitest::ResetWorld();
        StoryFixture::SetUp();
        std::vector<GenericAchivement> missions;
        for (int i = 0; i < 6; ++i)
            missions.push_back(Mission("Mission " + std::to_string(i), Type::Wins, 1));
        // The screen's title comes from the mission, so the first one gets the name that the tests
        // expect to read there.
        missions[0].name = "The Invitation";
        story = &UseStory(std::move(missions));
        scene.Build([this](NavigationManager& nav) { nav.startLayer = scene.Layer("Start")->gameObject(); });
        screen = StoryScreenPrefabs::BuildStory(scene.root);
        Analytics::instance()->onDesignEvent.Add(
            [this](const std::string& name, std::optional<float>) { events.push_back(name); });
    }
    void TearDown() override {
        uitest::ResetWorld();
        StoryFixture::TearDown();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step(kFrame);
    }
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        // The condition is asked before each frame and once more after the last, so one that
        // already holds costs no frame, and one that comes true on the final frame still counts.
        for (float t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // The first mission's scene, shown for the first time.
    void ShowFirst() {
        // The first flag asks for the mission dialog at the end, and the last marks a first
        // showing, which is what gets reported to analytics.
        screen->ShowWithAchivement(&story->achivements[0], true, true, true);
        ASSERT_EQ(scene.nav->TopLayer(), screen->gameObject());
    }
    // The first actor slot; it is also the panel that a character without a setup falls back to.
    StoryActor& Left() { return *screen->actors[0].storyActor; }
    std::string Shown() { return Left().text->text(); }
    bool HintShows() { return Left().continueWidget->activeSelf(); }
    std::vector<std::string> StoryEvents() {
        std::vector<std::string> story;
        for (const std::string& e : events)
            if (e.rfind("Story2:", 0) == 0) story.push_back(e);
        return story;
    }

    QZStoryAchivementsController* story = nullptr;
    uitest::NavigationScene scene;
    StoryDialogController* screen = nullptr;
    std::vector<std::string> events;
};

TEST_F(StoryDialogueTest, ALineIsTypedInItsTimeAndTapsHurryItThenGoOn) {
    ShowFirst();
    EXPECT_EQ(screen->title->text(), "The Invitation");
    ASSERT_TRUE(Left().gameObject()->activeSelf());
    EXPECT_EQ(Left().name->text(), "Marco");
    EXPECT_EQ(Left().actorSprite->spriteName(), "portrait-marco");
    // The panel starts flat and grows to full height during its entrance; the typing clock below
    // starts once that has ended.
    EXPECT_EQ(Left().transform().localScale().y, 0);
    // During the entrance a tap does nothing.
    Step();
    // Taps are ignored until the panel has come in. Otherwise this one would finish the line
    // before any of it was typed.
    screen->OnClick();
    EXPECT_FALSE(Left().speechDone);
    EXPECT_EQ(Shown(), "");

    // "Hi, you.": 0.25 + 8 letters of 0.05 + 0.1 after the comma + 0.5 after the stop + 0.25.
    ASSERT_TRUE(StepUntil([&] { return Left().actorShown; }, 1));
    const double typing = engine::Time::TimeSinceStart();
    EXPECT_NEAR(Left().transform().localScale().y, 1, 1e-4);
    ASSERT_TRUE(StepUntil([&] { return Left().speechDone; }, 3));
    // The terms add up to 0.25 + 0.4 + 0.1 + 0.5 + 0.25 = 1.5 seconds. Both ends are seen only at
    // frame borders, so the result may be off by one frame, with a little room for rounding.
    EXPECT_NEAR(engine::Time::TimeSinceStart() - typing, 1.5, kFrame * 1.01);
    EXPECT_EQ(Shown(), "Hi, you.");
    EXPECT_TRUE(HintShows());

    // The same speaker again: no entrance, the typing starts at once; a tap shows the whole line.
    screen->OnClick();
    EXPECT_TRUE(Left().actorShown);
    EXPECT_FALSE(HintShows());
    EXPECT_EQ(Left().transform().localScale().y, 1);
    Step(16);  // 0.27 s: the pause and the first letter
    // Sixteen frames last about 0.267 s: past the opening pause of 0.25, but short of 0.30, when
    // the second letter would be due.
    EXPECT_EQ(Shown(), "I");
    screen->OnClick();
    EXPECT_EQ(Shown(), Left().Line());
    EXPECT_TRUE(Left().speechDone);
    EXPECT_TRUE(HintShows());

    // The question: two answers; the second leads on.
    screen->OnClick();
    ChoiceUI& choices = *screen->choiceUI;
    ASSERT_TRUE(choices.gameObject()->activeSelf());
    ASSERT_EQ(choices.buttons.size(), 2u);
    EXPECT_EQ(choices.buttons[0]->text->text(), "Was it that good?");
    EXPECT_EQ(choices.buttons[1]->text->text(), "What do you want?");
    // The answer goes through the button's own event, so the link from button to dialogue is
    // tested along with the choice.
    choices.buttons[1]->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(choices.gameObject()->activeSelf());
    EXPECT_EQ(Left().Line(), "Straight to the point. I like that.");

    // Read to the end by taps: the mission dialog, whose button closes the screen.
    ASSERT_TRUE(StepUntil(
        [&] {
            // This runs once per frame as part of the condition. It taps only when the line is
            // complete, so each tap moves on to the next part; an earlier one would merely show
            // the rest of the current line.
            if (Left().speechDone) screen->OnClick();
            return !screen->isPlaying();
        },
        30));
    AchivementDialogUI& dialog = *screen->achivementUI;
    ASSERT_TRUE(dialog.gameObject()->activeInHierarchy());
    EXPECT_EQ(dialog.title->text(), "The Invitation");
    EXPECT_FALSE(Left().gameObject()->activeSelf());
    EXPECT_EQ(StoryEvents(), (std::vector<std::string>{"Story2:Show:0:watched"}));
    EXPECT_EQ(screen->lookedAtParts, 4);
    dialog.OnButtonClick();
    // Only the start layer is left, so the dialog's button has closed the story screen as well.
    EXPECT_EQ(scene.nav->HistorySize(), 1);
}

TEST_F(StoryDialogueTest, ASkipEndsTheShowingOnceWithItsReportAndOnePop) {
    auto* below = scene.Layer("Missions");
    // An extra layer under the story makes a double pop visible: with the start layer the history
    // is 2, and one pop too many would uncover the start layer instead.
    scene.nav->Push(below->gameObject(), true);
    ShowFirst();
    Step(5);
    screen->OnSkip();
    // The second skip finds the showing already over and must add neither an event nor another
    // pop.
    screen->OnSkip();
    EXPECT_EQ(StoryEvents(), (std::vector<std::string>{"Story2:Show:0:skipped:1"}));
    EXPECT_FALSE(Left().gameObject()->activeSelf());
    screen->achivementUI->OnButtonClick();
    EXPECT_EQ(scene.nav->TopLayer(), below->gameObject());
    EXPECT_EQ(scene.nav->HistorySize(), 2);

    // A replay is no first showing: nothing is reported.
    screen->ShowWithAchivement(&story->achivements[0], false, true, false);
    // This showing asked for no mission dialog, so the skip alone closes the screen and uncovers
    // the layer below, with no button press in between.
    screen->OnSkip();
    EXPECT_EQ(StoryEvents().size(), 1u);
    EXPECT_EQ(scene.nav->TopLayer(), below->gameObject());
}

TEST_F(StoryDialogueTest, AnswersStackDownFromTheFirstAndTheListIsCentred) {
    ChoiceUI& choices = *screen->choiceUI;
    // The screen is only switched on here, not pushed, as the list is tested without a running
    // dialogue.
    screen->gameObject()->SetActive(true);
    std::vector<engine::Statement> texts{{"Yes"}, {"No"}, {"Maybe"}};
    int chosen = -1;
    auto event = std::make_shared<engine::OptionsEvent>();
    // The options hold pointers to the elements of texts, which therefore must not be resized
    // while the event is in use.
    for (int i = 0; i < 3; ++i) event->options.emplace_back(&texts[static_cast<size_t>(i)], i);
    event->SelectOption = [&](int option) { chosen = option; };
    choices.ShowChoices(event);
    const float height = choices.buttonHeight;
    ASSERT_GT(height, 0);
    ASSERT_EQ(choices.buttons.size(), 3u);
    // The list is raised by half the span between its first and last button: (3 - 1) / 2 = 1
    // height for three answers. The buttons then stand at one height, zero and minus one height,
    // which centres them on the middle.
    EXPECT_FLOAT_EQ(choices.dialogTable->transform().position().y, height);
    for (int i = 0; i < 3; ++i) {
        ChoiceButton& button = *choices.buttons[static_cast<size_t>(i)];
        EXPECT_FLOAT_EQ(button.transform().position().y, height - height * static_cast<float>(i)) << i;
        EXPECT_EQ(button.text->text(), texts[static_cast<size_t>(i)].text);
    }
    choices.buttons[2]->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    // The last option is chosen because its number differs both from the starting value -1 and
    // from the first index, so a callback with a fixed 0 would fail.
    EXPECT_EQ(chosen, 2);

    // One answer: the list sits on the middle, the other buttons hidden.
    event->options.resize(1);
    choices.ShowChoices(event);
    EXPECT_FLOAT_EQ(choices.dialogTable->transform().position().y, 0);
    // Buttons made for the longer list stay in the vector and are switched off, so its size does
    // not tell how many answers are showing.
    EXPECT_FALSE(choices.buttons[1]->gameObject()->activeSelf());
}

TEST_F(StoryDialogueTest, ACharacterWithoutASetupSpeaksInTheFirstPanelWithoutAPortrait) {
    auto* tree = SceneObject::Create("Extra", scene.root)->AddComponent<engine::DialogueTree>();
    auto* stranger =
        SceneObject::Create("Stranger", tree->gameObject())->AddComponent<engine::DialogueActor>();
    tree->actors.push_back(stranger);
    tree->nodes.push_back({0, {"Who goes there?"}, {}, engine::DialogueTree::kEnd});
    // Mission 1 already has a shipped scene, so the new one goes in front, where the lookup meets
    // it first.
    screen->conversations->stories.insert(screen->conversations->stories.begin(), {1, tree});
    screen->ShowWithAchivement(&story->achivements[1], false, true, false);
    ASSERT_TRUE(Left().gameObject()->activeSelf());
    EXPECT_EQ(Left().name->text(), "Stranger");
    // The portrait's object is switched off altogether, so no picture of an earlier speaker can
    // remain beside the stranger's name.
    EXPECT_FALSE(Left().actorSprite->gameObject()->activeSelf());
    EXPECT_FALSE(screen->actors[2].storyActor->gameObject()->activeSelf());
}

TEST_F(StoryDialogueTest, EveryMissionOfTheStoryHasAShippedScene) {
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(
            screen->conversations->GetDialogueTreeForAchivement(story->achivements[static_cast<size_t>(i)]),
            nullptr)
            << i;
    // A broken asset gives no scene at all, and says why.
    std::string error;
    // The node names the actor Nobody, who is missing from the actors list holding only Marco. The
    // reader must refuse the asset and mention that name in the error.
    nlohmann::json broken = {
        {"actors", {{{"name", "Marco"}}}},
        {"scenes", {{{"mission", 0}, {"nodes", {{{"actor", "Nobody"}, {"text", "Hi."}}}}}}}};
    EXPECT_FALSE(StoryScreenPrefabs::ReadScenes(broken, scene.root, *screen, error));
    EXPECT_NE(error.find("Nobody"), std::string::npos) << error;
    // Six is the number of scenes the screen was built with: the refused asset neither adds to
    // them nor clears them.
    EXPECT_EQ(screen->conversations->stories.size(), 6u);
}

}  // namespace
