/*
 * Plays the eight-member league through its controller: the player sits at position 0 and seven
 * simulated members fill the rest. A round takes two calls in a fixed order: AdvanceToNextRound
 * decides the simulated matches and books a provisional win for the player's opponent, then
 * ReportGameScore replaces that with the real result. Tests reach into the controller's model to
 * set up standings, and compare it with the stored file to prove that changes were saved. The
 * controller is one shared instance, so creating a league replaces the one before it. Random
 * results are either seeded or checked by their range.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/QZFileIO.h"
#include "platform/Analytics.h"
#include "profile/LeagueController.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/ProtoIO.h"
#include "tests/profile/ProfileFixture.h"

namespace {

class LeagueTest : public ProfileFixture {
protected:
    void Configure(ConfigBase& config) override { config.debug = true; }

    // The player gets flag 3 and the name "Ann". Called a second time in one test, it starts a new
    // league on the same instance.
    static LeagueController& NewLeague() {
        LeagueController& league = LeagueController::instance();
        league.CreateLeagueWithFlag(3, "Ann");
        return league;
    }
    // Reads the file, not the controller. If loading fails, the expectation is recorded and an
    // empty league returned, so the caller's comparison goes on without touching an unset
    // optional.
    static LeagueDAO Stored() {
        std::optional<LeagueDAO> stored;
        EXPECT_TRUE(ProtoIO::LoadFromFile(LeagueController::Filename, stored));
        return stored.value_or(LeagueDAO{});
    }
    // Reads the optional list without a check, so a league must have been created first. The
    // reference and addresses taken from it are used to tell members apart.
    static std::vector<LeagueMemberDAO>& Members(LeagueController& league) {
        return *league.model.participants;
    }
};

TEST_F(LeagueTest, ANewLeagueListsThePlayerFirstAndOpensAtOnce) {
    LeagueController& league = LeagueController::instance();
    EXPECT_FALSE(league.isLeagueInProgress());  // no file: an empty league, written at once
    EXPECT_TRUE(QZFileIO::instance().FileExists(LeagueController::Filename));

    NewLeague();
    ASSERT_EQ(league.MemberCount(), 8);
    const auto& members = Members(league);
    EXPECT_EQ(members[0].name, "Ann");
    EXPECT_TRUE(members[0].isHuman);
    EXPECT_EQ(members[0].flag, 3);
    // One row for each of the positions 1 to 7. The player's flag 3 is not handed out again.
    const std::array<std::pair<int, int>, 7> flagAndDifficulty = {
        {{4, 0}, {7, 0}, {8, 0}, {2, 1}, {6, 1}, {9, 2}, {1, 2}}};
    std::set<std::string> names;
    for (size_t i = 0; i < flagAndDifficulty.size(); ++i) {
        const LeagueMemberDAO& member = members[i + 1];
        EXPECT_FALSE(member.isHuman);
        EXPECT_EQ(member.flag, flagAndDifficulty[i].first) << i;
        EXPECT_EQ(member.difficulty, flagAndDifficulty[i].second) << i;
        names.insert(member.name.value_or(""));
    }
    // The set merges equal names, so seven entries mean seven different ones; a member without a
    // name would show up as the empty string.
    EXPECT_EQ(names.size(), 7u);
    EXPECT_FALSE(names.count(""));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(members[i].prevRank, i);  // equal on everything: seat order
    // Comparing addresses shows that the sorted list points at the league's own members and not at
    // copies.
    EXPECT_EQ(league.CreateListSortedByRank().front(), &members[0]);
    EXPECT_EQ(league.model.creationTime, engine::Clock::LocalNowTicks());
    EXPECT_EQ(league.CurrentMatch(), 0);
    EXPECT_TRUE(league.isNextMatchActive());
    EXPECT_EQ(league.TimeTillNextMatchActive().count(), 0);
    EXPECT_EQ(league.NextOpponent(), &members[1]);
    EXPECT_EQ(Stored(), league.model);
}

// Each row: the round and its four pairings by position.
TEST_F(LeagueTest, TheScheduleMeetsEveryMemberOnce) {
    LeagueController& league = NewLeague();
    // In every round the two positions add up to round + 1, counted modulo 7. In round 0, 2 and 6
    // make 8, which is 1. The position that would meet itself, here 4 since 4 + 4 is also 8, plays
    // member 7 instead.
    const std::array<std::array<std::pair<int, int>, 4>, 7> rounds = {{
        {{{0, 1}, {2, 6}, {3, 5}, {4, 7}}},
        {{{0, 2}, {1, 7}, {3, 6}, {4, 5}}},
        {{{0, 3}, {1, 2}, {4, 6}, {5, 7}}},
        {{{0, 4}, {1, 3}, {2, 7}, {5, 6}}},
        {{{0, 5}, {1, 4}, {2, 3}, {6, 7}}},
        {{{0, 6}, {1, 5}, {2, 4}, {3, 7}}},
        {{{0, 7}, {1, 6}, {2, 5}, {3, 4}}},
    }};
    std::set<std::pair<int, int>> met;
    for (int round = 0; round < 7; ++round) {
        for (auto [a, b] : rounds[round]) {
            EXPECT_EQ(league.OpponentIndexForRound(round, a), b) << "round " << round << " member " << a;
            // Every member but the last asks for its own opponent.
            if (b < 7) {
                EXPECT_EQ(league.OpponentIndexForRound(round, b), a) << "round " << round;
            }
            met.insert({a, b});
        }
    }
    // Eight members make 8 * 7 / 2 = 28 pairs, and 7 rounds of 4 matches give 28 as well, so none
    // is missing or repeated. The lower position is always written first, so a reversed pair
    // cannot slip in as new.
    EXPECT_EQ(met.size(), 28u);

    engine::Log::Capture log;
    // The last member's opponent cannot be asked for: the call logs a message and returns 0.
    EXPECT_EQ(league.OpponentIndexForRound(0, 7), 0);
    EXPECT_TRUE(log.Contains("Can't calculate that index"));
    // A negative round gives the same answer as round 0, where 2 meets 6.
    EXPECT_EQ(league.OpponentIndexForRound(-1, 2), 6);
}

TEST_F(LeagueTest, AnAdvanceIsProvisionalUntilTheScoreIsReported) {
    LeagueController& league = NewLeague();
    engine::Random::Seed(7);
    engine::Log::Capture log;
    // Member 1 is the player's opponent in round 0 and is credited with a win and 10 points before
    // any score is known. A match that is never reported therefore stands as a loss for the
    // player.
    league.AdvanceToNextRound();
    for (const char* line : {"Advance To Next Round", "Time decided", "Time Added"})
        EXPECT_TRUE(log.Contains(line)) << line;
    const auto& m = Members(league);
    EXPECT_EQ(league.CurrentMatch(), 1);
    EXPECT_EQ(league.model.nextMatchActiveTime, engine::Clock::LocalNowTicks());
    EXPECT_EQ(m[1].wins, 1);
    EXPECT_EQ(m[1].points, 10);
    // The three simulated pairs of round 0: one win of 10 points each, the loser between 2 x difficulty
    // and 8.
    for (auto [a, b] : std::array<std::pair<int, int>, 3>{{{2, 6}, {3, 5}, {4, 7}}}) {
        EXPECT_EQ(m[a].wins + m[b].wins, 1) << a << "-" << b;
        // Exactly one of the two has a win, as just checked, so whoever is not the winner is the
        // loser.
        const LeagueMemberDAO& loser = m[a].wins ? m[b] : m[a];
        EXPECT_EQ((m[a].wins ? m[a] : m[b]).points, 10);
        // If member 6, of difficulty 2, loses to member 2, it still has at least 4 points.
        EXPECT_GE(loser.points, 2 * loser.difficulty);
        EXPECT_LE(loser.points, 8);
    }
    EXPECT_EQ(Stored(), league.model);

    // The player's score comes first. The provisional result is taken back, so member 1 drops from
    // one win to none and from 10 points to 7.
    league.ReportGameScore(10, 7);
    EXPECT_EQ(m[1].wins, 0);
    EXPECT_EQ(m[1].points, 7);
    EXPECT_EQ(m[0].wins, 1);
    EXPECT_EQ(m[0].points, 10);
    EXPECT_EQ(Stored(), league.model);
    // Round 1 pairs the player with position 2, as in the schedule above.
    EXPECT_EQ(league.NextOpponent(), &m[2]);
    engine::Clock::Advance(std::chrono::seconds(1));
    EXPECT_TRUE(league.isNextMatchActive());
}

TEST_F(LeagueTest, TiesGoToThePlayerAndOtherwiseKeepTheSeatOrder) {
    LeagueController& league = NewLeague();
    auto& m = Members(league);
    // The state after an advance is set by hand, with member 1's provisional win, so that no
    // random results disturb the standings below.
    league.model.machesPlayed = 1;  // as after the first advance
    m[1].wins = 1;
    m[1].points = 10;
    // A 6-6 draw is a win for the player; member 1 loses the provisional win and keeps 6 points.
    league.ReportGameScore(6, 6);
    EXPECT_EQ(m[0].wins, 1);
    EXPECT_EQ(m[1].wins, 0);
    EXPECT_EQ(m[1].points, 6);

    // Members 3, 5 and the player level on wins and points, member 6 ahead of them on points.
    for (int i : {3, 5}) {
        m[i].wins = 1;
        m[i].points = 6;
    }
    m[6].wins = 1;
    m[6].points = 9;
    m[2].wins = 2;
    engine::Log::Capture log;
    std::vector<LeagueMemberDAO*> table = league.CreateListSortedByRank();
    // Wins count before points: member 2 leads with two wins and no points. Member 6 follows on
    // points, then 0, 3 and 5, level at one win and 6 points, in seat order. Member 1 has no win
    // but 6 points, which puts it ahead of 4 and 7.
    const std::vector<int> order = {2, 6, 0, 3, 5, 1, 4, 7};
    for (size_t place = 0; place < order.size(); ++place) {
        EXPECT_EQ(table[place], &m[order[place]]) << place;
        EXPECT_EQ(league.RankForMember(m[order[place]]), static_cast<int>(place));
    }
    EXPECT_TRUE(log.ContainsSubstring(" vs "));
    LeagueMemberDAO stranger;
    // Ranks count from 0, so a record that is not in the league is reported as -1.
    EXPECT_EQ(league.RankForMember(stranger), -1);
}

TEST_F(LeagueTest, AWholeLeagueIsRepeatableWithASeed) {
    auto playLeague = [this](uint64_t seed) {
        // Seeded before the league is created, so that anything drawn during creation is repeated
        // too.
        engine::Random::Seed(seed);
        LeagueController& league = NewLeague();
        std::vector<const LeagueMemberDAO*> opponents;
        // A score of 10 is a win, and the opponent then gets 5; otherwise the opponent gets 10.
        // Five tens make the five wins expected below, and the scores add up to 62.
        const int playerScores[7] = {10, 4, 10, 10, 8, 10, 10};
        for (int round = 0; round < 7; ++round) {
            EXPECT_FALSE(league.isLeagueOver());
            EXPECT_EQ(league.MatchesRemaining(), 7 - round);
            // Asked before the advance, which already moves on to the next round.
            opponents.push_back(league.NextOpponent());
            league.AdvanceToNextRound();
            league.ReportGameScore(playerScores[round], playerScores[round] == 10 ? 5 : 10);
        }
        EXPECT_TRUE(league.isLeagueOver());
        const auto& m = Members(league);
        for (int i = 1; i < 8; ++i) EXPECT_EQ(opponents[i - 1], &m[i]);  // the table order
        int wins = 0;
        for (const auto& member : m) wins += member.wins;
        EXPECT_EQ(wins, 28);  // every match of the round robin was decided once
        EXPECT_EQ(m[0].wins, 5);
        EXPECT_EQ(m[0].points, 62);
        // The lambda returns by value, so the first result is a copy that the second run on the
        // same controller cannot overwrite.
        return league.model;
    };
    const LeagueDAO first = playLeague(11);
    LeagueDAO again = playLeague(11);
    // The creation time comes from the clock and not from the seed, so it is evened out before the
    // comparison.
    again.creationTime = first.creationTime;
    EXPECT_EQ(again, first);
}

TEST_F(LeagueTest, TheHarderMemberWinsFourTimesInFive) {
    // The chances act as weights against each other: 10 against 2.5 gives 10 / 12.5 = 0.8, the
    // share expected below. A difficulty outside the known ones, such as 7, gets 2.5.
    EXPECT_FLOAT_EQ(LeagueController::WinChanceForDifficulty(2), 10);
    EXPECT_FLOAT_EQ(LeagueController::WinChanceForDifficulty(1), 5);
    EXPECT_FLOAT_EQ(LeagueController::WinChanceForDifficulty(7), 2.5f);
    engine::Random::Seed(3);
    LeagueMemberDAO easy, hard;
    hard.difficulty = 2;
    int hardWins = 0;
    // The winner is returned as a reference to one of the two arguments, so its address tells who
    // won.
    for (int i = 0; i < 4000; ++i) hardWins += &LeagueController::WinnerOfMatch(easy, hard) == &hard;
    EXPECT_NEAR(hardWins / 4000.0, 0.8, 0.03);
}

TEST_F(LeagueTest, TimesCountOnTheLocalClock) {
    LeagueController& league = NewLeague();
    EXPECT_EQ(league.DaysSinceLeagueStart(), 0);
    // 68 hours are two full days and 20 hours; the started day is not counted.
    engine::Clock::Advance(std::chrono::hours(24 * 2 + 20));
    EXPECT_EQ(league.DaysSinceLeagueStart(), 2);
    // A creation time of 0 means there is no start to count from, and the answer is -1.
    league.model.creationTime = 0;
    EXPECT_EQ(league.DaysSinceLeagueStart(), -1);

    league.model.nextMatchActiveTime = engine::Clock::LocalNowTicks() + 90 * engine::Clock::kTicksPerSecond;
    EXPECT_FALSE(league.isNextMatchActive());
    EXPECT_EQ(league.TimeTillNextMatchActive(), std::chrono::seconds(90));
}

TEST_F(LeagueTest, TheFinishedLeagueIsReported) {
    LeagueController& league = NewLeague();
    // Each reported value has its own source: the rank from the table, where the player leads an
    // unplayed league, the 7 games from the player settings, and the 3 days from the clock moved
    // by 72 hours.
    QZPlayerSettings::instance().Model().leagueGamesPlayed = 7;
    engine::Clock::Advance(std::chrono::hours(24 * 3));
    std::vector<std::string> events;
    Analytics::instance()->onDesignEvent.Add(
        [&events](const std::string& name, std::optional<float>) { events.push_back(name); });
    Analytics::instance()->ReportLeagueFinish(league.RankForMember(league.HumanPlayer()), league);
    EXPECT_EQ(events, (std::vector<std::string>{"User:Share:League:P0", "User:Share:League:GamesPlayed:7",
                                                "User:Share:League:DaysToComplete3"}));
}

TEST_F(LeagueTest, WithoutALeagueNothingIsBooked) {
    // No league is created here, so the controller holds an empty one. Both calls must leave it
    // that way, and the queries must still answer: no opponent, a human player called "You", and
    // no rank.
    LeagueController& league = LeagueController::instance();
    league.ReportGameScore(10, 2);
    league.AdvanceToNextRound();
    EXPECT_FALSE(league.isLeagueInProgress());
    EXPECT_EQ(league.CurrentMatch(), 0);
    EXPECT_EQ(league.NextOpponent(), nullptr);
    EXPECT_EQ(league.HumanPlayer().name, "You");
    EXPECT_EQ(league.RankForMember(league.HumanPlayer()), -1);
}

}  // namespace
