/*
 * Runs the missions of a story through match results and setup reports, and compares them with the
 * record file behind them. Installing a story binds each mission to the record at its own
 * position; a report then raises that record's completed steps, saves it, and on completion sends
 * one analytics event, after which the next unfinished mission is the active one. The fixture
 * collects these events and decodes the file anew for each check. The last two tests take the
 * story from its asset instead, once present and once missing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/QZFileIO.h"
#include "match/MatchController.h"
#include "platform/Analytics.h"
#include "savedata/ProtoIO.h"
#include "tests/profile/StoryFixture.h"

namespace {

using Type = GenericAchivement::Type;
using MatchParameters = MatchController::MatchParameters;

class StoryMissionsTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // Subscribes after the base set-up, which resets the engine. The handler holds this
        // fixture and keeps just the event's name.
        Analytics::instance()->onDesignEvent.Add(
            [this](const std::string& name, std::optional<float>) { events.push_back(name); });
    }
    static AchivementsDAO Stored() {
        std::optional<AchivementsDAO> stored;
        EXPECT_TRUE(ProtoIO::LoadFromFile(QZStoryAchivementsController::Filename, stored));
        return stored.value_or(AchivementsDAO{});
    }
    static size_t StoredCount() {
        const AchivementsDAO stored = Stored();
        // A missing list counts as no records, because an empty one can read back from protobuf
        // without a value.
        return stored.achivements ? stored.achivements->size() : 0;
    }
    std::vector<std::string> events;
};

TEST_F(StoryMissionsTest, WinsCountDrawsAndTheNextMissionFollows) {
    QZStoryAchivementsController& story =
        UseStory({Mission("Harbour", Type::Wins, 3), Mission("Park", Type::Wins, 1)});
    GenericAchivement& first = story.achivements[0];
    ASSERT_EQ(story.activeAchivement(), &first);
    first.ReportGameFinished(Match(false));
    EXPECT_EQ(first.model->numStepsCompleted, 0);
    first.ReportGameFinished(Match(true));  // the match end reports a draw as won
    EXPECT_FLOAT_EQ(first.progress(), 1.0f / 3);
    first.ReportGameFinished(Match(true));
    EXPECT_TRUE(events.empty());
    first.ReportGameFinished(Match(true));
    EXPECT_TRUE(first.isFinished());
    EXPECT_FLOAT_EQ(first.progress(), 1);
    EXPECT_EQ(events, std::vector<std::string>{"Story:Complete:0"});
    EXPECT_EQ(story.activeAchivement(), &story.achivements[1]);
    first.ReportGameFinished(Match(true));  // finished: counts no more
    EXPECT_EQ(first.model->numStepsCompleted, 3);
    EXPECT_EQ(Stored(), story.model);

    story.achivements[1].ReportGameFinished(Match(true));
    EXPECT_EQ(story.activeAchivement(), nullptr);
    EXPECT_EQ(events.back(), "Story:Complete:1");
}

TEST_F(StoryMissionsTest, CoinsCountWholeAndProgressStopsAtOne) {
    GenericAchivement setup = Mission("Setup", Type::Setup, 2);
    QZStoryAchivementsController& story = UseStory({Mission("Purse", Type::CoinsWon, 100), setup});
    GenericAchivement& coins = story.achivements[0];
    EXPECT_EQ(coins.stepsRequired(), 100);
    // Coins count on a lost match too: 40 of 100 gives 0.4. The next 110 are added whole, so the
    // count goes past the goal to 150 while progress stays at 1.
    coins.ReportGameFinished(Match(false, 40));
    EXPECT_FLOAT_EQ(coins.progress(), 0.4f);
    coins.ReportGameFinished(Match(true, 110));
    EXPECT_EQ(coins.model->numStepsCompleted, 150);
    EXPECT_FLOAT_EQ(coins.progress(), 1);

    // A setup mission counts coins but needs `wins` steps; the setup report adds one.
    GenericAchivement& steps = story.achivements[1];
    // Mission() puts the count into wins for a setup, so 2 steps are needed: one coin won gives
    // 1/2, and the setup report gives the second step.
    EXPECT_EQ(steps.stepsRequired(), 2);
    steps.ReportGameFinished(Match(true, 1));
    EXPECT_FLOAT_EQ(steps.progress(), 0.5f);
    steps.ReportSetupFinished();
    EXPECT_TRUE(steps.isFinished());
    coins.ReportSetupFinished();  // not a setup mission
    EXPECT_EQ(coins.model->numStepsCompleted, 150);
}

TEST_F(StoryMissionsTest, ARoomMissionCountsOnlyOnlineMatchesOfItsRoom) {
    GenericAchivement mission = Mission("Rooms", Type::Wins, 5);
    mission.restrictedToRoom = true;
    mission.room = 2;
    GenericAchivement& inRoom = UseStory({mission}).achivements[0];
    struct Case {
        MatchController::GameMode mode;
        int room;
        int counted;
    };
    const Case cases[] = {
        {MatchController::GameMode::GameModeArcade, 2, 0},
        {MatchController::GameMode::GameModeLeague, 2, 0},
        {MatchController::GameMode::GameModeMultiplayer, 1, 0},
        {MatchController::GameMode::GameModeMultiplayer, 2, 1},
    };
    for (const Case& c : cases) {
        auto params = Match(true);
        params.initParameters = MatchParameters::CreateDefault();
        params.initParameters->gameMode = c.mode;
        params.initParameters->multiplayerParams.roomType = c.room;
        // All rows share one mission whose count carries over, so each row is judged by the
        // difference it makes.
        const int before = inRoom.model->numStepsCompleted;
        inRoom.ReportGameFinished(params);
        EXPECT_EQ(inRoom.model->numStepsCompleted - before, c.counted)
            << static_cast<int>(c.mode) << " " << c.room;
    }
    // Without initParameters the room can't be told, so the win isn't counted and the total stays
    // at the 1 from the last row.
    inRoom.ReportGameFinished(Match(true));  // no match settings at all
    EXPECT_EQ(inRoom.model->numStepsCompleted, 1);
}

TEST_F(StoryMissionsTest, RecordsAreBoundByPosition) {
    AchivementsDAO stored;
    stored.achivements.emplace(3);
    (*stored.achivements)[0].numStepsCompleted = 1;
    (*stored.achivements)[0].numStepsReported = 1;
    (*stored.achivements)[2].name = "kept";
    ASSERT_TRUE(ProtoIO::SaveToFile(QZStoryAchivementsController::Filename, stored));

    // Three stored records meet two missions: the first mission takes up its finished and reported
    // state, and the third record has no mission.
    QZStoryAchivementsController& two = UseStory({Mission("A", Type::Wins, 1), Mission("B", Type::Wins, 2)});
    EXPECT_TRUE(two.achivements[0].isFinished());
    EXPECT_TRUE(two.achivements[0].isReported());
    EXPECT_EQ(two.achivements[1].index, 1);
    // The mission points into the record list itself, so the list must have its final size before
    // the pointers are taken; growing a vector can move its elements.
    EXPECT_EQ(two.achivements[1].model, &(*two.model.achivements)[1]);
    two.achivements[1].ReportAll();
    EXPECT_EQ(StoredCount(), 3u);  // the extra record stays
    EXPECT_EQ(Stored().achivements->at(2).name, "kept");
    EXPECT_EQ(Stored().achivements->at(1).numStepsReported, 2);

    QZStoryAchivementsController& four = UseStory({Mission("A", Type::Wins, 1), Mission("B", Type::Wins, 2),
                                                   Mission("C", Type::Wins, 1), Mission("D", Type::Wins, 1)});
    EXPECT_EQ(four.model.achivements->size(), 4u);
    EXPECT_EQ(four.achivements[3].model, &four.model.achivements->back());
    // B is active although its 2 steps are stored as reported: its completed steps are still 0,
    // and those decide.
    EXPECT_EQ(four.activeAchivement(), &four.achivements[1]);

    // No file: an empty record, written at once.
    std::filesystem::remove(dataDir.File(QZStoryAchivementsController::Filename));
    UseStory({Mission("A", Type::Wins, 1)});
    EXPECT_TRUE(QZFileIO::instance().FileExists(QZStoryAchivementsController::Filename));
    // The story has a mission, but the file written on the first run holds no record for it yet.
    EXPECT_EQ(StoredCount(), 0u);
}

TEST_F(StoryMissionsTest, DescriptionsFallBackToTheGoal) {
    struct Case {
        Type type;
        int count;
        std::string description;
        std::string shown;
    };
    const Case cases[] = {
        {Type::Wins, 3, "", "Win 3 games in multiplayer to continue the story!"},
        {Type::CoinsWon, 100, "", "Win 100(Coin) coins in multiplayer to continue the story!"},
        {Type::Setup, 1, "", ""},
        {Type::Wins, 3, "Meet the harbour club.", "Meet the harbour club."},
    };
    // GetDescription needs no installed story: these missions are bound to no record. A text of
    // its own wins over the goal, and a setup without one shows nothing.
    for (const Case& c : cases) {
        GenericAchivement mission = Mission("M", c.type, c.count);
        mission.description = c.description;
        EXPECT_EQ(mission.GetDescription(), c.shown);
    }
}

TEST_F(StoryMissionsTest, TheBuiltInStoryIsBoundToItsRecord) {
    // Captured before the first instance() call, so warnings from loading the asset reach the loop
    // at the end.
    engine::Log::Capture log;
    QZStoryAchivementsController* story = QZStoryAchivementsController::instance();
    ASSERT_TRUE(story);
    ASSERT_GE(story->achivements.size(), 3u);
    for (size_t i = 0; i < story->achivements.size(); ++i) {
        const GenericAchivement& mission = story->achivements[i];
        EXPECT_EQ(mission.index, static_cast<int>(i));
        EXPECT_TRUE(mission.model);
        EXPECT_FALSE(mission.name.empty());
        EXPECT_FALSE(mission.GetDescription().empty());
        EXPECT_FALSE(mission.restrictedToRoom) << "room matches report nothing to the story";
        EXPECT_FALSE(mission.isFinished());
    }
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
    EXPECT_TRUE(QZFileIO::instance().FileExists(QZStoryAchivementsController::Filename));
    EXPECT_EQ(StoredCount(), 0u);  // the first run writes an empty record
}

TEST_F(StoryMissionsTest, WithoutTheAssetThereIsNoStory) {
    testsupport::TempDataDir emptyAssets;
    engine::Resources::SetAssetsDir(emptyAssets.Path());
    engine::Log::Capture log;
    EXPECT_EQ(QZStoryAchivementsController::instance(), nullptr);
    // The second call must not report the missing asset again: one log line for both.
    EXPECT_EQ(QZStoryAchivementsController::instance(), nullptr);
    EXPECT_EQ(log.Count("Missing configuration asset \"StoryAchivements\""), 1u);
    EXPECT_FALSE(QZFileIO::instance().FileExists(QZStoryAchivementsController::Filename));
    // Set back so that later tests don't look for assets in this empty folder.
    engine::Resources::SetAssetsDir({});
}

}  // namespace
