// The result screen and the win dialogs of the match scene, shown by hand.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "match/CareerWinDialog.h"
#include "match/MatchUI.h"
#include "match/MultiplayerGameDone.h"
#include "match/UIWinDialog.h"
#include "match/WinDialogUI.h"
#include "platform/QZFacebook.h"
#include "profile/QZPlayerSettings.h"
#include "tests/match/MatchEndFixture.h"

using namespace engine;
using namespace matchtest;

namespace {

class ResultScreenTest : public MatchEndTest {
protected:
    void SetUp() override {
        MatchEndTest::SetUp();
        Load(MakeSettings(GameMode::GameModeArcade, 3));
        screen = ResultScreen();
        ASSERT_TRUE(screen);
        for (Timeline* t :
             {screen->pronounceWinner.get(), screen->addSkill.get(), screen->newSkillLevel.get(),
              screen->exitSkillLevel.get(), screen->addCoins.get()})
            t->finished.Add([this](Timeline& sender, const Timeline::FinishedEventArgs&) {
                played.push_back(sender.name());
            });
    }

    static MultiplayerGameDone::GameParams Params(int winnings, float before, float after) {
        MultiplayerGameDone::GameParams p;
        p.name1 = "Anna";
        p.name2 = "AI";
        p.SetWinnings(winnings).HidePlayerStars().SetLevels(before, after).SetLevelNames("Novice", "Amateur");
        return p;
    }

    bool PromptShown() const { return screen->touchToContinue->activeInHierarchy(); }

    MultiplayerGameDone* screen = nullptr;
    std::vector<std::string> played;
};

// A win worth 150 coins from level progress 3.8 to 4.3: the winner, the coins, the level gain with the new
// level, the exit; the bar fills from 0.8 to full, the texts name the level before and after, taps do
// nothing until the prompt shows, and the tap that continues runs the done callback once.
TEST_F(ResultScreenTest, AWinWithANewLevelPlaysEveryStepThenWaitsForTheTap) {
    QZPlayerSettings::instance().Model().gamesWon = 11;  // level 4 now
    int done = 0;
    auto params = Params(150, 3.8f, 4.3f);
    params.SetDelegate([&] { ++done; });
    screen->ShowAnim(params);

    EXPECT_TRUE(ResultShown());
    EXPECT_FALSE(screen->star1->activeSelf());
    EXPECT_FALSE(screen->star2->activeSelf());
    EXPECT_EQ(screen->levelSubtitle->text(), "Level 3");
    EXPECT_EQ(screen->levelTitle->text(), "Novice");
    EXPECT_NEAR(screen->levelSlider->fillAmount(), 0.8f, 1e-4f);
    EXPECT_NEAR(screen->tweenFill->from, 0.8f, 1e-4f);
    EXPECT_EQ(screen->nextLevelTextLevel->text, "Level 4");
    EXPECT_EQ(screen->setLevelText->text, "Amateur");
    EXPECT_EQ(screen->timelinesToPlay,
              (std::vector<Ref<Timeline>>{screen->pronounceWinner, screen->addCoins, screen->addSkill,
                                          screen->newSkillLevel, screen->exitSkillLevel}));

    Step(20);  // 1 s: within the queue
    EXPECT_FALSE(PromptShown());
    screen->OnContinue();
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(ResultShown());

    ASSERT_TRUE(StepUntil([&] { return PromptShown(); }, 10));
    EXPECT_EQ(played, (std::vector<std::string>{"PronounceWinner", "AddCoins", "AddSkill", "NewSkillLevel",
                                                "ExitSkillLevel"}));
    EXPECT_EQ(screen->levelSlider->fillAmount(), 1.0f);
    EXPECT_EQ(screen->levelSubtitle->text(), "Level 4");
    EXPECT_EQ(screen->levelTitle->text(), "Amateur");
    EXPECT_EQ(screen->player1Level->text(), "4");
    EXPECT_EQ(screen->playerStarMatch->text(), "4");

    screen->OnContinue();
    screen->OnContinue();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(ResultShown());
}

// Pass and play with nothing paid and the level unchanged: the winner only, then the prompt. The
// winnings read in thousands from 1000 and in millions from 1000000.
TEST_F(ResultScreenTest, WithoutWinningsOrLevelOnlyTheWinnerIsNamed) {
    screen->ShowAnim(Params(0, 2.5f, 2.5f));
    ASSERT_TRUE(StepUntil([&] { return PromptShown(); }, 5));
    EXPECT_EQ(played, (std::vector<std::string>{"PronounceWinner"}));
    EXPECT_EQ(screen->winLabel->text(), "0");

    for (auto [winnings, shown] : {std::pair{2500, "2k"}, {1000000, "1M"}, {999, "999"}, {1000, "1k"}}) {
        screen->ShowAnim(Params(winnings, 1, 1));
        EXPECT_EQ(screen->winLabel->text(), shown) << winnings;
    }
}

// The rematch controls of the online match: the opponent's answer sets the button, a sent request
// disables it, and a classic match hides them.
TEST_F(ResultScreenTest, TheRematchButtonShowsTheOpponentsAnswer) {
    auto* button = screen->rematchButton->gameObject()->GetComponent<Button>();
    struct Case {
        RematchStatus status;
        const char* sprite;
        const char* label;
    };
    for (Case c : {Case{RematchStatus::Unknown, "btn-green", "Rematch"},
                   Case{RematchStatus::Accepted, "btn-blue", "Accept Rematch"},
                   Case{RematchStatus::Declined, "btn-red", "Rematch Declined"},
                   Case{RematchStatus::None, "btn-red", "Rematch Declined"}}) {
        hud()->RematchSent();
        hud()->UpdateRematchButton(c.status);
        EXPECT_EQ(screen->rematchButton->spriteName(), c.sprite);
        EXPECT_EQ(screen->rematchButtonLabel->text(), c.label);
        EXPECT_TRUE(button->isEnabled());
    }
    hud()->RematchSent();
    EXPECT_EQ(screen->rematchButton->spriteName(), "btn-blue");
    EXPECT_EQ(screen->rematchButtonLabel->text(), "Sent");
    EXPECT_FALSE(button->isEnabled());

    hud()->DisableRematchOnly();
    EXPECT_FALSE(screen->rematchButton->gameObject()->activeSelf());
    EXPECT_TRUE(screen->messageRematchButton->activeSelf());
    hud()->DisableRematchButtons();
    EXPECT_FALSE(screen->messageRematchButton->activeSelf());
}

// The career dialog for a match of 3 stars with no new stars and 40 coins: it slides in, the stars appear
// 0.5 s apart, then the dominated label; no new-stars prize; the coins count up from +0 to +40 in 0.2 s.
TEST_F(ResultScreenTest, TheCareerDialogRevealsStarsThenTheCoins) {
    CareerWinDialog* dialog = hud()->careerWinDialog.get();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->stars.size(), 3u);
    dialog->Show("Stage 1", "Luigi beaten", "A great game", 3, 40, 0);
    EXPECT_TRUE(dialog->gameObject()->activeInHierarchy());
    EXPECT_TRUE(dialog->textLabel->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->coinsLabel->gameObject()->activeSelf());
    EXPECT_FALSE(hud()->messagePanel->activeSelf());

    // An appearance starts at its largest scale.
    auto appearing = [](const Widget& w) { return w.gameObject()->transform().localScale().x > 1; };
    double start = Time::TimeSinceStart();
    std::vector<double> starAt(3, -1);
    double dominatedAt = -1;
    std::vector<std::string> coins;
    std::vector<double> coinsAt;
    bool newStarsShown = false;
    while (dialog->IsAnimating() && Time::TimeSinceStart() - start < 10) {
        Step();
        const double now = Time::TimeSinceStart() - start;
        for (size_t i = 0; i < 3; ++i)
            if (starAt[i] < 0 && appearing(*dialog->stars[i])) starAt[i] = now;
        if (dominatedAt < 0 && appearing(*dialog->dominatedLabel)) dominatedAt = now;
        newStarsShown |= dialog->starsLabel->gameObject()->activeSelf();
        if (dialog->coinsLabel->gameObject()->activeSelf() &&
            (coins.empty() || coins.back() != dialog->coinsLabel->text())) {
            coins.push_back(dialog->coinsLabel->text());
            coinsAt.push_back(now);
        }
    }
    ASSERT_FALSE(dialog->IsAnimating());
    EXPECT_EQ(dialog->panel->alpha(), 1);
    EXPECT_NEAR(starAt[1] - starAt[0], 0.5, 0.06);
    EXPECT_NEAR(starAt[2] - starAt[1], 0.5, 0.06);
    EXPECT_NEAR(dominatedAt - starAt[2], 0.5, 0.06);
    for (const auto& star : dialog->stars) EXPECT_EQ(star->color(), Color::white());
    EXPECT_FALSE(newStarsShown);
    ASSERT_GE(coins.size(), 2u);
    EXPECT_EQ(coins.front(), "+0");
    EXPECT_EQ(coins.back(), "+40");
    EXPECT_NEAR(coinsAt.back() - coinsAt.front(), 0.2, 0.06);
    EXPECT_GT(coinsAt.front(), dominatedAt);
}

// The simple dialog keeps one completion per showing: an OK runs the latest showing's once, never those
// of earlier showings.
TEST_F(ResultScreenTest, TheSimpleWinDialogRunsOneCompletionPerShowing) {
    WinDialogUI* dialog = hud()->winDialog.get();
    ASSERT_TRUE(dialog);
    std::vector<int> done;
    int finished = 0;
    dialog->onFinish.Add([&] { ++finished; });
    hud()->showWinDialog("Well played", 7, 25, 3.8f, 4.3f, [&] { done.push_back(1); });
    EXPECT_TRUE(dialog->window->activeSelf());
    EXPECT_EQ(dialog->ranksText->text(), "Level progress: 3.8 -> 4.3");
    EXPECT_EQ(dialog->scoreText->text(), "Score: 7");
    EXPECT_EQ(dialog->coinsText->text(), "Coins: 25");
    hud()->showWinDialog("Again", 8, 0, 4.3f, 4.3f, [&] { done.push_back(2); });
    dialog->OnOk();
    dialog->OnOk();
    EXPECT_EQ(done, (std::vector<int>{2}));
    EXPECT_EQ(finished, 2);
}

// The unused win dialog: country points, the experience count-up and the share button's captions.
TEST_F(ResultScreenTest, TheUnusedWinDialogCountsAndLabels) {
    SceneObject* object = SceneObject::Create("UIWinDialog");
    auto* dialog = object->AddComponent<UIWinDialog>();
    auto label = [&](const char* name) { return SceneObject::Create(name, object)->AddComponent<Label>(); };
    dialog->countryPoints = label("CountryPoints");
    dialog->countryPointsPanel = dialog->countryPoints->gameObject();
    dialog->leadScore = label("Score");
    dialog->leadMessage = label("Message");
    dialog->shareLabel = label("Share");
    dialog->shareButton = dialog->shareLabel->gameObject();

    dialog->ShowCountryScore(12);
    EXPECT_EQ(dialog->countryPoints->text(), "Country Points: +12");
    dialog->ShowCountryScore(0);
    EXPECT_FALSE(dialog->countryPointsPanel->activeSelf());

    // Sharing is not available on this platform.
    dialog->ShowShareButton("Title", "Sub", "Text", false);
    EXPECT_FALSE(dialog->shareButton->activeSelf());

    dialog->animateScore(5, 5, 1, 0);
    EXPECT_EQ(dialog->leadScore->text(), "5 Exp");
    Step(40);
    EXPECT_FALSE(dialog->activateCrossFadeLabels);
    dialog->animateScore(10, 30, 1, 0.5f);
    EXPECT_EQ(dialog->leadScore->text(), "10 Exp");
    Step(20);  // 0.5 s wait, then about half the count
    const int counted = std::stoi(dialog->leadScore->text());
    EXPECT_GT(counted, 10);
    EXPECT_LT(counted, 30);
    Step(20);
    EXPECT_EQ(dialog->leadScore->text(), "30 Exp");
    EXPECT_TRUE(dialog->activateCrossFadeLabels);
    Step(40);  // the prompt has faded in over the score
    EXPECT_EQ(dialog->leadMessage->alpha(), 1);
    EXPECT_EQ(dialog->leadScore->alpha(), 0);
    EXPECT_FALSE(dialog->leadMessage->text().empty());
}

}  // namespace
