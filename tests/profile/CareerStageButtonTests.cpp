// A stage's button on the career map and the stage dialog its tap opens, up to the start of the match.
#include <gtest/gtest.h>

#include <chrono>

#include "savedata/records/ProtoSerializer.h"
#include "tests/profile/CareerMapFixture.h"

namespace {

using engine::Color;
using std::chrono::seconds;

// The button helpers take a stage's index on the map, so index 0 is the first stage handed to
// UseStages. The tests call OnClick, OnPlay and OnCancel directly and judge the result by which
// object is on top.
class CareerStageButtonTest : public CareerMapFixture {
protected:
    // The timeout alone is only half of a wait, because the countdown runs from the last played
    // time. A test pairs this with Started: two minutes less 30 seconds played leaves "01:30".
    static StageDefinition Waiting(const std::string& id) {
        StageDefinition s = Stage(id);
        s.gameParams.timeoutMinutes = 2;
        return s;
    }
    // Started `ago` before now.
    static void Started(const StageDefinition& s, seconds ago) {
        // The time goes straight into the progress record, in clock ticks, so 30 seconds becomes
        // 30 * kTicksPerSecond. The tests do this before OpenMap, so the map is built with the
        // wait already running.
        s.stageProgress().stage.lastPlayedTime =
            engine::Clock::UtcNowTicks() - ago.count() * engine::Clock::kTicksPerSecond;
    }
    engine::Widget& Tinted(size_t i) const { return *Button(i).widgetsThatChangeToButtonActiveColor.at(0); }
    engine::Sprite& Marker(size_t i) const { return *Button(i).markerSprite; }
};

// Only the current stage pulses, in its region's colour lightened; a stage behind an unpassed one shows
// "?", no stars and fades, and a tap on it opens nothing.
TEST_F(CareerStageButtonTest, CurrentStagePulsesAndALockedStageIsAQuestionMark) {
    // Neither stage has been won, so the first is the current one and the second is locked behind
    // it.
    UseStages({Stage("a"), Stage("b")});
    OpenMap();
    PlayerCareerButton& current = Button(0);
    EXPECT_EQ(Text(current.indexLabel), "1");
    EXPECT_TRUE(current.stars[0]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(current.GetComponent<engine::Widget>()->alpha(), 1);
    const Color base = current.buttonActiveColor;
    const Color tint = Tinted(0).color();
    // Lightening moves each channel 30% of the way to 1, so a channel of 0.5 would become 0.65.
    EXPECT_FLOAT_EQ(tint.r, base.r + (1 - base.r) * 0.3f);
    EXPECT_FLOAT_EQ(tint.b, base.b + (1 - base.b) * 0.3f);
    ASSERT_TRUE(Marker(0).gameObject()->activeSelf());
    // The scale is kept from before the steps, since the pulse is a change over time: the marker
    // grows while it fades.
    const float scale = Marker(0).transform().localScale().x;
    Step(3);
    EXPECT_GT(Marker(0).transform().localScale().x, scale);
    EXPECT_LT(Marker(0).alpha(), 1);

    PlayerCareerButton& locked = Button(1);
    EXPECT_FALSE(locked.isActive);
    EXPECT_EQ(Text(locked.indexLabel), "?");
    EXPECT_FALSE(locked.stars[0]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(locked.GetComponent<engine::Widget>()->alpha(), 0.3f);
    // The expected blue is worked out from the current button's colour, so this check needs both
    // stages to share one active colour. A locked tint is darkened to a fifth and gets its own
    // alpha, apart from the 0.3 of the whole button.
    EXPECT_FLOAT_EQ(Tinted(1).color().b, base.b * 0.2f);
    EXPECT_FLOAT_EQ(Tinted(1).color().a, 0.25f);
    EXPECT_FALSE(Marker(1).gameObject()->activeSelf());
    locked.OnClick();
    EXPECT_EQ(Top(), map->gameObject());
}

// One stage is opened at zero to three stars. The description names what the next star takes, and
// the prize is on show only while the stage has never been won.
TEST_F(CareerStageButtonTest, DialogStatesTheGoalByTheStarsAndThePrizeOfAFirstWin) {
    StageDefinition s = Stage("a", "Viktor");
    s.gameParams.pointDifferenceTwoStars = 4;
    s.gameParams.pointDifferenceTreeStars = 6;
    // The braced list copies s, so the point differences must be set before this call. From here
    // on the asset's own element is the one to change.
    PlayerCareerStages& asset = UseStages({s});
    const StageDefinition& stage = asset.stages[0];
    OpenMap();
    struct Row {
        int stars;
        const char* description;
    };
    // The texts are compared whole, spelling included. The 4 and 6 in them come from the two
    // thresholds set above.
    const Row rows[] = {
        {0, "Win match against Viktor to complete this level!"},
        {1, "Win match against Viktor with 4 point difference for two stars!"},
        {2, "Win match against Viktor with 6 point difference for tree stars!"},
        {3, "Viktor Dominated!"},
    };
    // The map stays open for all rows, so the dialog has to pick up the new star count each time
    // it opens. Cancelling at the end of a row puts the map back on top for the next tap.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stars);
        SetStars(stage, row.stars);
        Button(0).OnClick();
        PlayerCareerDialog& dialog = Dialog();
        ASSERT_EQ(Top(), dialog.gameObject());
        EXPECT_EQ(Text(dialog.titleLabel), "Stage a");
        EXPECT_EQ(Text(dialog.descriptionLabel), row.description);
        EXPECT_EQ(dialog.prizeObject->activeSelf(), row.stars == 0);
        // The prize label holds its text in the rows where its object is hidden too, so whether
        // the prize shows is decided by the object alone.
        EXPECT_EQ(Text(dialog.prizeLabel), "+10");
        EXPECT_EQ(Text(dialog.energyLabel), "10");
        EXPECT_EQ(dialog.stars[2]->color(), row.stars >= 3 ? Color::white() : Color::black());
        EXPECT_EQ(dialog.stars[0]->color(), row.stars >= 1 ? Color::white() : Color::black());
        // The play label is read only after a step, as in the wait test below.
        Step();
        EXPECT_EQ(Text(dialog.playLabel), "Play");
        dialog.OnCancel();
        EXPECT_EQ(Top(), map->gameObject());
    }
}

// A stage whose wait is not over offers to start at once for nothing: that clears the wait and leaves the
// dialog open; the next press starts the career match.
TEST_F(CareerStageButtonTest, WaitIsClearedForNothingAndTheNextPressStartsTheMatch) {
    PlayerCareerStages& asset = UseStages({Waiting("a")});
    // This must be a reference to the asset's element: the test changes its progress here and
    // compares its address with the match's delegate at the end.
    StageDefinition& stage = asset.stages[0];
    // 120 seconds of timeout less 30 already passed leaves 90, shown as "01:30" on the button and
    // in the message.
    Started(stage, seconds(30));
    OpenMap();
    Button(0).OnClick();
    PlayerCareerDialog& dialog = Dialog();
    Step();
    EXPECT_EQ(Text(dialog.playLabel), "Starts: 01:30");

    dialog.OnPlay();
    ASSERT_EQ(Top(), messageBox->gameObject());
    EXPECT_EQ(messageBox->headerLabel->text(), "Match Not Started!");
    EXPECT_EQ(messageBox->textLabel->text(), "01:30 till match starts. Start now for 0 (Coin)");
    EXPECT_EQ(messageBox->yesLabel->text(), "Yes");
    EXPECT_EQ(messageBox->noLabel->text(), "No");
    // Declining must leave the wait as it was, so the last played time is still set.
    messageBox->OnCancel();
    EXPECT_EQ(Top(), dialog.gameObject());
    EXPECT_NE(stage.stageProgress().stage.lastPlayedTime, 0);

    dialog.OnPlay();
    messageBox->OnOk();
    EXPECT_EQ(Top(), dialog.gameObject());
    EXPECT_EQ(stage.stageProgress().stage.lastPlayedTime, 0);
    // The file is decoded afresh, which proves that the cleared wait was written out and not just
    // changed in memory.
    auto saved =
        ProtoSerializer().Decode<CareerProgressDAO>(dataDir.ReadFile(PlayerCareer::progressFilename));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->stageProgress->at(0).lastPlayedTime, 0);
    Step();
    EXPECT_EQ(Text(dialog.playLabel), "Play");
    // These steps give a match time to load if accepting the offer had started one; none may.
    Step(10);
    EXPECT_EQ(matchLoads, 0);

    // With the wait gone the press goes on to the match without a question. The load count is read
    // after some steps, not straight after the press.
    dialog.OnPlay();
    Step(10);
    EXPECT_EQ(matchLoads, 1);
    std::shared_ptr<MatchController::MatchParameters> p = MatchController::InitParameters();
    // The addresses are compared because the match must report to the very stage in the asset; a
    // copy would fail here.
    EXPECT_EQ(p->eventsDelegate, &stage);
    EXPECT_EQ(p->player2Name, "Luigi");
}

// Only one second of the two-minute wait has passed, yet a single press loads the match with no
// message box to answer.
TEST_F(CareerStageButtonTest, TutorialStartsAtOnceWhateverItsWait) {
    StageDefinition s = Waiting("a");
    s.type = PlayerCareerStageDefinition::StageType::Tutorial;
    PlayerCareerStages& asset = UseStages({s});
    Started(asset.stages[0], seconds(1));
    OpenMap();
    Button(0).OnClick();
    Dialog().OnPlay();
    Step(10);
    EXPECT_EQ(matchLoads, 1);
}

// A series button shows its next sub-match and countdown; a lost series is reset, and saved, when shown;
// a tap on it opens nothing.
TEST_F(CareerStageButtonTest, SeriesShowsItsNextSubMatchAndALostSeriesIsResetWhenShown) {
    StageDefinition series = Series("cup", 3);
    // The wait belongs to the first sub-match, not to the series itself.
    series.subStages[0].gameParams.timeoutMinutes = 1;
    PlayerCareerStages& asset = UseStages({series});
    StageDefinition& stage = asset.stages[0];
    // Held by reference, so the reset made while the map opens can be seen through it.
    CareerProgressDAO::Stage& run = stage.stageProgress().stage;
    // Two games played with one won means one was lost, which is enough to lose this series of
    // three. The sub-match score below gives the reset something to clear at the lower level as
    // well.
    run.playedGames = 2;
    run.wonGames = 1;
    stage.stageProgress().GetSubStageProgress(0).playerScore = 3;
    Started(stage, seconds(15));
    OpenMap();

    EXPECT_EQ(run.playedGames, 0);
    EXPECT_EQ(run.wonGames, 0);
    auto saved =
        ProtoSerializer().Decode<CareerProgressDAO>(dataDir.ReadFile(PlayerCareer::progressFilename));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->stageProgress->at(0).playedGames, 0);
    EXPECT_EQ(saved->stageProgress->at(0).subStages->at(0).playerScore, 0);

    PlayerCareerButton& button = Button(0);
    EXPECT_TRUE(button.subtitleObject->activeSelf());
    EXPECT_EQ(Text(button.subTitle), "Round 1");
    EXPECT_FALSE(button.indexLabel->gameObject()->activeSelf());
    // 60 seconds less the 15 already passed. The reset clears games and scores but keeps the last
    // played time, or there would be no countdown here.
    EXPECT_EQ(Text(button.startsInLabel), "Starts: 00:45");
    button.OnClick();
    EXPECT_EQ(Top(), map->gameObject());
    // The clock is moved past the remaining 45 seconds in one go, and the steps then give the
    // label time to refresh.
    engine::Clock::Advance(seconds(45));
    Step(25);
    EXPECT_EQ(Text(button.startsInLabel), "Starts Now!");
}

}  // namespace
