/*
 * Loads the menu scene with different stored profiles and start parameters and checks which layers
 * the start-up leaves on the navigation stack, which of them is shown and which is entered. A test
 * stores a profile, may set menu.configure to add screens, and then calls menu.Load(), which
 * builds the scene and wakes the manager. Anything the start-up depends on must therefore be in
 * place before Load. Each load makes a new manager and new screens, so pointers to them have to be
 * read again afterwards. Stacks are compared bottom first.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "profile/screens/PlayerCareerLayer.h"
#include "profile/QZPlayerSettings.h"
#include "profile/TournamentController.h"
#include "savedata/ProtoIO.h"
#include "screens/DailyPrizeWithImage.h"
#include "screens/MainMenuLayer.h"
#include "screens/PlayerSettingsLayer.h"
#include "screens/StoryDialogController.h"
#include "screens/TournamentLayer.h"
#include "tests/profile/StoryFixture.h"
#include "tests/ui/MenuTestSupport.h"

namespace {

using engine::SceneObject;
using Stack = std::vector<std::string>;

// The menu start-up without snapshot sync (the configuration keeps saves local).
class MenuStartupTest : public StoryFixture {
protected:
    // Register only hands over a builder that captures the address of `menu`. Nothing is built
    // until a test calls menu.Load(), which is why configure can still be set after this.
    void SetUp() override {
        uitest::ResetWorld();
        StoryFixture::SetUp();
        menu.Register();
    }

    // The stored profile: with or without a name, with the daily prize due or not.
    static void StoreProfile(const std::optional<std::string>& name, bool prizeDue) {
        // With no name given the field stays unset, so a missing name and an empty one are stored
        // as two different profiles.
        PlayerModel stored;
        if (name) stored.name = *name;
        // Zero makes the prize due at once, while the largest int64_t keeps it out of reach
        // however long the test runs.
        stored.timeToNextDailyCoins = prizeDue ? 0 : std::numeric_limits<int64_t>::max();
        ASSERT_TRUE(ProtoIO::SaveToFile(QZPlayerSettings::PlayerFilename, stored));
        // The settings singleton outlives a single profile, so it has to read the file just
        // written before the menu starts.
        QZPlayerSettings::instance().ReloadModel();
    }

    // Looks the layer up in the manager's registry, not on the stack, so the screen must be
    // registered but need not be pushed. An unregistered name gives a null object, which is
    // dereferenced here.
    static bool Entered(const char* name) {
        auto* layer = MenuScene().nav()->GetObject(name)->GetComponent<UILayer>();
        return layer->isEntered;
    }
    using MenuScene = menutest::MenuScene;

    // The registered builder writes `root` and `start` here on each load, so both point into the
    // latest scene.
    menutest::MenuScene menu;
};

// The settings lie above the prize on the stack, so the player picks a name before the prize is
// uncovered. The prize is activated only then, finds nothing to give and pops itself.
TEST_F(MenuStartupTest, APlayerWithoutANameChoosesOneFirstAndADailyPrizeNotDueClosesItself) {
    // A name never stored and a name stored as empty must lead to the same start-up.
    for (std::optional<std::string> name : {std::optional<std::string>(), std::optional<std::string>("")}) {
        StoreProfile(name, false);
        MainMenuLayer* mainMenu = nullptr;
        PlayerCareerLayer* career = nullptr;
        // The lambda refers to locals of this pass, so each pass has to assign a new one before it
        // loads the scene.
        menu.configure = [&](MainNavigationManager& nav) {
            BuildPlayerSettings(menu.root, nav);
            // Registered screens show only once they are pushed, even one left active in the scene.
            SceneObject* menuObject = SceneObject::Create("MainMenu", menu.root);
            mainMenu = menuObject->AddComponent<MainMenuLayer>();
            nav.objects.push_back({menuObject, true});
            SceneObject* careerObject = SceneObject::Create("Career", menu.root);
            careerObject->SetActive(false);
            career = careerObject->AddComponent<PlayerCareerLayer>();
            nav.objects.push_back({careerObject, false});
        };
        menu.Load();
        MainNavigationManager& nav = *MenuScene::nav();
        EXPECT_EQ(MenuScene::Stack(), (Stack{"Start", "DailyPrize", "PlayerSettings"}));
        EXPECT_TRUE(MenuScene::TopShown());
        EXPECT_TRUE(Entered("PlayerSettings"));
        EXPECT_TRUE(nav.settings->mustSelectNameAndFlag);
        EXPECT_TRUE(mainMenu->isFirstTimeUser);
        EXPECT_TRUE(career->isFirstTimeUser);
        // The main menu was registered but not pushed, so the start-up has to switch it off
        // although it was created active.
        EXPECT_FALSE(mainMenu->gameObject()->activeSelf());
        EXPECT_FALSE(menu.start->gameObject()->activeSelf());
        EXPECT_TRUE(nav.loadingOver());

        // Leaving the settings shows the daily prize, which closes itself: the start screen is left, and
        // it alone is entered.
        nav.Pop(false, true);
        // One Pop unwinds two layers: it removes PlayerSettings and activates DailyPrize, whose
        // own pop runs inside that activation and leaves Start on top.
        EXPECT_EQ(MenuScene::Stack(), Stack{"Start"});
        EXPECT_TRUE(MenuScene::TopShown());
        // A count of 1 shows that Start was not entered while it lay covered during start-up, nor
        // once for each of the two nested pops.
        EXPECT_EQ(menu.start->enters, 1);
        EXPECT_TRUE(menu.start->isEntered);
        EXPECT_FALSE(nav.dailyPrize->gameObject()->activeSelf());
        EXPECT_FALSE(nav.dailyPrize->isEntered);
    }
}

// InitParameters is static and so survives the scene change. The menu start that reads it must
// also clear it, or the same screen would open again at the next start.
TEST_F(MenuStartupTest, WhatTheLastSceneAskedForOpensAboveTheStartScreenForOneMenuStartOnly) {
    StoreProfile(std::string("lucia"), true);
    // Declared outside the loop because configure runs on every load and points both at the newest
    // scene's objects.
    SceneObject* rooms = nullptr;
    TournamentLayer* bracket = nullptr;
    menu.configure = [&](MainNavigationManager& nav) {
        rooms = SceneObject::Create("RoomSelect", menu.root);
        nav.multiplayerRoomSelect = rooms;
        SceneObject* bracketObject = SceneObject::Create("Bracket", menu.root);
        bracket = bracketObject->AddComponent<TournamentLayer>();
        nav.tournamentLayer = bracket;
        nav.objects.push_back({rooms, true});
        nav.objects.push_back({bracketObject, true});
    };
    Tournament& cup =
        TournamentController::instance().TournamentForType(TournamentController::Tournaments::Friendly);
    struct Row {
        const char* name;
        MainNavigationManager::MainParameters start;
        Stack stack;
    };
    // The last row sets both requests, and the tournament wins: Bracket is pushed and RoomSelect
    // is not. DailyPrize goes on top in all three.
    const Row rows[] = {
        {"plain", {}, {"Start", "DailyPrize"}},
        {"after an online match", {nullptr, true}, {"Start", "RoomSelect", "DailyPrize"}},
        {"a tournament, also after an online match", {&cup, true}, {"Start", "Bracket", "DailyPrize"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MainNavigationManager::InitParameters = row.start;
        menu.Load();
        EXPECT_EQ(MenuScene::Stack(), row.stack);
        // Null in the first two rows and the cup in the third, so this also checks that no
        // tournament is set unasked.
        EXPECT_EQ(bracket->tournament, row.start.loadTournament);
        EXPECT_TRUE(MenuScene::TopShown());
        // Whether pushed or not, both screens must be hidden, since DailyPrize covers the stack.
        EXPECT_FALSE(rooms->activeSelf());
        EXPECT_FALSE(bracket->gameObject()->activeSelf());

        // The next menu start opens on the start screen.
        menu.Load();
        // InitParameters is deliberately not reset here: the plain stack can only come from the
        // previous load having used it up.
        EXPECT_EQ(MenuScene::Stack(), (Stack{"Start", "DailyPrize"}));
        EXPECT_EQ(bracket->tournament, nullptr);
    }
}

TEST_F(MenuStartupTest, ADueDailyPrizeIsShownAndCollectedOnce) {
    StoreProfile(std::string("lucia"), true);
    menu.Load();
    ASSERT_EQ(MenuScene::Stack(), (Stack{"Start", "DailyPrize"}));
    DailyPrizeWithImage& prize = *MenuScene::nav()->dailyPrize;
    EXPECT_TRUE(MenuScene::TopShown());
    EXPECT_EQ(prize.prizeLabel->text(), "10 (Coin)");
    // Read after the load, so the difference measured below comes from the taps alone.
    const int coins = QZPlayerSettings::instance().Model().coins;
    // Tap invokes onClick directly, without asking whether the button is visible. The second tap
    // therefore reaches the handler even after the first has closed the layer, and it must add no
    // coins: the total rises by 10, not 20.
    menu.Tap("DailyPrize/Collect");
    menu.Tap("DailyPrize/Collect");
    EXPECT_EQ(QZPlayerSettings::instance().Model().coins, coins + 10);
    EXPECT_EQ(MenuScene::Stack(), Stack{"Start"});
    EXPECT_TRUE(menu.start->isEntered);
    EXPECT_FALSE(QZPlayerSettings::instance().isDailyCoinsActive());
}

TEST_F(MenuStartupTest, TheStoryGoesOnAtTheFirstMissionNeverIntroducedUnlessOneIsUnderWay) {
    using Type = GenericAchivement::Type;
    enum State { New, UnderWay, Done };
    struct Row {
        const char* name;
        std::vector<State> missions;
        // Index of the mission the story should introduce.
        int due;  // -1: none
    };
    const Row rows[] = {
        {"a new story", {New, New}, 0},
        {"the first mission done", {Done, New}, 1},
        {"a mission under way", {UnderWay, New}, -1},
        {"every mission done", {Done, Done}, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<GenericAchivement> missions;
        for (size_t i = 0; i < row.missions.size(); ++i) missions.push_back(Mission("M", Type::Wins, 1));
        QZStoryAchivementsController& story = UseStory(std::move(missions));
        for (size_t i = 0; i < row.missions.size(); ++i) {
            // New is stored as 0 reported and 0 completed steps, UnderWay as 1 and 0, Done as 1
            // and 1. It must be written before the load, because the start-up works from these
            // counts.
            story.achivements[i].model->numStepsReported = row.missions[i] == New ? 0 : 1;
            story.achivements[i].model->numStepsCompleted = row.missions[i] == Done ? 1 : 0;
        }
        StoreProfile(std::string("lucia"), false);
        menu.configure = [&](MainNavigationManager& nav) {
            SceneObject* object = SceneObject::Create("Story", menu.root);
            object->SetActive(false);
            nav.storyLayer = object->AddComponent<StoryDialogController>();
        };
        menu.Load();
        // For {Done, New} the due index is 1: the call returns true and both missions end up
        // reported, the first from the setup and the second by being introduced. For {UnderWay,
        // New} it is -1, so the call returns false and the second mission stays unreported.
        EXPECT_EQ(MenuScene::nav()->CheckIfStoryNeedsToContinue(), row.due >= 0);
        // The mission due is introduced; no other one is.
        for (size_t i = 0; i < row.missions.size(); ++i)
            EXPECT_EQ(story.achivements[i].isReported(), row.missions[i] != New || int(i) == row.due);
    }
}

}  // namespace
