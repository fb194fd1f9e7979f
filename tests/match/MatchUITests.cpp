#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/InputCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "match/DisconnectMessageController.h"
#include "match/MatchUI.h"
#include "match/PlayerBase.h"
#include "match/UIPlayerScoreBoard.h"
#include "profile/QZPlayerSettings.h"
#include "screens/UIBocceBall.h"
#include "tests/match/MatchTestSupport.h"
#include "ui/NavigationManager.h"
#include "ui/UIDialog.h"

using namespace engine;
using namespace matchtest;

namespace {

// A board of five point slots, each with its inner dot and the dot's two tweens, in a colour of alpha 0.8.
class ScoreBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        SceneObject* object = SceneObject::Create("Board");
        board = object->AddComponent<UIPlayerScoreBoard>();
        SceneObject* score = SceneObject::Create("Score", object);
        for (int i = 0; i < 5; ++i) {
            SceneObject* slot = SceneObject::Create("Slot", score);
            slot->AddComponent<Sprite>();
            SceneObject* dot = SceneObject::Create("Dot", slot);
            dot->AddComponent<Sprite>();
            dot->AddComponent<TweenWidth>()->SetEnabled(false);
            dot->AddComponent<TweenHeight>()->SetEnabled(false);
        }
        board->score = score;
        board->topLayer = SceneObject::Create("Top", object)->AddComponent<Sprite>();
        board->timer = SceneObject::Create("Timer", object)->AddComponent<Label>();
        board->bck = SceneObject::Create("Back", object)->AddComponent<Sprite>();
    }
    void TearDown() override { Engine::Reset(); }

    Sprite* SlotSprite(int i) const { return board->score->GetChild(size_t(i))->GetComponent<Sprite>(); }
    Sprite* DotSprite(int i) const { return board->Dot(i)->GetComponent<Sprite>(); }
    bool Scored(int i) const { return board->Dot(i)->GetComponent<TweenWidth>()->enabled(); }

    UIPlayerScoreBoard* board = nullptr;
    const Color colour{0.2f, 0.4f, 0.1f, 0.8f};
};

// With a target of 3 on five slots, slots 3 and 4 stay invisible; the strip fills from its last visible
// slot backwards, scored points animating their dots and the frame's pending points showing in the
// board's colour.
TEST_F(ScoreBoardTest, ThePointStripFillsFromItsLastSlotBackwards) {
    board->SetPointsToWin(3);
    board->SetColour(colour);
    EXPECT_EQ(board->topLayer->color(), colour);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(DotSprite(i)->color().r, 0.35f, 1e-5f);
        EXPECT_EQ(DotSprite(i)->alpha(), 0);
        EXPECT_EQ(SlotSprite(i)->alpha(), i >= 3 ? 0 : 1) << i;
    }
    struct Case {
        int score, pending;
        std::vector<bool> scored;
        std::vector<float> dotAlpha;  // of the slots not scored
    };
    const std::vector<Case> cases = {
        {0, 0, {false, false, false}, {0, 0, 0}},
        {1, 1, {false, false, true}, {0, 0.8f, -1}},
        {0, 5, {false, false, false}, {0.8f, 0.8f, 0.8f}},
        {5, 2, {true, true, true}, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.score << " + " << c.pending);
        for (int i = 0; i < 3; ++i) {
            board->Dot(i)->GetComponent<TweenWidth>()->SetEnabled(false);
            board->Dot(i)->GetComponent<TweenHeight>()->SetEnabled(false);
        }
        board->SetScore(c.score, c.pending);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Scored(i), c.scored[size_t(i)]) << i;
            EXPECT_EQ(board->Dot(i)->GetComponent<TweenHeight>()->enabled(), c.scored[size_t(i)]) << i;
            if (!c.scored[size_t(i)]) {
                EXPECT_NEAR(DotSprite(i)->alpha(), c.dotAlpha[size_t(i)], 1e-6f) << i;
            }
        }
        EXPECT_FALSE(Scored(3));
        EXPECT_FALSE(Scored(4));
    }
}

// A target above the slots would leave points the strip cannot show: it is held to the slots.
TEST_F(ScoreBoardTest, ATargetAboveTheSlotsIsClampedToThem) {
    Log::Capture log;
    board->SetPointsToWin(7);
    EXPECT_EQ(board->pointsToWin, 5);
    EXPECT_TRUE(log.ContainsSubstring("showing 5"));
    board->SetColour(colour);
    board->SetScore(6, 0);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Scored(i));
}

// The timer's colour is the first step whose maxValue reaches the share of time used, else the last; green
// without steps. The fill is the share of time left, and the label the whole seconds.
TEST_F(ScoreBoardTest, TheTurnTimerStepsThroughItsColours) {
    board->topLayer->SetAlpha(0.6f);
    EXPECT_EQ(board->TimerColor(0.3f), Color::green());
    board->ballColors = {{0.5f, Color::green()}, {0.8f, Color::yellow()}, {0.9f, Color::red()}};
    struct Case {
        float fill;
        Color color;
    };
    for (Case c : {Case{1, Color::green()}, Case{0.5f, Color::green()}, Case{0.3f, Color::yellow()},
                   Case{0.15f, Color::red()}, Case{0, Color::red()}}) {
        SCOPED_TRACE(c.fill);
        board->SetFillAmount(c.fill);
        Color shown = board->topLayer->color();
        EXPECT_EQ(shown.r, c.color.r);
        EXPECT_EQ(shown.g, c.color.g);
        EXPECT_EQ(shown.a, 0.6f) << "the layer keeps its alpha";
        EXPECT_EQ(board->topLayer->fillAmount(), c.fill);
    }
    board->SetTime(30, 20);
    EXPECT_EQ(board->topLayer->fillAmount(), 1);
    EXPECT_EQ(board->timer->text(), "30");
    EXPECT_TRUE(board->timer->gameObject()->activeSelf());
    board->SetTime(-1, 20);
    EXPECT_EQ(board->topLayer->fillAmount(), 0);
    EXPECT_EQ(board->timer->text(), "-1");
    board->SetTime(12.7f, 20);
    EXPECT_EQ(board->timer->text(), "12");
    board->SetActive(false);
    EXPECT_FALSE(board->timer->gameObject()->activeSelf());
    EXPECT_FALSE(board->topLayer->gameObject()->activeSelf());
    EXPECT_EQ(board->topLayer->fillAmount(), 1);
    EXPECT_EQ(board->bck->alpha(), 0.5f);
}

TEST(DisconnectMessageTest, TheCountdownReadsWholeSecondsWithoutMinutes) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (Case c :
         {Case{9.99f, "0:09"}, Case{10, "0:10"}, Case{-3, "0:00"}, Case{7.5f, "0:07"}, Case{75, "0:75"}}) {
        EXPECT_EQ(DisconnectMessageController::TimerText(c.seconds), c.text) << c.seconds;
    }
}

class MatchUITest : public MatchSceneTest {
protected:
    // An arcade match whose controller has set up the HUD; no frame has been played.
    MatchUI& Hud(int pointsToWin = 10) {
        Load(MakeSettings(GameMode::GameModeArcade, pointsToWin));
        Step();
        return *hud();
    }
    static void Back() { Input::TapKey(KeyCode::Escape); }
    bool DialogOpen() const {
        NavigationManager* navigation = NavigationManager::instance.get();
        return navigation && UIDialog::instance &&
               navigation->TopLayer() == UIDialog::instance->dialogObject.get();
    }
};

// The controller's set-up gives each board its player's name, colour and target; the turns and the balls
// of a frame show on them.
TEST_F(MatchUITest, TheBoardsShowThePlayersAndTheirTurns) {
    MatchUI& ui = Hud(3);
    UIPlayerScoreBoard* mine = ui.Board(0, 0);
    UIPlayerScoreBoard* theirs = ui.Board(0, 1);
    ASSERT_TRUE(mine && theirs);
    auto settings = MatchController::InitParameters();
    EXPECT_EQ(mine->name->text(), settings->player1Name);
    EXPECT_EQ(theirs->name->text(), "AI");
    EXPECT_EQ(mine->pointsToWin, 3);
    EXPECT_EQ(mine->colour, controller()->Player(0)->PlayerColor());
    EXPECT_EQ(theirs->colour, controller()->Player(1)->PlayerColor());
    ui.SetActivePlayer(1);
    EXPECT_EQ(theirs->bck->alpha(), 1);
    EXPECT_EQ(mine->bck->alpha(), 0.5f);
    ui.SetBallsCount(1, 3);
    EXPECT_FALSE(theirs->ballsList[3]->gameObject()->activeSelf());
    EXPECT_TRUE(mine->ballsList[3]->gameObject()->activeSelf());
    ui.SetBallsCount(1, 9);  // past the row: nothing
    ui.ResetBalls();
    EXPECT_TRUE(theirs->ballsList[3]->gameObject()->activeSelf());
}

// The centre text scales in from (3, 1, 1) and fades in over 0.2 s, holds until 1.7 s, leaves in 0.2 s and
// then calls back. A second text started 1 s later replaces it at once, but the first one's fade-out
// still runs at 1.7 s; a text without a callback is fine.
TEST_F(MatchUITest, TheCentreTextShowsForOnePointNineSeconds) {
    Load(MakeSettings(GameMode::GameModeArcade));
    controller()->SetEnabled(false);
    MatchUI& ui = *hud();
    Transform& panel = ui.messagePanel->transform();
    std::vector<std::string> done;
    const double start = Time::TimeSinceStart();
    ui.showText("first", [&] { done.push_back("first"); });
    EXPECT_EQ(panel.localScale(), Vector3(3, 1, 1));
    EXPECT_EQ(ui.messageLabel->alpha(), 0);
    Step(5);  // 0.25 s
    EXPECT_EQ(panel.localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(ui.messageLabel->alpha(), 1);
    EXPECT_NEAR(ui.messageBck->alpha(), 0.2f, 1e-6f);
    Step(15);  // 1 s
    ui.showText("second", [&] { done.push_back("second"); });
    ui.showText("third", nullptr);
    EXPECT_EQ(ui.messageLabel->text(), "third");
    ASSERT_TRUE(StepUntil([&] { return !done.empty(); }, 3));
    EXPECT_NEAR(Time::TimeSinceStart() - start, 1.9, 2 * kFrame);
    EXPECT_EQ(panel.localScale(), Vector3(0, 0, 1)) << "the first text's fade-out";
    ASSERT_TRUE(StepUntil([&] { return done.size() == 2; }, 3));
    EXPECT_NEAR(Time::TimeSinceStart() - start, 2.9, 2 * kFrame);
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
    Step(5);
    EXPECT_TRUE(ui.messagePanel->activeSelf());
}

// The back key opens the pause dialog while the pause button shows, the match is not won and the message
// menu is closed (with it open, the key closes it). "Resume" pops the dialog and restores game time.
TEST_F(MatchUITest, TheBackKeyOpensThePauseDialogOnlyWhenItMay) {
    MatchUI& ui = Hud();
    int pauses = 0, resumes = 0;
    ui.onPause.Add([&] { ++pauses; });
    ui.onResume.Add([&] { ++resumes; });

    ui.SetPauseActive(false);
    Back();
    Step(2);
    EXPECT_FALSE(DialogOpen());
    ui.SetPauseActive(true);
    ui.OnMessagesOpen();
    Back();
    Step(2);
    EXPECT_FALSE(DialogOpen());
    EXPECT_FALSE(ui.msgMenuOpen);

    Back();
    Step(2);
    ASSERT_TRUE(DialogOpen());
    UIDialog& dialog = *UIDialog::instance;
    EXPECT_EQ(dialog.headerLabel->text(), "Paused");
    EXPECT_EQ(dialog.textLabel->text(), "Resume Game?");
    EXPECT_EQ(dialog.yesLabel->text(), "Resume");
    EXPECT_EQ(dialog.noLabel->text(), "Menu\n(Forfeit Game)");
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(controller()->isPaused);
    EXPECT_TRUE(InputCamera::Tap(dialog.yesObject.get()));
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(controller()->isPaused);
    EXPECT_TRUE(InMatchScene());

    controller()->playerScores[1] = 10;  // won
    Back();
    Step(2);
    ui.showPauseMenu();
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(pauses, 1);
}

// The pause button opens the dialog too; its second button forfeits: the menu comes back (behind the fade)
// with game time running, and nothing is booked.
TEST_F(MatchUITest, TheSecondButtonOfThePauseDialogLeavesForTheMenu) {
    MatchUI& ui = Hud();
    ASSERT_TRUE(InputCamera::Tap(ui.pauseButton.get()));
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(Time::TimeScale(), 0);
    ASSERT_TRUE(InputCamera::Tap(UIDialog::instance->noObject.get()));
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(StepUntil([&] { return !InMatchScene(); }, 1));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "NewMenuScene");
    EXPECT_EQ(QZPlayerSettings::instance().Model().arcadeGamesPlayed, 0);
}

// The message button and the level badges belong to the legacy online match: hidden in every other mode,
// shown with the two levels in it.
TEST_F(MatchUITest, TheOnlineWidgetsShowOnlyInTheOnlineMode) {
    Load(MakeSettings(GameMode::GameModeArcade));
    MatchUI* ui = hud();
    EXPECT_FALSE(ui->opponentMessageButton->activeSelf());
    EXPECT_FALSE(ui->playerStar->gameObject()->activeSelf());
    EXPECT_FALSE(ui->opponentStar->gameObject()->activeSelf());

    auto online = MakeSettings(GameMode::GameModeMultiplayer);
    online->multiplayerParams.opponentLevel = 12;
    Load(online);
    ui = hud();
    EXPECT_TRUE(ui->opponentMessageButton->activeSelf());
    EXPECT_TRUE(ui->opponentStar->gameObject()->activeSelf());
    EXPECT_EQ(ui->opponentStarLabel->text(), "12");
    EXPECT_EQ(ui->playerStarLabel->text(), std::to_string(QZPlayerSettings::instance().Level()));

    ui->UpdateDisconnect(9.99f);
    EXPECT_TRUE(ui->disconnectMsg->gameObject()->activeSelf());
    EXPECT_EQ(ui->disconnectMsg->timer->text(), "0:09");
    ui->DeactivateDisconnect();
    EXPECT_FALSE(ui->disconnectMsg->gameObject()->activeSelf());
}

}  // namespace
