/*
 * Checks the tables that turn games won into levels and old ranks into new levels. Small tables
 * built in the tests pin the arithmetic between and at the defined points, while other tests load
 * the shipped assets and check that these are consistent. Loaded tables are cached as shared
 * instances, so tests that use assets reset the engine before loading and again when done.
 * Problems in a table or a missing asset are reported through the log, which is why a capture is
 * opened before the call that may report.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "profile/DailyPrizesConfig.h"
#include "profile/LevelSystem.h"
#include "profile/RankConversion.h"
#include "tests/support/TestSupport.h"

namespace {

// Builds the table without calling Validate, so a test can also make one that breaks the rules.
LevelSystem Table(std::initializer_list<LevelSystem::DefinedPoints> points) {
    LevelSystem table;
    table.points = points;
    return table;
}

TEST(LevelSystemTest, LevelAndNameBetweenAndAtThePoints) {
    // Eight games lie between levels 1 and 5, so each level takes two. 3 games give 1 + 2 / 2 = 2,
    // and 8.9 give 4.95, rounded down to 4. The name stays that of the last point reached, and
    // below the first point it is "First-timer" at level 0.
    const LevelSystem table = Table({{1, 1.0f, "One"}, {5, 9.0f, "Five"}});
    struct Case {
        float gamesWon;
        int level;
        const char* name;
        bool max;
    };
    for (const Case& c :
         {Case{0.5f, 0, "First-timer", false}, Case{1.0f, 1, "One", false}, Case{3.0f, 2, "One", false},
          Case{8.9f, 4, "One", false}, Case{9.0f, 5, "Five", true}, Case{50.0f, 5, "Five", true},
          Case{-3.0f, 0, "First-timer", false}}) {
        SCOPED_TRACE(c.gamesWon);
        EXPECT_EQ(table.FindLevelForGames(c.gamesWon), c.level);
        EXPECT_EQ(table.FindLevelName(c.gamesWon), c.name);
        EXPECT_EQ(table.IsMaxLevelReached(c.gamesWon), c.max);
    }
}

TEST(LevelSystemTest, GamesForLevelInvertsTheLevelAtEveryLevelStart) {
    const LevelSystem table = Table({{1, 1.0f, "One"}, {5, 9.0f, "Five"}});
    EXPECT_FLOAT_EQ(table.GetGamesForLevel(0), 0.0f);
    EXPECT_FLOAT_EQ(table.GetGamesForLevel(1), 1.0f);
    // Level 2 is one step of two games above the first point: 1 + 2 = 3. Levels beyond the last
    // point, such as 12, stay at its 9 games.
    EXPECT_FLOAT_EQ(table.GetGamesForLevel(2), 3.0f);
    EXPECT_FLOAT_EQ(table.GetGamesForLevel(5), 9.0f);
    EXPECT_FLOAT_EQ(table.GetGamesForLevel(12), 9.0f);
    // Going there and back must not lose a level: a start that came out slightly too low would be
    // rounded down to the level below.
    for (int level = 0; level <= 5; ++level)
        EXPECT_EQ(table.FindLevelForGames(table.GetGamesForLevel(level)), level);
}

TEST(LevelSystemTest, AdjacentLevelsAreNotInterpolated) {
    // No level lies between these two points, so level 1 holds from 1 game until 5 are reached.
    const LevelSystem table = Table({{1, 1.0f, "One"}, {2, 5.0f, "Two"}});
    EXPECT_EQ(table.FindLevelForGames(4.9f), 1);
    EXPECT_FLOAT_EQ(table.GetGamesForLevel(1), 1.0f);
    EXPECT_EQ(table.FindLevelForGames(5.0f), 2);
}

TEST(LevelSystemTest, EmptyTableGivesLevelZeroAndIsReported) {
    engine::Log::Capture log;
    const LevelSystem empty;
    // Validate only reports; the queries after it must still give usable answers from the empty
    // table.
    empty.Validate();
    EXPECT_TRUE(log.ContainsSubstring("LevelSystem has no points"));
    EXPECT_EQ(empty.FindLevelForGames(10.0f), 0);
    EXPECT_EQ(empty.FindLevelName(10.0f), "First-timer");
    EXPECT_FLOAT_EQ(empty.GetGamesForLevel(3), 0.0f);
    EXPECT_FALSE(empty.IsMaxLevelReached(10.0f));
    // NaN compares false with every number, so it is worth its own check that it ends at level 0.
    EXPECT_EQ(empty.FindLevelForGames(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(LevelSystemTest, RepeatedGamesWonIsReported) {
    engine::Log::Capture log;
    // The first two points share 1 game won, so the step between them covers no games at all.
    Table({{1, 1.0f, "One"}, {2, 1.0f, "Two"}, {3, 4.0f, "Three"}}).Validate();
    EXPECT_TRUE(log.ContainsSubstring("does not rise"));
}

// The shipped tables: levels rise with the games won, every point is reached exactly at its value, and
// every legacy rank converts into a level the table has.
TEST(ShippedLevelAssetsTest, TablesAreOrderedAndConsistent) {
    // Dropping cached tables makes the calls below load them again, inside the capture, so the
    // empty log really speaks for the loading.
    engine::Engine::Reset();
    engine::Log::Capture log;
    const LevelSystem* levels = LevelSystem::instance();
    const RankConversion* ranks = RankConversion::instance();
    ASSERT_NE(levels, nullptr);
    ASSERT_NE(ranks, nullptr);
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_FALSE(levels->points.empty());
    for (const auto& point : levels->points) {
        EXPECT_EQ(levels->FindLevelForGames(point.gamesWon), point.level);
        EXPECT_FLOAT_EQ(levels->GetGamesForLevel(point.level), point.gamesWon);
        EXPECT_FALSE(point.levelName.empty());
    }
    // The levels rise through the table, so the last point holds the highest one.
    const int maxLevel = levels->points.back().level;
    for (int rank = 0; rank <= 10; ++rank) {
        for (float progress : {0.0f, 0.5f, 1.0f}) {
            const int level = ranks->FindNewRank(rank, progress);
            EXPECT_GE(level, 0);
            EXPECT_LE(level, maxLevel);
        }
        // More progress within a rank may never lower the level, and the end of one rank may not
        // lie above the start of the next. Together these keep the order of players through the
        // conversion. Rank 10 has no next rank to compare with.
        EXPECT_LE(ranks->FindNewRank(rank, 0.0f), ranks->FindNewRank(rank, 1.0f));
        if (rank < 10) {
            EXPECT_LE(ranks->FindNewRank(rank, 1.0f), ranks->FindNewRank(rank + 1, 0.0f));
        }
    }
    engine::Engine::Reset();
}

TEST(ShippedLevelAssetsTest, MissingTablesAreReportedOnceAndStayAbsent) {
    engine::Engine::Reset();
    testsupport::TempDataDir emptyAssets;
    // The reset above has to come first, or tables cached by an earlier test would be returned
    // without looking in the empty directory.
    engine::Resources::SetAssetsDir(emptyAssets.Path());
    engine::Log::Capture log;
    EXPECT_EQ(LevelSystem::instance(), nullptr);
    // The second call is there for the count below: the failed load is remembered, so the message
    // appears once and not twice.
    EXPECT_EQ(LevelSystem::instance(), nullptr);
    EXPECT_EQ(RankConversion::instance(), nullptr);
    EXPECT_EQ(DailyPrizesConfig::instance(), nullptr);
    EXPECT_EQ(log.Count("Missing configuration asset \"LevelSystem\""), 1u);
    EXPECT_TRUE(log.Contains("Missing configuration asset \"DailyPrizesConfig\""));
    // An empty path brings back the usual assets. The reset is needed as well, because the
    // remembered absence would otherwise outlast the change of directory.
    engine::Resources::SetAssetsDir({});
    engine::Engine::Reset();
    EXPECT_NE(LevelSystem::instance(), nullptr);
    engine::Engine::Reset();
}

TEST(RankConversionTest, NewRankFollowsTheProgressThroughTheSubranks) {
    RankConversion conversion;
    // Progress picks from the rank's list by its share: with four entries 0.24 * 4 is below 1 and
    // gives the first, while 0.25 gives the second. Progress 1 would point past the end and is
    // held at the last, 13. A rank with an empty list or none at all gives 0.
    conversion.map = {{3, {10, 11, 12, 13}}, {4, {20}}, {5, {}}};
    struct Case {
        int rank;
        float progress;
        int level;
    };
    for (const Case& c :
         {Case{3, 0.0f, 10}, Case{3, 0.24f, 10}, Case{3, 0.25f, 11}, Case{3, 0.5f, 12}, Case{3, 0.75f, 13},
          Case{3, 1.0f, 13}, Case{4, 0.0f, 20}, Case{4, 0.99f, 20}, Case{5, 0.5f, 0}, Case{9, 0.5f, 0}}) {
        SCOPED_TRACE(std::to_string(c.rank) + " " + std::to_string(c.progress));
        EXPECT_EQ(conversion.FindNewRank(c.rank, c.progress), c.level);
    }
}

TEST(RankConversionTest, OldRankIsTheLastMappingStartingAtOrBelowTheLevel) {
    RankConversion conversion;
    // A rank counts from the first entry of its list, here 5 and 8, and the empty one is passed
    // over. Level 7 is in no list but still belongs to rank 2, and level 4 lies below every start
    // and gives 0.
    conversion.map = {{2, {5, 6}}, {3, {}}, {4, {8, 9}}};
    EXPECT_EQ(conversion.FindOldRank(4), 0);
    EXPECT_EQ(conversion.FindOldRank(5), 2);
    EXPECT_EQ(conversion.FindOldRank(7), 2);
    EXPECT_EQ(conversion.FindOldRank(8), 4);
    EXPECT_EQ(conversion.FindOldRank(100), 4);
}

}  // namespace
