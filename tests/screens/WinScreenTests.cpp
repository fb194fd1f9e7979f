/*
 * Steps the match-end screen frame by frame and checks its timeline: a pause, the bars changing
 * size, the pot counting down, and last the controls for leaving. Each test gets a new scene and
 * screen, describes the finished match through Args, and finds the choice made on leaving in a
 * list filled by the completion callback. Durations are sums of fixed frames, so they do not
 * depend on the machine's speed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/DisplaySource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "online/screens/PotDisplay.h"
#include "screens/WinScreen.h"
#include "screens/WinScreenPlayerDisplay.h"
#include "screens/WinScreenPrefabs.h"
#include "tests/ui/NavigationTestSupport.h"

namespace {

using engine::SceneObject;

class WinScreenTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        uitest::ResetWorld();
        scene.Build([this](NavigationManager& nav) { nav.startLayer = scene.Layer("Court")->gameObject(); });
        screen = WinScreenPrefabs::Build(scene.root);
    }
    void TearDown() override { uitest::ResetWorld(); }

    // Stars counts from zero and the bar shows one more: 0 reads as level 1, 4 as level 5.
    static QZBoccePlayer::PlayerData Player(const std::string& name, int stars) {
        QZBoccePlayer::PlayerData player;
        player.Name = name;
        player.Stars = stars;
        player.Country = "Italy";
        return player;
    }
    WinScreen::InitArgs Args(bool hasWinner, int winner, int prize) {
        WinScreen::InitArgs args;
        args.players = {WinScreen::PlayerDef(Player("Ada", 0)), WinScreen::PlayerDef(Player("Bo", 4))};
        args.hasWinner = hasWinner;
        args.winnerIndex = winner;
        args.prize = SingleCurrencyPrice(prize, CurrencyType::coins);
        args.onComplete = [this](bool next) { choices.push_back(next); };
        return args;
    }
    void Step() { engine::Engine::Step(kFrame); }
    // Steps until `done`; the seconds it took, or -1.
    float SecondsUntil(const std::function<bool()>& done, float limit) {
        // The condition is asked before each step, so one already true gives 0, and once more
        // after the last step. The -1 of a timeout fails the callers' duration checks.
        float t = 0;
        for (; t < limit; t += kFrame) {
            if (done()) return t;
            Step();
        }
        return done() ? t : -1;
    }
    bool TapAreaShows() const { return screen->clickTransform->activeSelf(); }
    bool ButtonsShow() const { return screen->buttonsTransform[0]->activeSelf(); }
    float Scale(int bar) const {
        return screen->bars[static_cast<size_t>(bar)]->scalerContainer->transform().localScale().x;
    }

    uitest::NavigationScene scene;
    WinScreen* screen = nullptr;
    std::vector<bool> choices;
};

TEST_F(WinScreenTest, WithoutAWinnerTheEndControlsComeAfterThePauseWithoutAnimations) {
    screen->CompleteGame(true);  // before any showing
    EXPECT_TRUE(choices.empty());
    // The first pass names winner index 2 among two players and ends in the tap area; the second
    // has no winner and ends in the buttons.
    for (bool nextMatch : {false, true}) {
        // Neither a draw nor a winner outside the players is animated.
        WinScreen::InitArgs args = nextMatch ? Args(false, 0, 500) : Args(true, 2, 500);
        args.showNextMatchButtons = nextMatch;
        screen->Show(args);
        ASSERT_EQ(scene.nav->TopLayer(), screen->gameObject());
        EXPECT_FALSE(TapAreaShows() || ButtonsShow());
        const float took = SecondsUntil([&] { return TapAreaShows() || ButtonsShow(); }, 2);
        EXPECT_NEAR(took, 0.5f, 2 * kFrame);
        EXPECT_EQ(ButtonsShow(), nextMatch);
        EXPECT_EQ(TapAreaShows(), !nextMatch);
        EXPECT_EQ(Scale(0), 1);
        EXPECT_EQ(Scale(1), 1);
        // The prize is 500, so the pot stays hidden for want of a valid winner and not for want of
        // coins.
        EXPECT_FALSE(screen->prizePot->gameObject()->activeSelf());
        scene.nav->Pop(false, true);
    }
}

// The winner is index 1, so bar 1 grows to 1.5 and bar 0 shrinks to 0.75. Each wait counts from
// where the one before it stopped.
TEST_F(WinScreenTest, TheWinnersBarSwellsTheLosersShrinksAndThePotPaysBeforeTheButtons) {
    WinScreen::InitArgs args = Args(true, 1, 500);
    args.showNextMatchButtons = true;
    screen->Show(args);
    EXPECT_EQ(screen->bars[0]->starLevelLabel->text(), "1");
    EXPECT_EQ(screen->bars[1]->nameLabel->text(), "Bo");
    // On the terminal: the names and levels, and no button yet.
    engine::DisplaySnapshot shown = app::TakeSnapshot();
    ASSERT_FALSE(shown.layers.empty());
    const std::vector<std::string>& texts = shown.layers.back().texts;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Ada"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "5"), texts.end());
    EXPECT_TRUE(shown.layers.back().buttons.empty());

    ASSERT_GT(SecondsUntil([&] { return Scale(1) > 1; }, 1), 0.45f);
    float highest = 0;
    int shownPrize = 500;
    bool countedDown = true;
    const float swelled = SecondsUntil(
        [&] {
            highest = std::max(highest, Scale(1));
            const std::string& prize = screen->prizePot->coinsCountLabel->text();
            // std::stoi throws on an empty label, so the count is read only once written; from "0
            // (coins)" it takes the leading 0.
            if (!prize.empty()) {
                countedDown = countedDown && std::stoi(prize) <= shownPrize;
                shownPrize = std::stoi(prize);
            }
            // Exact comparison is meant: both values have exact float forms, and the animations
            // must end on them.
            return Scale(1) == 1.5f && Scale(0) == 0.75f;
        },
        2);
    EXPECT_NEAR(swelled, 1, 2 * kFrame);
    EXPECT_GT(highest, 1.5f);  // the elastic overshoot
    EXPECT_FALSE(ButtonsShow());
    EXPECT_TRUE(screen->prizePot->gameObject()->activeSelf());

    // The pot: 0.5 s in, 0.25 s before and 0.5 s of the count, 1 s held, 0.25 s out.
    const float paid = SecondsUntil([&] { return ButtonsShow(); }, 3);
    // The pot starts along with the bars: its stages add up to 2.5 s, about 1 s of which passes
    // while the bars move, leaving about 1.5 s for this wait. Two measured spans are summed, hence
    // the wider tolerance.
    EXPECT_NEAR(swelled + paid, 2.5f, 3 * kFrame);
    EXPECT_TRUE(countedDown);
    EXPECT_EQ(screen->prizePot->coinsCountLabel->text(), "0 (coins)");
    EXPECT_FALSE(screen->prizePot->gameObject()->activeSelf());
    EXPECT_FALSE(TapAreaShows());
    shown = app::TakeSnapshot();
    ASSERT_EQ(shown.layers.back().buttons.size(), 2u);
    EXPECT_EQ(shown.layers.back().buttons[0].label, "Next Match");

    screen->ButtonCallback_OnNextMatch();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    // Exactly one entry: the callback ran once, with true for the next match.
    EXPECT_EQ(choices, (std::vector<bool>{true}));
}

TEST_F(WinScreenTest, BarsFollowThePlayers) {
    WinScreen::InitArgs args = Args(false, 0, 0);
    // A missing profile reads as level 0 with a blank name, unlike a profile with zero stars,
    // which reads as 1.
    args.players = {WinScreen::PlayerDef()};  // one player, without a profile
    screen->Show(args);
    EXPECT_TRUE(screen->bars[0]->gameObject()->activeSelf());
    EXPECT_FALSE(screen->bars[1]->gameObject()->activeSelf());
    EXPECT_EQ(screen->bars[0]->starLevelLabel->text(), "0");
    EXPECT_EQ(screen->bars[0]->nameLabel->text(), "");
    args = Args(true, 0, 0);
    // The third player gets no bar: the screen has two and adds none.
    args.players.push_back(WinScreen::PlayerDef(Player("Cy", 1)));
    screen->Show(args);
    EXPECT_TRUE(screen->bars[1]->gameObject()->activeSelf());
    EXPECT_EQ(screen->bars.size(), 2u);
}

}  // namespace
