#include <gtest/gtest.h>

#include <type_traits>

#include "engine/core/Resources.h"
#include "engine/dialogue/DialogueActor.h"
#include "engine/dialogue/DialogueTree.h"
#include "engine/ui/Label.h"
#include "profile/screens/AchivementDialogUI.h"
#include "profile/screens/AchivementUIButton.h"
#include "profile/screens/AchivementsLayer.h"
#include "screens/Conversations.h"
#include "screens/StoryDialogController.h"
#include "tests/profile/StoryFixture.h"
#include "tests/ui/NavigationTestSupport.h"
#include "ui/MainNavigationManager.h"

namespace {

using engine::SceneObject;
using Type = GenericAchivement::Type;

class StoryScreenTest : public StoryFixture {
protected:
    void SetUp() override {
        uitest::ResetWorld();
        StoryFixture::SetUp();
        story = &UseStory({Mission("Harbour", Type::Wins, 1), Mission("Dock", Type::Wins, 2),
                           Mission("Park", Type::Wins, 1)});
    }
    void TearDown() override {
        uitest::ResetWorld();
        StoryFixture::TearDown();
    }

    // The story screen in a scene whose manager is `Manager`; missions 0 and 1 have a scene.
    template <class Manager>
    void BuildScene() {
        scene.Build<Manager>([this](Manager& nav) {
            nav.startLayer = scene.Layer("Start")->gameObject();
            SceneObject* screen = SceneObject::Create("Story", scene.root);
            screen->SetActive(false);
            player = screen->AddComponent<StoryDialogController>();
            player->title = SceneObject::Create("Title", screen)->AddComponent<engine::Label>();
            player->conversations = screen->AddComponent<Conversations>();
            player->conversations->stories = {{0, Tree("harbour")}, {1, Tree("dock")}};
            SceneObject* dialogObject = SceneObject::Create("MissionDialog", scene.root);
            dialogObject->SetActive(false);
            player->achivementUI = dialogObject->AddComponent<AchivementDialogUI>();
            player->achivementUI->title =
                SceneObject::Create("Title", dialogObject)->AddComponent<engine::Label>();
            player->achivementUI->description =
                SceneObject::Create("Description", dialogObject)->AddComponent<engine::Label>();
            if constexpr (std::is_same_v<Manager, MainNavigationManager>) nav.storyLayer = player;
        });
    }
    // A scene of one line.
    engine::DialogueTree* Tree(const std::string& name) {
        auto* tree = SceneObject::Create(name, scene.root)->AddComponent<engine::DialogueTree>();
        tree->actors.push_back(
            SceneObject::Create("Marco", tree->gameObject())->AddComponent<engine::DialogueActor>());
        tree->nodes.push_back({0, {"Ciao."}, {}, engine::DialogueTree::kEnd});
        return tree;
    }
    // The scene plays to its end.
    void EndScene() { player->dialogue->StopDialogue(); }
    GenericAchivement& At(int i) { return story->achivements[static_cast<size_t>(i)]; }
    bool StoryOnTop() const { return scene.nav->TopLayer() == player->gameObject(); }
    AchivementDialogUI& MissionDialog() const { return *player->achivementUI; }

    QZStoryAchivementsController* story = nullptr;
    uitest::NavigationScene scene;
    StoryDialogController* player = nullptr;
};

TEST_F(StoryScreenTest, InTheMenuTheScreenPlaysTheFirstMissionNeverIntroduced) {
    BuildScene<MainNavigationManager>();
    // Finished before its story was ever shown: it is still introduced first.
    At(0).model->numStepsCompleted = 1;
    scene.nav->Push(player, true);
    ASSERT_TRUE(StoryOnTop());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->achivement, &At(0));
    EXPECT_EQ(player->dialogue->name(), "harbour");
    EXPECT_EQ(player->title->text(), "Harbour");
    EXPECT_TRUE(At(0).isReported());
    EXPECT_FALSE(At(1).isReported());

    // The end of the scene states the goal; its button closes the screen.
    EndScene();
    EXPECT_TRUE(StoryOnTop());
    ASSERT_TRUE(MissionDialog().gameObject()->activeSelf());
    EXPECT_EQ(MissionDialog().title->text(), "Harbour");
    MissionDialog().OnButtonClick();
    EXPECT_FALSE(StoryOnTop());
    EXPECT_EQ(scene.nav->HistorySize(), 1);

    // Next time the next mission is introduced.
    scene.nav->Push(player, true);
    EXPECT_EQ(player->achivement, &At(1));
    EXPECT_EQ(player->dialogue->name(), "dock");
    EndScene();
    MissionDialog().OnButtonClick();

    // Mission 1 is introduced but not finished: nothing is due and the screen closes at once, even when
    // a list row asks for it.
    SceneObject* listObject = SceneObject::Create("Missions", scene.root);
    listObject->SetActive(false);
    auto* list = listObject->AddComponent<AchivementsLayer>();
    list->story = player;
    auto* row = SceneObject::Create("Row", listObject)->AddComponent<AchivementUIButton>();
    row->Init(&At(1), list, 1);
    row->OnClick();
    EXPECT_FALSE(StoryOnTop());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->title->text(), "Dock");
    EXPECT_FALSE(At(2).isReported());

    // Once it is finished the next mission is due; without a scene it is only marked introduced.
    At(1).model->numStepsCompleted = 2;
    EXPECT_TRUE(static_cast<MainNavigationManager*>(scene.nav)->CheckIfStoryNeedsToContinue());
    EXPECT_TRUE(At(2).isReported());
    scene.nav->Push(player, true);
    EXPECT_FALSE(StoryOnTop());
}

TEST_F(StoryScreenTest, OutsideTheMenuTheRememberedSceneRunsAndClosesAtItsEnd) {
    BuildScene<NavigationManager>();
    At(0).model->numStepsReported = 1;
    At(0).model->numStepsCompleted = 1;
    player->ShowWithAchivement(&At(1), false, true, true);
    ASSERT_TRUE(StoryOnTop());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(player->firstView);
    EXPECT_TRUE(At(1).isReported());
    EndScene();  // no report wanted: closes without the mission dialog
    EXPECT_FALSE(StoryOnTop());
    EXPECT_FALSE(MissionDialog().gameObject()->activeSelf());
    EXPECT_FALSE(player->firstView);

    // No scene for the mission: it counts as introduced and nothing opens.
    player->ShowWithAchivement(&At(2), true, true, false);
    EXPECT_TRUE(At(2).isReported());
    EXPECT_FALSE(StoryOnTop());
    EXPECT_EQ(player->achivement, &At(1));
}

TEST_F(StoryScreenTest, WithoutTheStoryAssetNothingIsDue) {
    BuildScene<MainNavigationManager>();
    QZStoryAchivementsController::SetInstanceForTests(nullptr);
    EXPECT_FALSE(static_cast<MainNavigationManager*>(scene.nav)->CheckIfStoryNeedsToContinue());
    scene.nav->Push(player, true);
    EXPECT_FALSE(StoryOnTop());
}

}  // namespace
