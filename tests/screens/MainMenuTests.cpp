/*
 * Drives the whole menu scene through the shared fixture and reads back labels, sprites, the
 * screen stack and the dialog. A test edits `player` first, because OpenMenu writes it to disk
 * before loading the scene; later changes go through QZPlayerSettings instead. Taps invoke a
 * button's callback directly, while key presses and label refreshes need stepped frames to show.
 * The clock is frozen, so gift timers run down when a test advances it, not when frames pass.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "foundation/GameConstants.h"
#include "screens/CurrencyControllerBase.h"
#include "screens/MainMenuLayer.h"
#include "tests/screens/MenuScreensFixture.h"

namespace {

using namespace std::chrono_literals;

using MainMenuTest = MenuScreensFixture;

TEST_F(MainMenuTest, TheMenuOpensOnTheMainMenuWithThePlayerTabAndTheTopBar) {
    player.flag = 7;
    OpenMenu();
    EXPECT_EQ(Stack(), std::vector<std::string>{"MainMenu"});
    EXPECT_EQ(Text("MainMenu/Tabs/Table/PlayerTab/Name"), "lucia");
    // The label called Stars carries the player's level.
    EXPECT_EQ(Text("MainMenu/Tabs/Table/PlayerTab/Stars"),
              std::to_string(QZPlayerSettings::instance().Level()));
    EXPECT_EQ(Find("MainMenu/Tabs/Table/PlayerTab/Flag")->GetComponent<engine::Sprite>()->spriteName(),
              GameConstants::Instance().CountryForFlag(7).spriteName);
    EXPECT_TRUE(Find("TopPanel")->activeInHierarchy());
    // No online match played yet: the hand points at the multiplayer tab.
    EXPECT_TRUE(Find("MainMenu/Hand")->activeSelf());
}

TEST_F(MainMenuTest, CountersShowTheBalanceInGroupsOfThreeWithinHalfASecond) {
    OpenMenu();
    // Groups are counted from the right, so 1234567 splits into 1, 234 and 567, and 999 is the
    // largest balance without a gap.
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1 000"}, {1234567, "1 234 567"}};
    for (const auto& [balance, shown] : cases) {
        SCOPED_TRACE(balance);
        // The model is written directly with no call to the counters, so they have to notice the
        // new balance themselves. Both currencies get the same value, which lets one expected text
        // serve for both.
        QZPlayerSettings::instance().Model().coins = balance;
        QZPlayerSettings::instance().Model().orvaneDollars = balance;
        // 31 frames of 1/60 s are about 0.517 s, just past the half second the counters may take.
        Step(31);
        EXPECT_EQ(Text("TopPanel/Coins/Amount"), shown);
        EXPECT_EQ(Text("TopPanel/Dollars/Amount"), shown);
    }
}

TEST_F(MainMenuTest, AGiftFallingDueTurnsThePresentAtOnceAndTheTimerWithinAQuarterSecond) {
    // The gift waits 240 minutes. Collecting it 240 minutes ago less one second leaves exactly one
    // second, shown as 00:01.
    player.timeWhenLastCollectedFreeCoins = engine::Clock::ToTicks(engine::Clock::UtcNow() - 240min + 1s);
    OpenMenu();
    EXPECT_EQ(Text("TopPanel/Present/Label"), "00:01");
    EXPECT_EQ(Find("MainMenu/FreeGift")->GetComponent<engine::Sprite>()->spriteName(), "btn-red");

    engine::Clock::Advance(1s);
    // A single frame is enough for the top bar's present; the button on the main menu is given the
    // further 15 frames below before it is checked.
    Step();
    EXPECT_EQ(Text("TopPanel/Present/Label"), "+50 (Coin)");
    Step(15);  // 0.25 s
    EXPECT_EQ(Text("MainMenu/FreeGift/Label"), "Free $50(Coin)");
    EXPECT_EQ(Find("MainMenu/FreeGift")->GetComponent<engine::Sprite>()->spriteName(), "btn-green");

    // Collecting starts the next wait, and a tap before it is over only says so.
    const PlayerModel& profile = QZPlayerSettings::instance().Model();
    // Copied as a number, since `profile` refers to the live model and its count changes with the
    // tap.
    const int collected = profile.timesCollectedFreeCoins;
    Tap("TopPanel/Present");
    // The new wait starts at 04:00:00, so one second later the label reads 03:59:59.
    engine::Clock::Advance(1s);
    Step();
    EXPECT_EQ(profile.timesCollectedFreeCoins, collected + 1);
    EXPECT_EQ(Text("TopPanel/Present/Label"), "03:59:59");
    // The other gift button obeys the same wait: it opens the dialog and the count stays where the
    // first tap left it.
    Tap("MainMenu/FreeGift");
    EXPECT_EQ(DialogHeader(), "Not Available");
    EXPECT_EQ(profile.timesCollectedFreeCoins, collected + 1);
}

TEST_F(MainMenuTest, TheBackKeyAsksBeforeQuittingAndNeverPopsTheMainMenu) {
    OpenMenu();
    // Back from another screen only goes back to the main menu.
    Tap("MainMenu/Tabs/Table/SinglePlayerTab");
    Step();
    // Has to hold before the key press, since the same key on the main menu asks about quitting.
    ASSERT_EQ(Top(), "SinglePlayer");
    engine::Input::TapKey(engine::KeyCode::Escape);
    Step(2);
    EXPECT_EQ(Stack(), std::vector<std::string>{"MainMenu"});
    // An empty header means the dialog is not the top layer, so this key press went back without
    // asking.
    EXPECT_EQ(DialogHeader(), "");

    engine::Input::TapKey(engine::KeyCode::Escape);
    Step(2);
    ASSERT_EQ(DialogHeader(), "Exit App?");
    EXPECT_EQ(DialogText(), "Exit This App?");
    // Cancelling leaves the main menu on the stack, and the next Escape can raise the question
    // again.
    UIDialog::instance->OnCancel();
    Step();
    EXPECT_EQ(Stack(), std::vector<std::string>{"MainMenu"});
    EXPECT_FALSE(engine::Application::IsQuitting());

    // "Yes" quits (a quit outside a frame ends the scene at once, so the answer is given directly).
    engine::Input::TapKey(engine::KeyCode::Escape);
    Step(2);
    ASSERT_EQ(DialogHeader(), "Exit App?");
    Find("MainMenu")->GetComponent<MainMenuLayer>()->OnExit(true);
    EXPECT_TRUE(engine::Application::IsQuitting());
}

TEST_F(MainMenuTest, APromotedNewcomerIsCongratulatedOnceWithTheConfiguredMessage) {
    testsupport::ChangeConfig([](ConfigBase& c) { c.promotionMessage = "Enjoy the free balls!"; });
    // The fixture's player is called lucia; removing the name is what makes this one a newcomer.
    player.name.reset();
    player.isPromotedUser = true;
    OpenMenu();
    // The newcomer names the player first.
    ASSERT_EQ(Top(), "PlayerSettings");
    Find("PlayerSettings/Name")->GetComponent<engine::TextInput>()->SetValue("Ann");
    Tap("PlayerSettings/Done");
    Step(2);
    ASSERT_EQ(DialogHeader(), "Congratulations");
    EXPECT_EQ(DialogText(), "Enjoy the free balls!");
    UIDialog::instance->OnOk();
    Step();
    // Back on the main menu it is not said again.
    EXPECT_EQ(DialogHeader(), "");
    EXPECT_FALSE(Find("MainMenu")->GetComponent<MainMenuLayer>()->isFirstTimeUser);
}

// An old profile is migrated once; the notice comes only from version 1 or older, when the level the
// old score gives differs from the level of the converted record.
TEST_F(MainMenuTest, AnOldProfileIsMigratedOnceWithANoticeWhenItsLevelChanged) {
    struct Case {
        const char* name;
        int version;
        int score;
        bool notice;
    };
    // The two rows at version 1 differ only in score, and the rows with 100000 differ only in
    // version. Together they show that the notice needs both an old version and a changed level.
    const Case cases[] = {
        {"version 1, rank equal to level", 1, 0, false},
        {"version 1, a higher rank", 1, 100000, true},
        {"version 2", 2, 100000, false},
        {"version 3", 3, 100000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test body, so each builds its own world here and clears it at the
        // end of the round. The version must be set after this call, which puts it back to 3; the
        // score is not touched by it and is set every round.
        SetUp();
        player.version = c.version;
        player.score = c.score;
        OpenMenu();
        Step();
        QZPlayerSettings& profile = QZPlayerSettings::instance();
        EXPECT_EQ(profile.Model().version, 3);
        if (c.notice) {
            ASSERT_EQ(DialogHeader(), "System Update");
            EXPECT_EQ(DialogText(), "We've updated our level system!\n Your new level is " +
                                        std::to_string(profile.Level()));
            // Confirms that the row really has a rank unlike its level, without which the notice
            // would have no cause.
            EXPECT_NE(profile.Rank(), profile.Level());
        } else {
            EXPECT_EQ(DialogHeader(), "");
        }
        // Read from the file, so a migration that only changed the profile in memory would fail
        // here.
        std::optional<PlayerModel> stored;
        ASSERT_TRUE(ProtoIO::LoadFromFile(QZPlayerSettings::PlayerFilename, stored));
        EXPECT_EQ(stored->version, 3);
        TearDown();
    }
}

}  // namespace
