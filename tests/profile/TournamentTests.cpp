/*
 * Plays eight-seat knockout brackets from creation to the last match and checks places, medals,
 * events and stored files. Brackets and medal counts live in the shared TournamentController, so a
 * bracket is started afresh for each run while medals add up over runs. In each round
 * AdvanceToNextRound settles the computer pairs first, then ReportHumanScore settles the player's.
 * Saved state is read back through ProtoIO and compared with the state in memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/GameConstants.h"
#include "platform/Analytics.h"
#include "profile/QZPlayerSettings.h"
#include "profile/Tournament.h"
#include "profile/TournamentController.h"
#include "savedata/ProtoIO.h"
#include "tests/profile/ProfileFixture.h"

namespace {

using Tournaments = TournamentController::Tournaments;

class TournamentTest : public ProfileFixture {
protected:
    // Returns the controller's own bracket by reference, so starting another of the same type
    // discards the progress of the one held before.
    static Tournament& NewBracket(Tournaments type = Tournaments::Friendly) {
        Tournament& bracket = TournamentController::instance().TournamentForType(type);
        bracket.CreateTournament();
        return bracket;
    }
    // Creation stores each member's seat number in points, which identifies a member wherever a
    // list places it. A missing member gives -1, which is no seat.
    static int Seat(const LeagueMemberDAO* member) { return member ? member->points : -1; }
};

struct FlagCase {
    int playerFlag;
    // Expected flags of seats 1 to 7; seat 0 is the player.
    std::vector<int> flags;
};

// Flags are dealt upward from 0, skipping the player's. With flag 3 the seven computer members get
// 0, 1, 2, 4, 5, 6, 7; flag 20 lies beyond the first seven, so nothing is skipped and they get 0
// to 6.
TEST_F(TournamentTest, ComputerMembersTakeTheFirstFlagsButThePlayers) {
    const FlagCase cases[] = {
        {3, {0, 1, 2, 4, 5, 6, 7}},
        {0, {1, 2, 3, 4, 5, 6, 7}},
        {20, {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const FlagCase& c : cases) {
        // The flag has to be picked before the bracket is made, because creation copies it into
        // seat 0.
        QZPlayerSettings::instance().PickFlag(c.playerFlag);
        Tournament& bracket = NewBracket();
        const auto& members = bracket.Participants();
        ASSERT_EQ(members.size(), 8u);
        EXPECT_TRUE(members[0].isHuman);
        EXPECT_EQ(members[0].flag, c.playerFlag);
        EXPECT_FALSE(members[0].name);
        for (size_t seat = 1; seat < 8; ++seat) {
            EXPECT_EQ(members[seat].flag, c.flags[seat - 1]) << "player flag " << c.playerFlag;
            // A computer member's name follows from its flag, while the player's entry carries
            // none.
            EXPECT_EQ(members[seat].name,
                      std::string(GameConstants::TournamentNames[static_cast<size_t>(members[seat].flag)]));
        }
        for (size_t seat = 0; seat < 8; ++seat) EXPECT_EQ(members[seat].points, static_cast<int>(seat));
    }
    // One row of difficulties per type.
    for (Tournaments type : TournamentController::AllTournaments) {
        Tournament& bracket = NewBracket(type);
        std::vector<int> difficulties;
        for (size_t seat = 1; seat < 8; ++seat)
            difficulties.push_back(bracket.Participants()[seat].difficulty);
        // The enum value is the row index here, so reordering the types would also reorder their
        // difficulties.
        const auto& row = Tournament::difficulties[static_cast<size_t>(type)];
        EXPECT_EQ(difficulties, std::vector<int>(row.begin(), row.end()));
        EXPECT_EQ(bracket.tournament.tournamentType, static_cast<int>(type));
    }
    // The loop compares brackets with the table itself and would follow a change in it; these
    // literals pin the values.
    EXPECT_EQ(Tournament::difficulties[1], (std::array<int, 7>{0, 1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(Tournament::difficulties[2], (std::array<int, 7>{1, 1, 2, 2, 2, 2, 2}));
}

// With difficulties 0, 1, 1, 1, 2, 2, 2 for seats 1 to 7, seats 2 and 3 are level at 1, so the
// second wins; seat 5 beats seat 4 by 2 to 1; seats 6 and 7 are level at 2, so 7 wins.
TEST_F(TournamentTest, ComputerPairsGoToTheHarderOrTheSecondMember) {
    Tournament& bracket = NewBracket(Tournaments::WorldChampionship);
    bracket.AdvanceToNextRound();
    const auto& m = bracket.Participants();
    EXPECT_EQ(bracket.CurrentRound(), 1);
    for (int seat : {3, 5, 7}) EXPECT_EQ(m[seat].wins, 1) << seat;
    for (int seat : {0, 1, 2, 4, 6}) EXPECT_EQ(m[seat].wins, 0) << seat;
    for (const auto& member : m) EXPECT_EQ(member.prevRank, 0);
    // The player's pair waits for the match: seat 0 and its opponent lead the group.
    std::vector<LeagueMemberDAO*> group = bracket.ParticipantsForRound(0, true);
    ASSERT_GE(group.size(), 2u);
    EXPECT_EQ(Seat(group[0]), 0);
    EXPECT_EQ(Seat(group[1]), 1);
    // Three computer winners have reached the next round; the fourth place stays open until the
    // player's match is reported.
    EXPECT_EQ(bracket.ParticipantsForRound(1, false).size(), 3u);
    std::optional<TournamentDAO> loaded;
    // Advancing has already written the bracket, before any player score. The number in the file
    // name is the tournament type.
    ASSERT_TRUE(ProtoIO::LoadFromFile("tournament-1.bytes", loaded));
    EXPECT_EQ(*loaded, bracket.tournament);
}

// One whole run. Entry i of scores, opponents and rounds describes the same match, so the three
// lists must have equal length.
struct PlayerRun {
    const char* name;
    std::vector<std::pair<int, int>> scores;  // the player's, the opponent's
    std::vector<int> opponents;               // seats met
    std::vector<std::string> rounds;          // round names before each match
    // Counted from 0: 0, 1 and 2 are the medals and 3 is "4 Position". A quarter-final loser stays
    // at 8, shown as "9 Position".
    int place;
    std::string placeName;
    std::array<int, 3> medals;  // gold, silver, bronze
};

// The opponents follow from the computer results: seat 3 wins its quarter-final, then 7 beats 5 in
// the other semi-final. So the player meets 7 in the final, or 5 in the playoff after losing the
// semi-final. The level 7:7 final counts as a win for the player.
TEST_F(TournamentTest, ThePlayersRunEndsInAPlaceAndAMedal) {
    const PlayerRun runs[] = {
        {"out in the quarter-final", {{3, 10}}, {1}, {"Quarter Finals"}, 8, "9 Position", {0, 0, 0}},
        {"lost the final",
         {{10, 2}, {10, 9}, {4, 10}},
         {1, 3, 7},
         {"Quarter Finals", "Semi Finals", "Finals"},
         1,
         "Silver Medal",
         {0, 1, 0}},
        {"won the final with a level score",
         {{10, 2}, {10, 9}, {7, 7}},
         {1, 3, 7},
         {"Quarter Finals", "Semi Finals", "Finals"},
         0,
         "Gold Medal",
         {1, 0, 0}},
        {"won the playoff",
         {{10, 2}, {1, 10}, {10, 3}},
         {1, 3, 5},
         {"Quarter Finals", "Semi Finals", "Third Place Playoffs"},
         2,
         "Bronze Medal",
         {0, 0, 1}},
        {"lost the semi-final and the playoff",
         {{10, 2}, {1, 10}, {2, 10}},
         {1, 3, 5},
         {"Quarter Finals", "Semi Finals", "Third Place Playoffs"},
         3,
         "4 Position",
         {0, 0, 0}},
    };
    std::vector<std::string> events;
    Analytics::instance()->onDesignEvent.Add(
        [&events](const std::string& name, std::optional<float>) { events.push_back(name); });
    // Medals are never reset between runs, so each run is judged by the difference from the counts
    // after the previous one.
    std::array<int, 3> before = {0, 0, 0};
    for (const PlayerRun& run : runs) {
        SCOPED_TRACE(run.name);
        events.clear();
        Tournament& bracket = NewBracket();
        for (size_t i = 0; i < run.scores.size(); ++i) {
            EXPECT_FALSE(bracket.isTournamentComplete());
            // 8 is also the final place of a quarter-final loser, so the ranking alone does not
            // tell whether a run is over.
            EXPECT_EQ(bracket.humanRanking(), 8);
            EXPECT_EQ(bracket.NameForCurrentRound(), run.rounds[i]);
            EXPECT_EQ(Seat(bracket.NextOpponent()), run.opponents[i]);
            // The match end's order: the computer matches first, then the player's.
            bracket.AdvanceToNextRound();
            bracket.ReportHumanScore(run.scores[i].first, run.scores[i].second);
            // Called after each match, yet the check below allows a single event per run: only the
            // finished bracket is reported. Losing the final gives "GameEnd:Tournament:0:1".
            Analytics::instance()->ReportTournamentGameEnd(&bracket);
        }
        EXPECT_TRUE(bracket.isTournamentComplete());
        EXPECT_EQ(bracket.humanRanking(), run.place);
        EXPECT_EQ(TournamentController::NameForPosition(bracket.humanRanking()), run.placeName);
        EXPECT_EQ(events, std::vector<std::string>{"GameEnd:Tournament:0:" + std::to_string(run.place)});

        // A finished bracket plays no more.
        const TournamentDAO finished = bracket.tournament;
        bracket.AdvanceToNextRound();
        EXPECT_EQ(bracket.tournament, finished);

        const ScoreDAO* medals = TournamentController::instance().scoreForTournament(0);
        ASSERT_TRUE(medals);
        const std::array<int, 3> after = {medals->gold, medals->silver, medals->bronze};
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(after[i] - before[i], run.medals[i]) << i;
        before = after;
        std::optional<TournamentScoreDAO> stored;
        // The medal is on disk as soon as the run ends, without a separate save call.
        ASSERT_TRUE(ProtoIO::LoadFromFile(TournamentController::ScoresFilename, stored));
        EXPECT_EQ(*stored, TournamentController::instance().scores);
    }
}

TEST_F(TournamentTest, TheControllerKeepsItsBracketsAcrossAReload) {
    TournamentController& controller = TournamentController::instance();
    ASSERT_EQ(controller.scores.participants->size(), 3u);
    for (int type = 0; type < 3; ++type) {
        ASSERT_TRUE(controller.scoreForTournament(type));
        EXPECT_EQ(controller.scoreForTournament(type)->gold, 0);
    }
    // Types run from 0 to 2; an index past them gives a null pointer rather than a new entry.
    EXPECT_EQ(controller.scoreForTournament(3), nullptr);
    EXPECT_EQ(Tournament::GetAllTournamentFilenames(),
              (std::vector<std::string>{"tournament-0.bytes", "tournament-1.bytes", "tournament-2.bytes"}));

    // A match in progress holds its bracket; a reload from other data must not pull it away.
    Tournament* held = &controller.TournamentForType(Tournaments::Olympics);
    EXPECT_FALSE(held->IsTournamentCreated());
    TournamentDAO synced;
    synced.tournamentType = 2;
    synced.machesPlayed = 1;
    // Differs from the untouched bracket in several fields, so the comparison after the reload
    // cannot pass by accident.
    synced.participants.emplace(2);
    synced.participants->at(0).isHuman = true;
    ASSERT_TRUE(ProtoIO::SaveToFile("tournament-2.bytes", synced));
    TournamentScoreDAO medals;
    // Only type 1 is stored, which leaves types 0 and 2 for the reload to fill in.
    medals.participants.emplace(1);
    medals.participants->at(0).tournamentType = 1;
    medals.participants->at(0).silver = 4;
    ASSERT_TRUE(ProtoIO::SaveToFile(TournamentController::ScoresFilename, medals));

    controller.ReloadModel();
    // The object stays where it was and only its contents are replaced, so pointers to a bracket
    // survive a reload.
    EXPECT_EQ(&controller.TournamentForType(Tournaments::Olympics), held);
    EXPECT_EQ(held->tournament, synced);
    EXPECT_EQ(controller.scoreForTournament(1)->silver, 4);
    EXPECT_EQ(controller.scores.participants->size(), 3u);  // the missing types are added
    std::optional<TournamentScoreDAO> stored;
    ASSERT_TRUE(ProtoIO::LoadFromFile(TournamentController::ScoresFilename, stored));
    // The added types are written back too, not just held in memory.
    EXPECT_EQ(*stored, controller.scores);

    // The displayed names differ from the enum names, so neither can be derived from the other.
    EXPECT_EQ(TournamentController::tournamentName(Tournaments::Olympics), "All Star");
    EXPECT_EQ(TournamentController::tournamentName(Tournaments::WorldChampionship), "World Cup");
    EXPECT_EQ(TournamentController::tournamentName(Tournaments::Friendly), "Friendly");
}

// The arguments are a start index and a length: (2, 4) may reorder indices 2 to 5 only.
TEST_F(TournamentTest, ShuffleMixesOnlyTheStretchThatExists) {
    std::vector<LeagueMemberDAO> list(8);
    for (int seat = 0; seat < 8; ++seat) list[seat].points = seat;
    // Reads the list anew at each call, so it gives the current order.
    auto seats = [&list] {
        std::vector<int> s;
        for (const auto& member : list) s.push_back(member.points);
        return s;
    };
    // A fixed seed keeps the twenty shuffles the same in each run.
    engine::Random::Seed(5);
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        Tournament::Shuffle(list, 2, 4);
        std::vector<int> s = seats();
        EXPECT_EQ(s[0], 0);
        EXPECT_EQ(s[1], 1);
        EXPECT_EQ(s[6], 6);
        EXPECT_EQ(s[7], 7);
        // Sorting just the shuffled stretch restores 0 to 7 only if no member was lost, doubled or
        // moved across its edges.
        std::sort(s.begin() + 2, s.begin() + 6);
        EXPECT_EQ(s, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        // Compares the live order with the sorted one; without this a shuffle that does nothing
        // would pass.
        moved |= seats() != s;
    }
    EXPECT_TRUE(moved);
    // These stretches leave the list: 6 plus 5 ends beyond 8, and -3 starts before it. Only the
    // set of members is checked, not their order.
    Tournament::Shuffle(list, 6, 5);
    Tournament::Shuffle(list, -3, 3);
    std::vector<int> s = seats();
    std::sort(s.begin(), s.end());
    EXPECT_EQ(s, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
